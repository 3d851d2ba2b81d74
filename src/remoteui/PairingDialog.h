// "Pair a phone or tablet…": while it is open the server takes one pairing. It shows a QR code of the
// page's address with the one-use secret in its fragment, and for typing the address and a six-digit
// code; a phone that gave either is named with a check code, and only the teacher's "Allow" pairs it.
#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace sorvan::remote {

class RemoteService;

class PairingDialog final : public QDialog {
    Q_OBJECT
public:
    // address: how phones reach this PC ("192.168.1.20"); port: the server's.
    PairingDialog(RemoteService& service, QString address, quint16 port, QWidget* parent = nullptr);
    ~PairingDialog() override;

    // The approval asked for, if any (for tests).
    quint64 PendingRequest() const { return request_; }
    // What the dialog shows, for tests and pictures.
    QString PageAddress() const;
    QString Code() const;
    QString Question() const;

    void Allow() { Answer(true); }
    void Refuse() { Answer(false); }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void OnOpened(const QString& secret, const QString& code);
    void OnAsked(quint64 request, const QString& name, const QString& address, const QString& check);
    void Answer(bool allow);

    RemoteService& service_;
    const QString address_;
    const quint16 port_;
    QLabel* picture_;
    QLabel* pageAddress_;
    QLabel* code_;
    QLabel* question_;
    QPushButton* allow_;
    QPushButton* refuse_;
    QTimer renew_; // a new secret once the old one's time is up
    quint64 request_ = 0;
    bool open_ = false;
};

} // namespace sorvan::remote
