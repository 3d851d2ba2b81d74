/*
 * Checks the About dialog's layout, the notice's hover look, its links, the OK button and the main
 * window's caption. The dialog takes a callback that receives the URL of a clicked link: the link
 * test records those URLs, the others ignore them, so nothing is opened on the desktop. Mouse and
 * key input is synthesized, and the expected maker texts and addresses come from the program's own
 * constants and functions.
 */
#include "app/AboutDialog.h"
#include "app/MainCaption.h"
#include "app/MakerInfo.h"
#include "version/ProgramVersion.h"

#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

using namespace sorvan;

namespace {

// Sends the enter or leave event straight to the widget, so the result does not depend on where
// the real pointer is. sendEvent returns after the handler has run, and the look can be checked on
// the next line.
void Hover(QWidget* w, bool enter) {
    if (enter) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
}

QColor TextColour(const QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class TestAboutDialog : public QObject {
    Q_OBJECT
private slots:
    void designedLook() {
        AboutDialog dlg(nullptr, [](const QUrl&) {});
        QCOMPARE(dlg.windowTitle(), QString("About.."));
        QCOMPARE(dlg.size(), QSize(394, 324));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        // Read before the dialog is shown, so no window manager has had a chance to move it.
        QCOMPARE(dlg.pos(), QPoint(316, 277));
        QCOMPARE(dlg.font().pixelSize(), 11);
        QVERIFY(!dlg.isModal());

        QCOMPARE(dlg.StaticText2->objectName(), QString("StaticText2"));
        QCOMPARE(dlg.StaticText2->geometry(), QRect(88, 16, 213, 98));
        QCOMPARE(dlg.StaticText2->text(), QString("Sorvan"));
        QCOMPARE(dlg.StaticText2->font().pixelSize(), 67);
        QCOMPARE(dlg.StaticText2->font().weight(), QFont::Bold);
        QCOMPARE(TextColour(dlg.StaticText2), QColor(0x80, 0, 0));

        QCOMPARE(dlg.lblWebLink->pos(), QPoint(101, 161));
        QCOMPARE(dlg.lblMailLink->pos(), QPoint(95, 184));
        QCOMPARE(dlg.lblNoticeLink->pos(), QPoint(74, 236));
        QCOMPARE(dlg.lblWebLink->text(), QString::fromUtf8(MakerWeb));
        QCOMPARE(dlg.lblMailLink->text(), QString::fromUtf8(MakerMail));
        QCOMPARE(dlg.lblNoticeLink->text(), QString::fromUtf8(MakerNotice));
        for (QLabel* link : {dlg.lblWebLink, dlg.lblMailLink}) {
            QCOMPARE(link->font().pixelSize(), 15);
            QVERIFY(link->font().underline());
            QCOMPARE(TextColour(link), QColor(Qt::blue));
        }
        QCOMPARE(dlg.lblNoticeLink->font().pixelSize(), 13);
        // Plain text keeps Qt from reading markup into a label, whatever characters its text
        // holds.
        for (QLabel* label : {dlg.StaticText2, dlg.lblWebLink, dlg.lblMailLink, dlg.lblNoticeLink}) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->width() > 0); // sized to its text
        }
        // The version and the licence, whole, between the name, the links and the notice.
        QCOMPARE(dlg.lblVersion->text(), QString("Version ") + QString::fromLatin1(ProgramVersion));
        QVERIFY(dlg.lblLicence->text().contains("GNU GPL, version 3 or later"));
        const QList<QLabel*> placed{dlg.StaticText2, dlg.lblVersion, dlg.lblWebLink,
                                    dlg.lblMailLink, dlg.lblLicence, dlg.lblNoticeLink};
        // Goes through the labels from top to bottom, so the order of the list matters: a label
        // added to the dialog belongs at its place in it. A neighbour may overlap the one above by
        // up to three pixel rows. StaticText2 starts at 16 and is 98 high, so its bottom() is 113,
        // and lblVersion may start at 111 but not at 110.
        for (qsizetype i = 0; i < placed.size(); ++i) {
            QLabel* label = placed[i];
            QVERIFY2(dlg.rect().contains(label->geometry()), qPrintable(label->objectName()));
            // The text is measured as well as the label, because a label can lie inside the dialog
            // and still be too narrow for its text.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= dlg.width(),
                     qPrintable(label->objectName()));
            if (i > 0)
                QVERIFY2(placed[i - 1]->geometry().bottom() < label->y() + 3,
                         qPrintable(label->objectName()));
        }
        QCOMPARE(dlg.BitBtn2->objectName(), QString("BitBtn2"));
        QCOMPARE(dlg.BitBtn2->geometry(), QRect(152, 275, 75, 25));
        QCOMPARE(dlg.BitBtn2->text(), QString("OK"));
        QVERIFY(dlg.BitBtn2->isDefault());
    }

    void noticeHoverLook() {
        AboutDialog dlg(nullptr, [](const QUrl&) {});
        dlg.show();
        QLabel* notice = dlg.lblNoticeLink;
        const QColor windowText = QApplication::palette().color(QPalette::WindowText);
        // The notice's look at rest, needed before the first hover and again after each leave. A
        // check that fails in here returns from the lambda only, so the test is marked failed but
        // runs on.
        auto designed = [&] {
            QVERIFY(notice->font().italic());
            QVERIFY(!notice->font().underline());
            QVERIFY(!notice->font().bold());
            QCOMPARE(TextColour(notice), windowText);
        };
        designed();
        // The second round shows that leaving restores the look fully, so hovering again starts
        // from the same state.
        for (int round = 0; round < 2; ++round) {
            Hover(notice, true);
            QVERIFY(notice->font().underline());
            QVERIFY(!notice->font().italic());
            QCOMPARE(TextColour(notice), QColor(Qt::blue));
            Hover(notice, false);
            designed();
        }
        // The other links have no hover look.
        Hover(dlg.lblWebLink, true);
        QCOMPARE(TextColour(dlg.lblWebLink), QColor(Qt::blue));
        QVERIFY(dlg.lblWebLink->font().underline());
        Hover(dlg.lblWebLink, false);
        QCOMPARE(TextColour(dlg.lblWebLink), QColor(Qt::blue));
        QVERIFY(dlg.lblWebLink->font().underline());
    }

    void linksOpen() {
        QList<QUrl> opened;
        AboutDialog dlg(nullptr, [&](const QUrl& url) { opened << url; });
        dlg.show();
        QTest::mouseClick(dlg.lblWebLink, Qt::LeftButton);
        QTest::mouseClick(dlg.lblMailLink, Qt::LeftButton);
        QTest::mouseClick(dlg.lblNoticeLink, Qt::LeftButton);
        QTest::mouseClick(dlg.lblWebLink, Qt::RightButton); // only the left button follows a link
        // Four clicks, three URLs: the right click added none. The list keeps the order of the
        // clicks.
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened[0], MakerWebUrl());
        QVERIFY(opened[0].isValid());
        QVERIFY(opened[0].scheme().startsWith("http"));
        QCOMPARE(opened[1], MakerMailUrl());
        // The notice leads to the same address as the web link.
        QCOMPARE(opened[2], MakerWebUrl());
        QVERIFY(dlg.isVisible()); // following a link leaves the dialog open
    }

    void mailLink() {
        const QString text = MailLinkText();
        QCOMPARE(text, "mailto:" + QString::fromUtf8(MakerMail) + "?subject=Sorvan uwagi");
        const QUrl url = MakerMailUrl();
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.path(), QString::fromUtf8(MakerMail));
        // QUrl stores the space in the subject as %20; full decoding turns it back into a space.
        QCOMPARE(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded), QString("Sorvan uwagi"));
        // toString also shows the space decoded, so the text survives the way through QUrl
        // unchanged.
        QCOMPARE(url.toString(), text);
    }

    // OK hides the dialog and leaves it usable, so the same object is shown a second time. Return
    // then works without a click because the dialog passes it to its default button.
    void okHides() {
        AboutDialog dlg(nullptr, [](const QUrl&) {});
        dlg.show();
        dlg.BitBtn2->click();
        QVERIFY(!dlg.isVisible());
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
    }

    void mainCaption() {
        const QString designed = DesignedMainCaption();
        QCOMPARE(designed, "Sorvan 1.3     " + QString::fromUtf8(MakerWeb));
        QCOMPARE(WithDebugMark(designed), designed + " (debug option)");
    }
};

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
