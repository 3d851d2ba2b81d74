// Ports that refuse us, as only an ordinary user sees them (root passes both checks): a port held for
// exclusive use by another program, and one we may not open. Run as root, each row runs itself again as
// the user nobody.
#include "AsOrdinaryUser.h"
#include "LinkUnderTest.h"
#include "UnitOnPty.h"

#include <QtTest>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace sorvan;
using namespace sorvan::test;

namespace {

QStringList Refused(const QString& port) {
    return {port + " -> opening", port + " -> open error", port + " -> failed"};
}

enum class Refusal { HeldByAnotherProgram, NotPermitted };

// Makes the unit's port refuse this user for the reason given, until it is dropped.
class PortThatRefuses {
public:
    PortThatRefuses(Refusal refusal, const QString& port)
        : refusal_(refusal), device_(QFile::encodeName(QFile::symLinkTarget(port))) {
        switch (refusal_) {
        case Refusal::HeldByAnotherProgram:
            // Another program holds the device for exclusive use, without any lock file.
            other_ = ::open(device_.constData(), O_RDWR | O_NOCTTY);
            ok_ = other_ >= 0 && ::ioctl(other_, TIOCEXCL) == 0;
            break;
        case Refusal::NotPermitted:
            ok_ = ::chmod(device_.constData(), 0) == 0;
            break;
        }
    }
    ~PortThatRefuses() { Drop(); }
    bool Ok() const { return ok_; }
    // As the other program gives the port up, or the user is let in.
    bool Drop() {
        if (refusal_ == Refusal::HeldByAnotherProgram && other_ >= 0) {
            ::ioctl(other_, TIOCNXCL);
            ::close(std::exchange(other_, -1));
            return true;
        }
        return refusal_ == Refusal::NotPermitted && ::chmod(device_.constData(), S_IRUSR | S_IWUSR) == 0;
    }

private:
    Refusal refusal_;
    QByteArray device_;
    int other_ = -1;
    bool ok_ = false;
};

} // namespace

Q_DECLARE_METATYPE(Refusal)

class TestLinkUnprivileged : public QObject {
    Q_OBJECT
private slots:
    void refusedUntilFree_data();
    void refusedUntilFree();
};

void TestLinkUnprivileged::refusedUntilFree_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("problem"); // %1: the port
    QTest::newRow("held by another program")
        << Refusal::HeldByAnotherProgram << "%1 is in use by another program: close it, then connect again.";
    QTest::newRow("not permitted") << Refusal::NotPermitted
                                   << "You may not use %1: ask for access to it, then log in again.";
}

// The refused port fails its test, the reason is explained once, and once the port is free the next test
// connects and takes the reason back.
void TestLinkUnprivileged::refusedUntilFree() {
    QFETCH(Refusal, refusal);
    QFETCH(QString, problem);
    SORVAN_RUN_AS_ORDINARY_USER();
    UnitOnPty unit;
    PortThatRefuses refused(refusal, unit.Port());
    QVERIFY(refused.Ok());
    LinkUnderTest l;
    l.link.SetCurrentPort(unit.Port());
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, Refused(unit.Port()), Long);
    QTRY_COMPARE_WITH_TIMEOUT(l.view.problems, QStringList{problem.arg(unit.Port())}, Long);
    QVERIFY(refused.Drop());
    l.view.statusTexts.clear();
    l.link.StartTestSelected();
    QTRY_COMPARE_WITH_TIMEOUT(l.view.statusTexts, LinkUnderTest::Tested(unit.Port()), Long);
    QVERIFY(l.view.problems.isEmpty()); // the next connect began by taking the reason back
}

QTEST_GUILESS_MAIN(TestLinkUnprivileged)
#include "tst_link_unprivileged.moc"
