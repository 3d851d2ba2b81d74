#include "PortSettingsDialog.h"

#include "DialogFont.h"
#include "ElidedLineEdit.h"
#include "link/PortList.h"
#include "linkcontrol/LinkControl.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

namespace sorvan {

namespace {

template <typename W, typename... Args>
W* Make(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// The bare port name of a list entry or of a typed text. Blanks at the end are dropped, so a name
// shown unchanged compares equal to the port in use.
QString TypedPortName(const QString& typed) {
    QString text = PortNameOfEntry(typed);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

} // namespace

PortSettingsDialog::PortSettingsDialog(LinkControl& link, QWidget* parent) : QDialog(parent), link_(link) {
    setObjectName(QStringLiteral("_ComSettings"));
    setFont(DialogFont(11));
    setFixedSize(540, 206);
    move(329, 268);

    GroupBox1 = Make<QGroupBox>(this, "GroupBox1", {16, 8, 265, 185}, QString());
    Find_Port = Make<QPushButton>(GroupBox1, "Find_Port", {32, 16, 201, 25}, QString());
    Memo1 = Make<QPlainTextEdit>(this, "Memo1", {32, 55, 233, 122});
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    GroupBox2 = Make<QGroupBox>(this, "GroupBox2", {304, 8, 217, 122}, QString());
    ComboBoxCom = Make<QComboBox>(GroupBox2, "ComboBoxCom", {16, 29, 185, 21});
    ComboBoxCom->setEditable(true);
    // A long device path is shown with its middle left out, and whole in a tooltip.
    ComboBoxCom->setLineEdit(new ElidedLineEdit(ComboBoxCom));
    ComboBoxCom->setInsertPolicy(QComboBox::NoInsert); // typing a name never adds it to the list
    Open_Com = Make<QPushButton>(GroupBox2, "Open_Com", {16, 73, 185, 25}, QString());

    BitBtn1 = Make<QPushButton>(this, "BitBtn1", {344, 152, 137, 25}, QString());
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    // Enter presses no button here; Esc cancels (the dialog's own key handling).
    for (QPushButton* b : {Find_Port, Open_Com, BitBtn1})
        b->setAutoDefault(false);

    setTabOrder(Memo1, Open_Com);
    setTabOrder(Open_Com, ComboBoxCom);
    setTabOrder(ComboBoxCom, BitBtn1);
    setTabOrder(BitBtn1, Find_Port);

    connect(Open_Com, &QPushButton::clicked, this, &PortSettingsDialog::UseTypedPort);
    connect(Find_Port, &QPushButton::clicked, this, &PortSettingsDialog::SearchForUnit);
    connect(BitBtn1, &QPushButton::clicked, this, &PortSettingsDialog::Cancel);
    RetranslateUi();
}

void PortSettingsDialog::RetranslateUi() {
    setWindowTitle(tr("Set Ports"));
    GroupBox1->setTitle(tr(" Auto Search "));
    Find_Port->setText(tr("Search Port"));
    GroupBox2->setTitle(tr(" Choose Manual "));
    ComboBoxCom->setToolTip(tr("All available serial ports with additional description"));
    Open_Com->setText(tr("Open Selected"));
    BitBtn1->setText(tr("Cancel"));
}

void PortSettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void PortSettingsDialog::AddLogLine(const QString& line) {
    Memo1->appendPlainText(line);
}

void PortSettingsDialog::ClearLog() {
    Memo1->clear();
}

void PortSettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ListPorts();
}

void PortSettingsDialog::ListPorts() {
    if (std::optional<QStringList> ports = link_.ListSerialPorts()) {
        ComboBoxCom->clear();
        ComboBoxCom->addItems(*ports);
        ComboBoxCom->setCurrentIndex(ports->isEmpty() ? -1 : 0);
    }
    // The field shows the port in use, exactly, not the selected entry.
    ComboBoxCom->setEditText(link_.CurrentPort());
}

void PortSettingsDialog::UseTypedPort() {
    const QString port = TypedPortName(ComboBoxCom->currentText());
    if (port != link_.CurrentPort()) {
        link_.SetCurrentPort(port);
        link_.StartTestSelected();
    }
    close();
}

void PortSettingsDialog::SearchForUnit() {
    link_.StartConnect();
}

void PortSettingsDialog::Cancel() {
    close();
}

} // namespace sorvan
