// The port session's transitions, driven through a stand-in port on the test's own thread: what each
// operation publishes (status, a key's fate, a lost line, a frame), in order. One row a script.
#include "link/PortSession.h"
#include "protocol/KeyTable.h"

#include <QtTest>

using namespace sorvan;

namespace {

// A port whose writes leave when the test says so, or at once.
class StandInPort final : public PortDevice {
public:
    bool IsOpen() const override { return open_; }
    void Open(const QString& name) override {
        if (name == QLatin1String("refusing"))
            throw SerialError("Unable to open com port");
        open_ = true;
    }
    void Close() override {
        if (!open_)
            return;
        Stall(); // what has not left goes with the close
        open_ = false;
    }
    void Write(std::string_view text) override {
        if (!open_)
            throw SerialError("Port Not Open");
        written.emplace_back(text);
        ++waiting_;
        if (takes)
            Drain();
    }
    QByteArray Read(qint64 maxCount) override {
        const QByteArray part = input_.left(maxCount);
        input_.remove(0, part.size());
        return part;
    }

    void Drain() {
        if (const int n = std::exchange(waiting_, 0))
            emit WritesDone(n);
    }
    void Stall() {
        if (const int n = std::exchange(waiting_, 0))
            emit WritesFailed(n, QStringLiteral("did not take it"));
    }
    void Lose() {
        open_ = false;
        waiting_ = 0;
        emit LineLost(QStringLiteral("gone"));
    }
    void Arrive(const QByteArray& bytes) {
        input_ += bytes;
        emit RxChar(int(input_.size()));
    }

    bool takes = true;
    std::vector<std::string> written;

private:
    bool open_ = false;
    int waiting_ = 0;
    QByteArray input_;
};

const char* KindName(PortSession::KeyKind kind) {
    switch (kind) {
    case PortSession::KeyKind::User:
        return "user";
    case PortSession::KeyKind::Plain:
        return "plain";
    case PortSession::KeyKind::Probe:
        break;
    }
    return "probe";
}

// A session over a stand-in, with everything it publishes written down as short lines.
struct SessionUnderTest {
    SessionUnderTest() {
        auto stand = std::make_unique<StandInPort>();
        port = stand.get();
        PortSession::Publish publish;
        publish.status = [this](LinkStatus s) {
            told << QStringLiteral("state=%1 down=%2").arg(int(s.state)).arg(int(s.down));
        };
        publish.frame = [this](const QByteArray&, const TStateImage&) { told << "frame"; };
        publish.lineLost = [this](const QString& p) { told << "lost " + p; };
        publish.keyWritten = [this](const WatchRecord& r) { told << "written " + QString::fromStdString(r.command); };
        publish.keyFailed = [this](PortSession::KeyKind kind, const std::optional<QString>& p) {
            told << QStringLiteral("failed %1 %2").arg(KindName(kind), p.value_or("-"));
        };
        session = std::make_unique<PortSession>(false, std::move(publish), std::move(stand));
    }

    // One step of a script.
    void Do(const QString& step) {
        const QStringList words = step.split(' ');
        const QString& verb = words.first();
        if (verb == "open")
            session->Open(words.at(1));
        else if (verb == "close")
            session->Close();
        else if (verb == "user" || verb == "plain" || verb == "probe")
            session->WriteKey(KeyCommandText(words.at(1).toInt()),
                              verb == "user"    ? PortSession::KeyKind::User
                              : verb == "plain" ? PortSession::KeyKind::Plain
                                                : PortSession::KeyKind::Probe);
        else if (verb == "hold")
            port->takes = false;
        else if (verb == "drain")
            port->Drain();
        else if (verb == "stall")
            port->Stall();
        else if (verb == "lose")
            port->Lose();
        else if (verb == "frame")
            port->Arrive("L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;");
        else if (verb == "begin")
            session->BeginTest(nullptr);
        else if (verb == "end")
            session->EndTest();
        else if (verb == "stop-and-close")
            session->StopJobs(true);
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    StandInPort* port = nullptr;
    std::unique_ptr<PortSession> session;
    QStringList told;
};

} // namespace

class TestPortSession : public QObject {
    Q_OBJECT
private slots:
    void publishes_data();
    void publishes();
};

void TestPortSession::publishes_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("told");
    const QString opened = "state=0 down=0|state=1 down=0|state=2 down=0";
    const auto list = [](const QString& text) { return text.isEmpty() ? QStringList{} : text.split('|'); };
    QTest::newRow("open, then close with the link key")
        << list("open p|close") << list(opened + "|state=1 down=0");
    QTest::newRow("a port that refuses") << list("open refusing") << list("state=0 down=0|state=1 down=0|state=3 down=0");
    QTest::newRow("a teacher's key is watched once it has left")
        << list("open p|hold|user 5|drain") << list(opened + "|written ST05D ST05U");
    QTest::newRow("a plain key is not watched") << list("open p|plain 5") << list(opened);
    QTest::newRow("a teacher's key the line does not take")
        << list("open p|hold|user 5|stall") << list(opened + "|state=3 down=0|state=3 down=1|failed user p");
    QTest::newRow("a teacher's key while no port is open")
        << list("user 5") << list("state=3 down=0|state=3 down=1|failed user -");
    QTest::newRow("a probe that meets a closed port is its job's to tell")
        << list("probe 8") << list("state=3 down=0");
    QTest::newRow("a key during a test goes out after it")
        << list("open p|begin|user 5|end") << list(opened + "|written ST05D ST05U");
    QTest::newRow("a key during a test that closed the port")
        << list("open p|begin|user 5|close|end")
        << list(opened + "|state=1 down=0|state=3 down=0|state=3 down=1|failed user p");
    QTest::newRow("keys held by nested tests wait for the last")
        << list("open p|begin|begin|user 5|end|end") << list(opened + "|written ST05D ST05U");
    QTest::newRow("a close with a key still waiting")
        << list("open p|hold|user 5|close")
        << list(opened + "|state=3 down=0|state=3 down=1|failed user p|failed probe p|state=1 down=1");
    QTest::newRow("a lost line takes what had not left, told once")
        << list("open p|hold|user 5|lose") << list(opened + "|state=3 down=1|lost p");
    QTest::newRow("a frame: the unit answers")
        << list("open p|user 5|frame") << list(opened + "|written ST05D ST05U|state=5 down=0|frame");
    QTest::newRow("a frame lifts down") << list("user 5|open p|frame")
                                        << list("state=3 down=0|state=3 down=1|failed user -|state=0 down=1|"
                                                "state=1 down=1|state=2 down=1|state=5 down=0|frame");
    QTest::newRow("the program ending tells nobody of the waiting key")
        << list("open p|hold|user 5|stop-and-close") << list(opened);
}

void TestPortSession::publishes() {
    QFETCH(QStringList, script);
    QFETCH(QStringList, told);
    SessionUnderTest s;
    for (const QString& step : script)
        s.Do(step);
    QCOMPARE(s.told, told);
}

QTEST_GUILESS_MAIN(TestPortSession)
#include "tst_portsession.moc"
