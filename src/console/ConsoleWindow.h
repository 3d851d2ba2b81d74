// The main window: the teacher's on-screen copy of the control unit's keys and lamps, the route monitor,
// the main menu and the status bar. It assembles the pieces and is what the program talks to: the controls
// come from the tables (ConsoleControls), a state image is drawn by StateDisplay, the keys, the seat names
// and the route monitor's sentences are KeyViews, SeatNames and RouteMonitor.
#pragma once

#include "console/ConsolePicture.h"
#include "console/LessonBanner.h"
#include "console/SeatNameForms.h"
#include "protocol/StatusFrame.h"

#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

class QAction;
class QMenu;

namespace sorvan {

class ConsoleControls;
class ConsoleStatusBar;
class DesignedPlaces;
class KeyViews;
class LinkControl;
class LinkDownVeil;
class RouteMonitor;
class SeatNames;
class StateDisplay;

class ConsoleWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ConsoleWindow(LinkControl& link, QWidget* parent = nullptr);
    ~ConsoleWindow() override;

    // One status frame from the unit: decode it into the state image, then draw the image.
    void ApplyStatusFrame(std::string_view text);
    // The state image the link has already decoded from a frame: draw it (the frame is decoded once).
    void ApplyStateImage(const TStateImage& image);
    const TStateImage& StateImage() const { return image_; }

    // Draws a whole state image; what changed is then painted once, together. The veil stays as it is.
    void RenderState(const TStateImage& image);

    // The class on the seats (SeatNames); the route monitor's students say theirs in their tooltips and its
    // description.
    void SetSeatNames(const std::array<QString, 24>& names, SeatNameStyle style = SeatNameStyle::Whole);
    const std::array<QString, 24>& SeatNames() const;
    // One line about the lesson (a set-up at work, the time a timed one has left); empty: none.
    void SetLessonText(const QString& text, LessonBanner::Tone tone = LessonBanner::Tone::Note);
    QString LessonText() const;
    // How the console names a key to the teacher: its hint ("Student 3"); the number for another key.
    QString KeyName(int key) const;

    // While no unit is connected the lamps and the route monitor are veiled as not current; the next frame
    // lifts the veil.
    void ShowLinkDown(bool down);
    bool IsLinkDownShown() const;
    // Why the remembered port failed, in a sentence the teacher can act on (shown on the veil, under
    // the advice, or in its place when the cause is not the unit or its cable); empty for no reason known.
    void SetLinkDownReason(const QString& reason, bool insteadOfAdvice = false);
    QString LinkDownReason() const;
    // Where the veil's texts stand on screen (global coordinates), or an empty rectangle while it is not
    // shown: dialogs keep clear of it.
    QRect LinkDownTextArea() const;

    // Status bar panel 0, 1 or 2; the text replaces the panel's text. Other panel numbers are ignored.
    void SetStatusText(int panel, const QString& text);
    // The same for a line that is made again in the new language when the language changes.
    void SetStatusLine(int panel, std::function<QString()> compose);
    QString StatusText(int panel) const;

    // A panel, label or key of the window by its name, or nullptr.
    QWidget* Control(const QString& name) const;
    // A picture of the window by its name, or nullptr.
    ConsolePicture* Picture(const QString& name) const;
    // Every picture, in the order of the tables.
    const std::deque<ConsolePicture>& Pictures() const;

    // The main menu's items, for the application to connect.
    QAction* ConnectAction() const { return menu_.connect; }
    QAction* ExitAction() const { return menu_.exit; }
    QAction* AboutAction() const { return menu_.about; }

    // The console's scale now: 1 at the designed size.
    qreal ConsoleScale() const;

signals:
    // The window was shown for the first time.
    void FirstShown();
    // The window's first frame is complete on screen (once).
    void FirstFramePainted();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main menu: its two menus and their items.
    struct MainMenu {
        QMenu* main = nullptr;
        QMenu* help = nullptr;
        QAction* connect = nullptr;
        QAction* exit = nullptr;
        QAction* about = nullptr;
    };

    void BuildMenu();
    void RetranslateUi();
    // The lesson's line begins after the route monitor's caption beside it, however long that is in the
    // language in use.
    void KeepLessonLineClear();
    void SendKey(std::string_view command);
    ConsoleStatusBar& StatusBar() const;

    LinkControl& link_;
    TStateImage image_{};
    MainMenu menu_;
    std::unique_ptr<DesignedPlaces> places_;
    std::unique_ptr<ConsoleControls> controls_;
    std::unique_ptr<KeyViews> keys_;
    std::unique_ptr<StateDisplay> display_;
    std::unique_ptr<sorvan::SeatNames> seatNames_;
    std::unique_ptr<RouteMonitor> monitor_;
    LinkDownVeil* veil_ = nullptr;
    LessonBanner* lessonBanner_ = nullptr;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
};

} // namespace sorvan
