// The "Error COM" dialog: a console key could not be sent. Its OK sets off a new connection attempt,
// or, with the debug option, opens the port settings dialog instead.
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace sorvan {

class LinkControl;

class ErrorDialog : public QDialog {
    Q_OBJECT
public:
    // showPortDialog shows the port settings dialog without making it modal.
    ErrorDialog(bool debugMode, std::function<void()> showPortDialog, LinkControl& link,
                QWidget* parent = nullptr);

    QLabel* Label2;
    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label3;
    QPushButton* BitBtn1;

    void CloseAndReconnect();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    bool debugMode_;
    std::function<void()> showPortDialog_;
    LinkControl& link_;
};

} // namespace sorvan
