/*
 * Shows the paired devices that the service reports and passes the teacher's removals back to it.
 * The dialog asks with ListDevices, DevicesListed brings the devices to Show, and Show rebuilds
 * the rows and the buttons' state. Revoking does not touch the list here: a row goes when a later
 * DevicesListed arrives without it.
 */
#include "remoteui/PairedDevicesDialog.h"

#include "remote/RemoteService.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sorvan::remote {

PairedDevicesDialog::PairedDevicesDialog(RemoteService& service, QWidget* parent)
    : QDialog(parent), service_(service) {
    setWindowTitle(tr("Paired devices"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QTreeWidget(this);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("Device"), tr("Paired"), tr("Last used")});
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    revoke_ = buttons->addButton(tr("Revoke"), QDialogButtonBox::ActionRole);
    forgetAll_ = buttons->addButton(tr("Forget all"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(revoke_, &QPushButton::clicked, this, &PairedDevicesDialog::RevokeSelected);
    connect(forgetAll_, &QPushButton::clicked, this, &PairedDevicesDialog::ForgetAll);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { revoke_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(&service_, &RemoteService::DevicesListed, this, &PairedDevicesDialog::Show);
    // Gives both buttons their disabled state before the first answer. DevicesListed is connected
    // before ListDevices is called, so the answer cannot be missed.
    Show({});
    service_.ListDevices();
}

void PairedDevicesDialog::Show(const std::vector<PairedDevice>& devices) {
    devices_ = devices;
    list_->clear();
    const QLocale locale;
    for (const PairedDevice& device : devices_) {
        auto* item = new QTreeWidgetItem(list_, {device.name, locale.toString(device.paired.toLocalTime(), QLocale::ShortFormat),
                                                 locale.toString(device.lastUse.toLocalTime(), QLocale::ShortFormat)});
        // The id travels with the row, so two devices of the same name are still told apart when
        // one is revoked.
        item->setData(0, Qt::UserRole, device.id);
    }
    // clear() took the selection away with the old rows, so there is nothing to revoke until a row
    // is picked again.
    revoke_->setEnabled(false);
    forgetAll_->setEnabled(!devices_.empty());
}

void PairedDevicesDialog::RevokeSelected() {
    for (QTreeWidgetItem* item : list_->selectedItems())
        service_.Revoke(item->data(0, Qt::UserRole).toString());
}

void PairedDevicesDialog::ForgetAll() {
    if (QMessageBox::question(this, windowTitle(), tr("Forget every paired device? Each must be paired again.")) ==
        QMessageBox::Yes)
        service_.ForgetAll();
}

} // namespace sorvan::remote
