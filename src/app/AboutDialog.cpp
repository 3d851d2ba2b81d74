/*
 * Builds the fixed-size about dialog: product name, version, licence, two links and a notice that
 * acts as a link. The constructor creates the widgets once, and RetranslateUi fills in and refits
 * the translated texts, then and at each language change. Mouse events on the links arrive through
 * eventFilter, which picks the method to run; the opening methods hand an address to openUrl_, the
 * function given by the creator.
 */
#include "AboutDialog.h"

#include "DialogFont.h"
#include "TextFit.h"
#include "app/MakerInfo.h"
#include "version/ProgramVersion.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <utility>

namespace sorvan {

namespace {

const QColor Maroon(0x80, 0x00, 0x00);

QFont ArialFont(int pixelSize) {
    return EmbeddedSansFont(pixelSize);
}

void SetTextColour(QLabel* label, const QColor& colour) {
    // Works on a copy of the label's own palette, so its other colours stay.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// The font with exactly the given style: no bold or strike-out left over.
QFont WithStyle(QFont font, bool italic, bool underline) {
    font.setWeight(QFont::Normal);
    font.setStrikeOut(false);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QColor SystemWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

// A label at its designed place that sizes itself to its text; the text is shown as plain text.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint place, const QString& text, const QFont& font,
                  const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(text);
    SetTextColour(label, colour);
    label->move(place);
    // Last, because the size depends on the font and text set above.
    label->adjustSize();
    return label;
}

} // namespace

void OpenWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

QUrl MakerWebUrl() {
    // fromUserInput adds a scheme if the text has none, so MakerWeb may be a bare host name.
    return QUrl::fromUserInput(QString::fromUtf8(MakerWeb));
}

QString MailLinkText() {
    return QStringLiteral("mailto:") + QString::fromUtf8(MakerMail) + QStringLiteral("?subject=Sorvan uwagi");
}

QUrl MakerMailUrl() {
    // QUrl's default tolerant parsing accepts the space in the subject and encodes it.
    return QUrl(MailLinkText());
}

// openUrl must be callable, since the link methods call it without a check.
AboutDialog::AboutDialog(QWidget* parent, UrlOpener openUrl) : QDialog(parent), openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("About"));
    setFont(DialogFont(11));
    setFixedSize(394, 324);
    move(316, 277);

    QFont productFont = PreferredFont({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                                       QStringLiteral("Comic Relief"), QStringLiteral("DejaVu Sans")},
                                      QFont::Decorative, 67);
    productFont.setWeight(QFont::Bold);
    StaticText2 = MakeLabel(this, "StaticText2", {88, 16}, QStringLiteral("Sorvan"), productFont, Maroon);
    // Replaces the size taken from the text with the designed box, in which ShrinkToFit is to fit
    // the name.
    StaticText2->setGeometry(88, 16, 213, 98);
    ShrinkToFit(*StaticText2);

    QFont linkFont = ArialFont(15);
    linkFont.setUnderline(true);
    lblWebLink = MakeLabel(this, "lblWebLink", {101, 161}, QString::fromUtf8(MakerWeb), linkFont, Qt::blue);
    lblMailLink = MakeLabel(this, "lblMailLink", {95, 184}, QString::fromUtf8(MakerMail), linkFont, Qt::blue);

    QFont noticeFont = ArialFont(13);
    noticeFont.setItalic(true);
    lblNoticeLink = MakeLabel(this, "lblNoticeLink", {74, 236}, QString::fromUtf8(MakerNotice), noticeFont,
                              SystemWindowText());

    for (QLabel* link : {lblWebLink, lblMailLink, lblNoticeLink}) {
        FitLink(*link);
        // A QLabel has no clicked signal, so the dialog watches the events of the three labels
        // itself.
        link->installEventFilter(this);
    }

    // Centred across the dialog, between the name and the links and between the links and the notice.
    lblVersion = MakeLabel(this, "lblVersion", {0, 122}, QString(), ArialFont(13), SystemWindowText());
    lblLicence = MakeLabel(this, "lblLicence", {0, 208}, QString(), ArialFont(11), SystemWindowText());
    for (QLabel* line : {lblVersion, lblLicence}) {
        line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->setWordWrap(false);
    }

    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(152, 275, 75, 25);
    BitBtn2->setDefault(true); // Enter presses OK
    connect(BitBtn2, &QPushButton::clicked, this, &AboutDialog::Close);
    // Only after the button and both lines exist, since it uses all three.
    RetranslateUi();
}

// The product name, the maker's addresses and notice are names: they stay as they are.
void AboutDialog::RetranslateUi() {
    setWindowTitle(tr("About.."));
    BitBtn2->setText(tr("OK"));
    lblVersion->setText(tr("Version %1").arg(QString::fromLatin1(ProgramVersion)));
    lblLicence->setText(tr("Free software under the GNU GPL, version 3 or later"));
    // Each language starts again from the designed size; a long translation gets a smaller font.
    for (auto [line, pixelSize] : {std::pair{lblVersion, 13}, std::pair{lblLicence, 11}}) {
        line->setFont(ArialFont(pixelSize));
        // The text may take 394 - 16 = 378 pixels, which leaves 8 free on each side.
        ShrinkToFitWidth(*line, width() - 16);
        // The label spans the whole dialog, so its centred text is centred in the window.
        line->setGeometry(0, line->y(), width(), line->height());
    }
}

void AboutDialog::changeEvent(QEvent* event) {
    // Qt sends this when a translator is installed or removed. The base class still gets the event
    // afterwards.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, because the cast is valid only for a mouse event. Acting on
    // release of the left button means that other buttons open nothing.
    const bool click = event->type() == QEvent::MouseButtonRelease &&
                       static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (watched == lblWebLink && click)
        OpenWebLink();
    else if (watched == lblMailLink && click)
        OpenMailLink();
    else if (watched == lblNoticeLink && click)
        OpenNoticeLink();
    else if (watched == lblNoticeLink && event->type() == QEvent::Enter)
        HighlightNoticeLink();
    else if (watched == lblNoticeLink && event->type() == QEvent::Leave)
        UnhighlightNoticeLink();
    // A handled click is passed on as well; this method holds back no event of its own accord.
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::Close() {
    // Only hides, so the dialog object remains and can be shown again.
    hide();
}

void AboutDialog::OpenWebLink() {
    openUrl_(MakerWebUrl());
}

void AboutDialog::OpenMailLink() {
    openUrl_(MakerMailUrl());
}

void AboutDialog::OpenNoticeLink() {
    // The notice has no address of its own and leads to the maker's web page.
    openUrl_(MakerWebUrl());
}

void AboutDialog::HighlightNoticeLink() {
    SetTextColour(lblNoticeLink, Qt::blue);
    lblNoticeLink->setFont(WithStyle(lblNoticeLink->font(), false, true));
    // Upright and italic letters differ in width, so the label is fitted again after each change
    // of style.
    FitLink(*lblNoticeLink);
}

void AboutDialog::UnhighlightNoticeLink() {
    // Reads the system colour afresh, so a changed palette is followed.
    SetTextColour(lblNoticeLink, SystemWindowText());
    lblNoticeLink->setFont(WithStyle(lblNoticeLink->font(), true, false));
    FitLink(*lblNoticeLink);
}

// Needs the link at its final x, from which the room is reckoned: for the notice at 74 it is 394 -
// 74 - 8 = 312 pixels.
void AboutDialog::FitLink(QLabel& link) {
    // A link sizes itself to its text, which the maker sets when building: it may use the room up to the
    // dialog's right edge, less a small margin.
    ShrinkToFitWidth(link, width() - link.x() - 8);
}

} // namespace sorvan
