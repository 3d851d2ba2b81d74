#include "remoteui/RemoteControl.h"

#include "remote/RemoteService.h"
#include "remoteui/PairedDevicesDialog.h"
#include "remoteui/PairingDialog.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace sorvan::remote {

RemoteControl::RemoteControl(QMainWindow& window, RemoteConsole& console, RemoteAdminSettings admin,
                             QString userFile, QString devicesPath)
    : window_(window), console_(console), admin_(std::move(admin)),
      userFile_(std::move(userFile)), devicesPath_(std::move(devicesPath)) {
    menu_ = window_.menuBar()->addMenu(QString());
    on_ = menu_->addAction(QString());
    on_->setCheckable(true);
    pair_ = menu_->addAction(QString());
    devices_ = menu_->addAction(QString());
    status_ = new QLabel(&window_);
    status_->setTextFormat(Qt::PlainText);
    window_.statusBar()->addPermanentWidget(status_);
    status_->hide();
    connect(on_, &QAction::toggled, this, &RemoteControl::SetOn);
    connect(pair_, &QAction::triggered, this, &RemoteControl::OpenPairing);
    connect(devices_, &QAction::triggered, this, &RemoteControl::OpenDevices);
    if (!admin_.allowed) {
        on_->setEnabled(false);
        menu_->setToolTipsVisible(true);
    }
    Retranslate();
    window_.installEventFilter(this);
    pair_->setEnabled(false);
    devices_->setEnabled(false);
    if (admin_.allowed && ReadRemoteOn(userFile_))
        on_->setChecked(true); // starts it
}

RemoteControl::~RemoteControl() {
    window_.removeEventFilter(this);
    Stop();
}

bool RemoteControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::LanguageChange) {
        Retranslate();
        if (service_)
            service_->OnLanguageChanged();
    }
    return QObject::eventFilter(watched, event);
}

void RemoteControl::Retranslate() {
    menu_->setTitle(tr("&Remote control"));
    on_->setText(tr("Remote control on"));
    pair_->setText(tr("Pair a phone or tablet…"));
    devices_->setText(tr("Paired devices…"));
    on_->setToolTip(admin_.allowed ? QString() : tr("The administrator has turned the remote off on this computer."));
    if (port_ != 0)
        ShowAddress();
}

QString RemoteControl::PageAddress() const {
    return QStringLiteral("%1://%2:%3/").arg(secure_ ? QStringLiteral("https") : QStringLiteral("http"), address_)
        .arg(port_);
}

QString RemoteControl::StatusText() const {
    return status_->isHidden() ? QString() : status_->text();
}

void RemoteControl::ShowAddress() {
    QString text = tr("Remote: %1").arg(PageAddress());
    if (keyReadableByOthers_)
        text += QStringLiteral(" — ") + tr("the key file can be read by every user of this computer");
    status_->setText(text);
}

void RemoteControl::SetOn(bool on) {
    if (on == bool(service_))
        return;
    if (on && !admin_.allowed)
        return;
    if (on)
        Start();
    else
        Stop();
    if (const auto failure = WriteRemoteOn(userFile_, on))
        qWarning("%s", qPrintable(*failure));
}

void RemoteControl::Start() {
    ServerOptions options;
    options.port = admin_.port ? admin_.port : DefaultRemotePort;
    for (const QString& name : admin_.hostNames)
        options.hostNames.push_back(name.toStdString());
    options.devicesPath = devicesPath_;
    options.certificateFile = admin_.certificateFile;
    options.keyFile = admin_.keyFile;
    options.names = admin_.names;
    service_ = std::make_unique<RemoteService>(console_, options);
    connect(service_.get(), &RemoteService::Listening, this,
            [this](const QStringList& addresses, quint16 port, bool secure, const QString& note) {
        address_ = admin_.hostNames.isEmpty() ? addresses.value(0, QStringLiteral("127.0.0.1")) : admin_.hostNames.front();
        port_ = port;
        secure_ = secure;
        keyReadableByOthers_ = !note.isEmpty();
        if (!note.isEmpty())
            qWarning("%s", qPrintable(note));
        ShowAddress();
        status_->show();
        pair_->setEnabled(true);
        devices_->setEnabled(true);
    });
    connect(service_.get(), &RemoteService::ListenFailed, this, [this](const QString& why) {
        status_->setText(tr("Remote control could not start: %1").arg(why));
        status_->show();
    });
    service_->Start();
}

void RemoteControl::Stop() {
    delete pairing_.data();
    delete devicesDialog_.data();
    service_.reset(); // joins the remote thread: nothing listens any more
    port_ = 0;
    secure_ = false;
    keyReadableByOthers_ = false;
    status_->hide();
    pair_->setEnabled(false);
    devices_->setEnabled(false);
}

void RemoteControl::OnFrame(const TStateImage& image) {
    if (service_)
        service_->OnFrame(image);
}

void RemoteControl::OnLinkDown(bool down) {
    if (service_)
        service_->OnLinkDown(down);
}

void RemoteControl::OnSetupProgress(const QString& text) {
    if (service_)
        service_->OnSetupProgress(text);
}

void RemoteControl::OnNamesChanged() {
    if (service_)
        service_->OnNamesChanged();
}

void RemoteControl::OnSetupsChanged() {
    if (service_)
        service_->OnSetupsChanged();
}

void RemoteControl::OpenPairing() {
    if (!service_ || port_ == 0)
        return;
    if (!pairing_) {
        pairing_ = new PairingDialog(*service_, PageAddress(), &window_);
        pairing_->setAttribute(Qt::WA_DeleteOnClose);
    }
    pairing_->show();
    pairing_->raise();
}

void RemoteControl::OpenDevices() {
    if (!service_)
        return;
    if (!devicesDialog_) {
        devicesDialog_ = new PairedDevicesDialog(*service_, &window_);
        devicesDialog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    devicesDialog_->show();
    devicesDialog_->raise();
}

} // namespace sorvan::remote
