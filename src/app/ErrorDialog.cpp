/*
 * Lays out a small fixed-size error box and decides what follows its OK button. The constructor
 * creates the labels and the button without text, and RetranslateUi fills them in, then and again
 * at each language change. OK closes the box and goes on to the port dialog or to a new connection
 * attempt, depending on the debug flag.
 */
#include "ErrorDialog.h"

#include "DialogFont.h"
#include "TextFit.h"
#include "linkcontrol/LinkControl.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace sorvan {

namespace {

// Plain text keeps Qt from reading a translation as rich text. The parent owns the label.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, const QString& text, int pixelSize) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(DialogFont(pixelSize));
    label->setGeometry(geometry);
    return label;
}

} // namespace

// The link is held by reference and must outlive the dialog; showPortDialog may be empty.
ErrorDialog::ErrorDialog(bool debugMode, std::function<void()> showPortDialog, LinkControl& link, QWidget* parent)
    : QDialog(parent), debugMode_(debugMode), showPortDialog_(std::move(showPortDialog)), link_(link) {
    setObjectName(QStringLiteral("Error"));
    setFont(DialogFont(11));
    setFixedSize(313, 164);
    move(258, 221);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 32, 297, 89);

    Label2 = MakeLabel(this, "Label2", {72, 0, 181, 29}, QString(), 23);
    QFont bold = Label2->font();
    bold.setWeight(QFont::Bold);
    Label2->setFont(bold);
    QPalette red = Label2->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(red);

    Label1 = MakeLabel(this, "Label1", {96, 56, 124, 24}, QString(), 19);
    Label3 = MakeLabel(this, "Label3", {113, 80, 90, 24}, QString(), 19);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(120, 128, 75, 25);
    BitBtn1->setDefault(true); // Enter presses OK
    connect(BitBtn1, &QPushButton::clicked, this, &ErrorDialog::CloseAndReconnect);
    // Must come after the labels and the button are created, as it uses all of them.
    RetranslateUi();
}

void ErrorDialog::RetranslateUi() {
    setWindowTitle(tr("Error COM"));
    const std::pair<QLabel*, QString> texts[] = {
        {Label2, tr("Error COM Port")}, {Label1, tr("COM not open")}, {Label3, tr("Select Port")}};
    for (const auto& [label, text] : texts) {
        // Each text fits from the designed face, whatever a longer one before it needed.
        QFont designed = label->font();
        designed.setStretch(QFont::AnyStretch);
        // The same sizes as in the constructor, 23 for the heading and 19 for the two lines below
        // it; change them together.
        designed.setPixelSize(label == Label2 ? 23 : 19);
        label->setFont(designed);
        label->setText(text);
        ShrinkToFit(*label);
    }
    BitBtn1->setText(tr("OK"));
}

void ErrorDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// The box is closed first, so it is no longer in front when the port dialog appears. In debug mode
// no connection attempt starts here, even when there is no port dialog to show.
void ErrorDialog::CloseAndReconnect() {
    accept();
    if (debugMode_) {
        if (showPortDialog_)
            showPortDialog_();
    } else {
        link_.StartConnect();
    }
}

} // namespace sorvan
