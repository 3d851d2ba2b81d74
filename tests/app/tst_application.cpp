#include "ModalCloser.h"
#include "Timeouts.h"
#include "app/SorvanApplication.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <stdexcept>

namespace {

const QEvent::Type Throw = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type Count = static_cast<QEvent::Type>(QEvent::User + 2);

// An object whose event handler fails on request.
class Handler : public QObject {
public:
    int counted = 0;
    bool throwUnknown = false;

protected:
    bool event(QEvent* e) override {
        if (e->type() == Throw) {
            if (throwUnknown)
                throw 42;
            throw std::runtime_error("Port table broken");
        }
        if (e->type() == Count) {
            ++counted;
            return true;
        }
        return QObject::event(e);
    }
};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void title() { QCOMPARE(QCoreApplication::applicationName(), QString("Sorvan")); }

    void failureInHandlerIsShownAndLoopGoesOn_data() {
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("message");
        QTest::newRow("standard exception") << false << "Port table broken";
        QTest::newRow("anything else") << true << "Unknown error";
    }
    void failureInHandlerIsShownAndLoopGoesOn() {
        QFETCH(bool, unknown);
        QFETCH(QString, message);
        Handler handler;
        handler.throwUnknown = unknown;
        MessageBoxSeen seen;
        ModalCloser closer(PressOkOn(seen));
        QCoreApplication::postEvent(&handler, new QEvent(Throw));
        QCoreApplication::postEvent(&handler, new QEvent(Count));
        QTRY_COMPARE_WITH_TIMEOUT(handler.counted, 1, sorvan::test::Long); // the loop went on after the box
        QCOMPARE(seen.title, QString("Sorvan"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char** argv) {
    sorvan::SorvanApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
