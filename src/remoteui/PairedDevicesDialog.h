// "Paired devices…": the phones and tablets that may use the console, with when each was paired and last
// used; each can be revoked (its open connection closes at once), or all forgotten.
#pragma once

#include "remote/PairedDevices.h"

#include <QDialog>

#include <vector>

class QTreeWidget;
class QPushButton;

namespace sorvan::remote {

class RemoteService;

class PairedDevicesDialog final : public QDialog {
    Q_OBJECT
public:
    explicit PairedDevicesDialog(RemoteService& service, QWidget* parent = nullptr);

    int Count() const { return int(devices_.size()); }

private:
    void Show(const std::vector<PairedDevice>& devices);
    void RevokeSelected();
    void ForgetAll();

    RemoteService& service_;
    std::vector<PairedDevice> devices_;
    QTreeWidget* list_;
    QPushButton* revoke_;
    QPushButton* forgetAll_;
};

} // namespace sorvan::remote
