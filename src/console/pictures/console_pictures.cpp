// Shows the main window in a few states and saves a picture of each: console_pictures <folder>.
// Run on a real display or under xvfb-run (scripts/console-pictures.sh); nothing is sent anywhere.
#include "NoLinkControl.h"
#include "console/ConsoleWindow.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

namespace {

struct Shot {
    const char* file;
    const char* frame; // nullptr: the look before any frame
    const char* status;
};

// Line 0: students 1-6 (bits 0-5), G1 (bit 6); line 1: students 7-12, All, beep; line 2: students
// 13-18, G2; line 3: students 19-24; line 4: pair (0), listening (2), mic (3), playing (5), recording (6);
// line 5: rec tape 1, play PC, play TV, rec PC, play CD, rec tape 2, play tape 2, play tape 1.
constexpr Shot Shots[] = {
    {"console-start.png", nullptr, "COM1 -> testing"},
    {"console-all-off.png", "L0=00;L1=00;L2=00;L3=00;L4=00;L5=00;", "COM1 -> connected and tested"},
    {"console-all-on.png", "L0=FF;L1=FF;L2=FF;L3=FF;L4=FF;L5=FF;", "COM1 -> connected and tested"},
    // Pair mode, student 6 and the microphone; G1 also on, tape 1 playing, the PC recording.
    {"console-pair-mic.png", "L0=60;L1=00;L2=00;L3=00;L4=29;L5=88;", "COM1 -> connected and tested"},
    {"console-groups-media.png", "L0=40;L1=00;L2=40;L3=00;L4=6C;L5=91;", "COM1 -> connected and tested"},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    // Keep the pointer off the window, so that no key shows its hover edge.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());

    // One thread and a link that goes nowhere: the pending events below can be run in place, since no
    // thread waits for this one.
    sorvan::NoLinkControl link;
    sorvan::ConsoleWindow window(link);
    window.show();
    QApplication::processEvents();

    int failures = 0;
    const auto save = [&](const char* file) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        const QString path = QDir(folder).filePath(QString::fromLatin1(file));
        if (window.grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "console_pictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    for (const Shot& shot : Shots) {
        if (shot.frame)
            window.ApplyStatusFrame(shot.frame);
        window.SetStatusText(2, QString::fromLatin1(shot.status));
        save(shot.file);
    }

    // The keyboard's focus mark, on student 6's key after Tab brought it there.
    window.activateWindow();
    QApplication::processEvents();
    if (QWidget* key = window.Control(QStringLiteral("Key_S6")))
        key->setFocus(Qt::TabFocusReason);
    save("console-focus.png");
    window.setFocus(Qt::OtherFocusReason);

    // The veil, its advice and the remembered port's reason.
    const QString port = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A12345-if00-port0");
    window.SetStatusText(2, port + QStringLiteral(" -> failed"));
    window.ShowLinkDown(true);
    window.SetLinkDownReason(port + QStringLiteral(" is not there (unplugged?)."));
    save("console-veil-advice.png");
    window.ShowLinkDown(false);

    // One and a half times the designed size, as on a 1920 x 1080 screen.
    window.ApplyStatusFrame("L0=60;L1=00;L2=00;L3=00;L4=29;L5=88;");
    window.SetStatusText(2, QStringLiteral("COM1 -> connected and tested"));
    window.resize(window.size() + QSize(338, 225));
    save("console-scaled.png");
    return failures == 0 ? 0 : 1;
}
