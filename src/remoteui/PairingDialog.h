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
    // pageAddress: where phones reach the page ("https://192.168.1.20:8047/").
    PairingDialog(RemoteService& service, QString pageAddress, QWidget* parent = nullptr);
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
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void OnOpened(const QString& secret, const QString& code);
    void OnAsked(quint64 request, const QString& name, const QString& address, const QString& check);
    void Answer(bool allow);
    void Retranslate();

    // What the question line says, kept so that it can be said again in another language.
    enum class Said { Nothing, Asked, Paired, Refused };

    RemoteService& service_;
    const QString pageAddress_;
    QLabel* help_;
    QLabel* picture_;
    QLabel* addressLine_;
    QLabel* code_;
    QLabel* question_;
    QPushButton* allow_;
    QPushButton* refuse_;
    QString codeDigits_;
    Said said_ = Said::Nothing;
    QString name_, address_, check_; // of the device asked about, or paired
    QTimer renew_; // a new secret once the old one's time is up
    quint64 request_ = 0;
    bool open_ = false;
};

} // namespace sorvan::remote
