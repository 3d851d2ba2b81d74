// No text of the dialogs is cut: every label, button and frame caption fits its text, with the fonts the
// package installs (Liberation Sans, Comic Neue), and the shrink-to-fit rule keeps it so with any font.
#include "FakeLinkControl.h"
#include "app/AboutDialog.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"
#include "app/TextFit.h"
#include "fonts/EmbeddedFont.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace sorvan;

namespace {

int TextWidth(const QFont& font, const QString& text) {
    return TextExtent(font, text).width();
}

// Each text-bearing control of a window, with the room its text has and the width it needs.
struct Fit {
    QString name;
    QString text;
    int needed;
    int room;
};

std::vector<Fit> FitsOf(QWidget& window) {
    std::vector<Fit> fits;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        // The label's own width, and no further than the window's right edge.
        const int right = std::min(label->geometry().right(), window.width() - 1);
        fits.push_back({label->objectName(), label->text(), TextWidth(label->font(), label->text()),
                        std::min(label->contentsRect().width(), right - label->x() + 1)});
        if (label->geometry().bottom() >= window.height() ||
            TextExtent(label->font(), label->text()).height() > label->contentsRect().height())
            fits.push_back({label->objectName() + " (height)", label->text(), 1, 0});
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        // The text and its icon within the button's contents, as the style lays them out.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        fits.push_back({button->objectName(), button->text(),
                        TextWidth(button->font(), button->text()) + icon, contents.width()});
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        fits.push_back(
            {box->objectName(), box->title(), TextWidth(box->font(), box->title()) + 16, box->width()});
    return fits;
}

void VerifyAllFit(QWidget& window) {
    window.ensurePolished();
    for (const Fit& fit : FitsOf(window))
        QVERIFY2(fit.needed <= fit.room, qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                                        .arg(fit.name, fit.text)
                                                        .arg(fit.needed)
                                                        .arg(fit.room)));
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    // The faces the dialogs are designed around: the program's own embedded face, and the product name's
    // face the package brings.
    void designedFontsAreUsed() {
        ErrorDialog error(false, {}, link_);
        QCOMPARE(QFontInfo(error.Label1->font()).family(), EmbeddedSansFamily());
        AboutDialog about(nullptr, [](const QUrl&) {});
        QCOMPARE(QFontInfo(about.StaticText2->font()).family(), QString("Comic Neue"));
        QCOMPARE(QFontInfo(about.lblNoticeLink->font()).family(), EmbeddedSansFamily());
    }

    void errorDialogFits() {
        ErrorDialog error(false, {}, link_);
        VerifyAllFit(error);
    }
    void aboutDialogFits() {
        AboutDialog about(nullptr, [](const QUrl&) {});
        VerifyAllFit(about);
        about.HighlightNoticeLink();
        VerifyAllFit(about);
        about.UnhighlightNoticeLink();
        VerifyAllFit(about);
    }
    void portDialogFits() {
        PortSettingsDialog dialog(link_);
        VerifyAllFit(dialog);
    }

    // Whatever face a machine has, a label too narrow for its text gets a narrower face and, if that is
    // not enough, a smaller size; never a cut text. It keeps its place and size, and a label whose text
    // fits keeps its designed font.
    void shrinkToFit_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("room");    // the label's width, as a share of the text's width
        QTest::addColumn<QString>("change"); // "none", "narrower" (same size) or "smaller"
        QTest::newRow("fits already") << EmbeddedSansFamily()
                                      << "Select Port" << 1.0 << "none";
        QTest::newRow("a little too wide") << EmbeddedSansFamily()
                                           << "Select Port" << 0.95 << "narrower";
        QTest::newRow("wide face, much too narrow") << "DejaVu Sans"
                                                    << "Error COM Port" << 0.6 << "smaller";
        QTest::newRow("long notice") << "DejaVu Sans"
                                     << "Sorvan is made by Example Laboratory, www.example.org" << 0.7
                                     << "smaller";
    }
    void shrinkToFit() {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(double, room);
        QFETCH(QString, change);
        QLabel label(text);
        QFont font(family);
        font.setPixelSize(19);
        font.setBold(true);
        label.setFont(font);
        const int width = int(TextExtent(font, text).width() * room);
        label.setGeometry(10, 20, width, 24);
        ShrinkToFit(label);
        QCOMPARE(label.geometry(), QRect(10, 20, width, 24));
        QVERIFY(TextExtent(label.font(), text).width() <= width);
        QVERIFY(label.font().bold());
        if (change == "none")
            QCOMPARE(label.font(), font);
        QCOMPARE(label.font().pixelSize() < 19, change == "smaller");
        const int stretch = label.font().stretch() == QFont::AnyStretch ? 100 : label.font().stretch();
        QCOMPARE(stretch < 100, change != "none");
    }

private:
    FakeLinkControl link_;
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
