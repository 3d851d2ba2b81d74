// sorvan-unit-sim: plays the laboratory's control unit on a pseudo-terminal (or a real serial port).
#include "SimulatedUnit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// OnSignal writes to end 1 and the event loop watches end 0. It is global because a signal handler
// is given nothing but the signal number.
int signalPipe[2] = {-1, -1};

// A handler may call only async-signal-safe functions. write is one, while Qt calls and allocation
// are not, so the handler just wakes the event loop, which does the quitting.
void OnSignal(int) {
    const char byte = 1;
    // The byte's value does not matter, only that something can be read. A failed write could not
    // be dealt with here.
    [[maybe_unused]] auto ignored = ::write(signalPipe[1], &byte, 1);
}

// Shown as it stands by --help, line breaks included. It ends in a colon because the parser prints
// the options after it. It is read as Latin-1, so keep to characters of that set.
constexpr const char* Description = R"(Plays the control unit of the language laboratory on a serial line.

It opens a pseudo-terminal and prints its path on one line, "pty: /dev/pts/N", then serves until it is
killed (Ctrl+C) or the line is gone. Point the console, or any terminal tool, at that path; --link
keeps a symbolic link to it at a path of your choice. --device serves a real serial port instead
(115200 baud, 8 data bits, no parity, 2 stop bits, no flow control) and prints "device: PATH".

Each key command "STnnD STnnU" (nn = 01 to 48, nothing appended) is answered with one 36-character
status frame of the unit's state, "L0=HL;L1=HL;...;L5=HL;". Keys toggle their function (students,
groups, pair, microphone, listening, beep, playing, recording); a player or recorder key selects that
source; the link key ST08D ST08U changes nothing and is answered with the state as it is.

Try it by hand:  sorvan-unit-sim --link /tmp/unit &
                 stty -F /tmp/unit raw -echo; cat /tmp/unit & printf 'ST01D ST01U' > /tmp/unit

Misbehaviour on request, for trying the console's recovery:)";

} // namespace

// Returns 2 for a bad --press and 1 when the line or its link cannot be set up, otherwise what the
// event loop returns. Errors go to stderr, so stdout carries just the line with the path, which a
// script can read.
int main(int argc, char* argv[]) {
    // Declared before the unit and so destroyed after it: the unit's timers and notifiers need the
    // application.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sorvan-unit-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Description));
    parser.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"),
                                  QStringLiteral("Keep a symbolic link to the pty at PATH."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption device(QStringLiteral("device"),
                                    QStringLiteral("Serve this real serial port instead of a pty."),
                                    QStringLiteral("PATH"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer."));
    const QCommandLineOption everySecond(QStringLiteral("every-second-probe"),
                                         QStringLiteral("Answer only every second link key (probe)."));
    // The defaults of the number options are texts, which toInt reads below; "0" here means no
    // delay.
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Answer MS milliseconds late."),
                                   QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption noise(
        QStringLiteral("noise"),
        QStringLiteral("Send N random bytes (never a frame start) before each frame."), QStringLiteral("N"),
        QStringLiteral("0"));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Send frames in pieces of N bytes (1: byte by byte)."),
                                   QStringLiteral("N"), QStringLiteral("0"));
    // Has an effect only together with --split, as whole frames have no gaps inside.
    const QCommandLineOption gap(QStringLiteral("split-gap"), QStringLiteral("Pause MS between two pieces."),
                                 QStringLiteral("MS"), QStringLiteral("1"));
    // With 3, each answered key brings 3 x 36 = 108 bytes of frames, besides any noise.
    const QCommandLineOption flood(QStringLiteral("flood"),
                                   QStringLiteral("Answer each key with N frames back to back."),
                                   QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption vanish(QStringLiteral("vanish-after"),
                                    QStringLiteral("Close the line after answering N commands, then exit."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption lose(QStringLiteral("lose-key"),
                                  QStringLiteral("Lose the first command of key N on the way: no effect, no answer."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    // Matters only while answers are waiting, for instance under --delay.
    const QCommandLineOption together(QStringLiteral("answers-together"),
                                      QStringLiteral("Answers still waiting leave together with the next one."));
    const QCommandLineOption ignore(QStringLiteral("ignore-key"),
                                    QStringLiteral("Key N does nothing (a broken key), though it is answered."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption stream(QStringLiteral("stream"),
                                    QStringLiteral("Also send the state unasked, every MS milliseconds."),
                                    QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption press(QStringLiteral("press"),
                                   QStringLiteral("Start as if these keys had been pressed, e.g. 12,33,35,41,38."),
                                   QStringLiteral("KEYS"));
    parser.addOptions({link, device, silent, everySecond, delay, noise, split, gap, flood, vanish, lose, together,
                       ignore, stream, press});
    // For --help or an unknown option this prints its text and ends the program itself, before any
    // line is opened.
    parser.process(app);

    sorvan::sim::Misbehaviour misbehaviour;
    misbehaviour.silent = parser.isSet(silent);
    misbehaviour.everySecondProbe = parser.isSet(everySecond);
    // toInt gives 0 for text that is not a number, so such a value acts like 0 here and in the
    // options below.
    misbehaviour.delayMs = parser.value(delay).toInt();
    misbehaviour.noiseBytes = parser.value(noise).toInt();
    misbehaviour.pieceSize = parser.value(split).toInt();
    misbehaviour.pieceGapMs = parser.value(gap).toInt();
    misbehaviour.floodFrames = parser.value(flood).toInt();
    misbehaviour.vanishAfter = parser.value(vanish).toInt();
    misbehaviour.loseKey = parser.value(lose).toInt();
    misbehaviour.answersTogether = parser.isSet(together);
    misbehaviour.ignoreKey = parser.value(ignore).toInt();
    misbehaviour.streamMs = parser.value(stream).toInt();

    sorvan::sim::SimulatedUnit unit(misbehaviour);
    // Without --press there are no parts and the loop does not run. Keys act in the order given,
    // so of two players the later one stays selected, and a toggling key given twice ends where it
    // began.
    for (const QString& key : parser.value(press).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = key.trimmed().toInt(&ok);
        // Spaces around a number are fine, but 0, 49 or a word ends the program before a line is
        // opened.
        if (!ok || number < 1 || number > 48) {
            std::fprintf(stderr, "sorvan-unit-sim: --press takes key numbers 1 to 48, not \"%s\"\n", qPrintable(key));
            return 2;
        }
        // Goes straight to the state: no answer is queued, and a key set to be lost or ignored
        // still works here.
        unit.State().PressKey(number);
    }
    QString error;
    // --link is read only in the other branch, so it applies to a pty alone.
    if (parser.isSet(device)) {
        if (!unit.OpenDevice(parser.value(device), &error)) {
            std::fprintf(stderr, "sorvan-unit-sim: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("device: %s\n", qPrintable(unit.Path()));
    } else {
        if (unit.OpenPty(&error).isEmpty()) {
            std::fprintf(stderr, "sorvan-unit-sim: %s\n", qPrintable(error));
            return 1;
        }
        // After OpenPty, whose path the link needs, and before the path is printed, so that
        // whoever reads that line finds the link in place.
        if (parser.isSet(link) && !unit.SetLink(parser.value(link), &error)) {
            std::fprintf(stderr, "sorvan-unit-sim: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("pty: %s\n", qPrintable(unit.Path()));
    }
    // Output to a pipe is buffered and exec does not return while serving; without the flush a
    // script would wait for the path in vain.
    std::fflush(stdout);

    // Ctrl+C or kill: leave through the event loop so the link is removed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
        // Set only once the socket pair exists, as the handler needs it. If the pair cannot be
        // made, the signals keep their default action and end the program at once.
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        std::signal(SIGHUP, OnSignal);
    }
    // Vanish sends LineClosed, so both an unplugged device and --vanish-after end the program.
    // Connected before Start, so that no closing is missed.
    QObject::connect(&unit, &sorvan::sim::SimulatedUnit::LineClosed, &app, &QCoreApplication::quit);
    unit.Start();
    // After the loop ends, the unit's destructor closes the line and removes the link.
    return app.exec();
}
