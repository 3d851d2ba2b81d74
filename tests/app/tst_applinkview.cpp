#include "FakeLinkControl.h"
#include "app/AppLinkView.h"
#include "app/ComSettingsDialog.h"
#include "app/ErrorDialog.h"

#include <QPlainTextEdit>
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
            T_ComSettings dlg(link);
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

    // Why ports refused reaches the main window always, and the port dialog's log while it is showing.
    void portProblemsReachTheWindowAndTheLog() {
        FakeLinkControl link;
        AppLinkView view;
        QStringList shown;
        view.SetProblemSink([&](const QStringList& problems) { shown = problems; });
        T_ComSettings dlg(link);
        view.AttachPortDialog(&dlg);
        const QStringList problems{"You may not use /dev/ttyS0: ask ...", "/dev/ttyS1 is in use ..."};
        view.ShowPortProblems(problems);
        QCOMPARE(shown, problems);
        QVERIFY(dlg.Memo1->toPlainText().isEmpty());
        dlg.show();
        view.ShowPortProblems(problems);
        QCOMPARE(dlg.Memo1->toPlainText(), problems.join('\n'));
        view.ShowPortProblems({});
        QVERIFY(shown.isEmpty());
    }

    void destroyedErrorDialogIsNotShown() {
        FakeLinkControl link;
        AppLinkView view;
        {
            TError dlg(false, {}, link);
            view.AttachErrorDialog(&dlg);
        }
        QVERIFY(!view.IsErrorDialogShowing());
        view.ShowErrorDialogModal();
        QCOMPARE(link.connects, 0);
    }
};

QTEST_MAIN(TestAppLinkView)
#include "tst_applinkview.moc"
