// The port settings dialog "Set Ports": start a search for the control unit, pick a port by hand, and
// watch the link's log. Shown without being modal; closing only hides it.
#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace sorvan {

class LinkControl;

class PortSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit PortSettingsDialog(LinkControl& link, QWidget* parent = nullptr);

    // The log operations the link needs while the dialog is on screen.
    bool IsShowing() const { return isVisible(); }
    void AddLogLine(const QString& line);
    void ClearLog();

    QGroupBox* GroupBox1;
    QPushButton* Find_Port;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox2;
    QComboBox* ComboBoxCom;
    QPushButton* Open_Com;
    QPushButton* BitBtn1;

    // The ports found now, the one in use in the field.
    void ListPorts();
    void UseTypedPort();
    void SearchForUnit();
    void Cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    LinkControl& link_;
};

} // namespace sorvan
