#include "FakeLinkControl.h"
#include "app/AppLinkView.h"
#include "app/PortSettingsDialog.h"
#include "app/ErrorDialog.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvan;

class TestAppLinkView : public QObject {
    Q_OBJECT
private slots:
    void statusTextsReachTheSink() {
        QStringList seen;
        AppLinkView view([&](int panel, const QString& text) { seen << QString::number(panel) + ":" + text; },
                         nullptr, nullptr);
        view.SetStatusText(2, "COM1 -> opening");
        view.SetStatusText(0, "Tx:ST08D ST08U");
        QCOMPARE(seen, (QStringList{"2:COM1 -> opening", "0:Tx:ST08D ST08U"}));
    }

    void nothingAttachedIsHarmless() {
        AppLinkView view;
        view.SetStatusText(2, "x");
        QVERIFY(!view.IsPortDialogShowing());
        QVERIFY(!view.IsErrorDialogShowing());
        view.AddLogLine("x");
        view.ClearLog();
        view.ShowErrorDialogModal(); // returns at once: there is no dialog to show
    }

    void portDialogLog() {
        FakeLinkControl link;
        AppLinkView view;
        {
            PortSettingsDialog dlg(link);
            view.AttachPortDialog(&dlg);
            QVERIFY(!view.IsPortDialogShowing());
            dlg.show();
            QVERIFY(view.IsPortDialogShowing());
            view.AddLogLine("COM1 -> opening");
            view.AddLogLine("COM1 -> failed");
            QCOMPARE(dlg.Memo1->toPlainText(), QString("COM1 -> opening\nCOM1 -> failed"));
            view.ClearLog();
            QVERIFY(dlg.Memo1->toPlainText().isEmpty());
        }
        // The dialog is gone (shutdown order): the view no longer reaches it.
        QVERIFY(!view.IsPortDialogShowing());
        view.AddLogLine("late text");
    }

    // The remembered port's reason goes to the main window's veil; the other ports' reasons only to the
    // port dialog's log, while it is showing.
    void portProblemsSplitBetweenTheVeilAndTheLog() {
        FakeLinkControl link;
        AppLinkView view;
        QString reason = "(none yet)";
        bool insteadOfAdvice = true;
        view.SetProblemSink([&](const QString& shown, bool namesItsRemedy) {
            reason = shown;
            insteadOfAdvice = namesItsRemedy;
        });
        PortSettingsDialog dlg(link);
        view.AttachPortDialog(&dlg);
        QTemporaryDir dir;
        const QString remembered = dir.filePath("unit");
        const std::vector<RefusedPort> others{{PortRefusal::InUse, "/dev/ttyS7"}};
        const QString otherSentence =
            "/dev/ttyS7 is in use by another program: close it, then connect again.";

        view.ShowPortProblems(remembered, others); // nothing at the remembered path
        QCOMPARE(reason, remembered + " is not there (unplugged?).");
        QVERIFY(!insteadOfAdvice); // the cable is worth a look
        QVERIFY(dlg.Memo1->toPlainText().isEmpty());
        dlg.show();
        QFile device(remembered);
        QVERIFY(device.open(QIODevice::WriteOnly));
        std::vector<RefusedPort> refused = others;
        refused.push_back({PortRefusal::InUse, remembered});
        view.ShowPortProblems(remembered, refused);
        QCOMPARE(reason, remembered + " is in use by another program: close it, then connect again.");
        QVERIFY(insteadOfAdvice); // the cable is not the cause
        QCOMPARE(dlg.Memo1->toPlainText(), otherSentence);
        view.ShowPortProblems(remembered, others); // there, and silent: no reason beyond the advice
        QVERIFY(reason.isEmpty());
        view.ShowPortProblems({}, {});
        QVERIFY(reason.isEmpty());
        // A first start without settings tries "COM1", which Linux never has: that is not news.
        view.ShowPortProblems("COM1", {});
        QVERIFY(reason.isEmpty());
    }

    void destroyedErrorDialogIsNotShown() {
        FakeLinkControl link;
        AppLinkView view;
        {
            ErrorDialog dlg(false, {}, link);
            view.AttachErrorDialog(&dlg);
        }
        QVERIFY(!view.IsErrorDialogShowing());
        view.ShowErrorDialogModal();
        QCOMPARE(link.connects, 0);
    }
};

QTEST_MAIN(TestAppLinkView)
#include "tst_applinkview.moc"
