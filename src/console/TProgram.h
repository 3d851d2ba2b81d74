// The main window: the teacher's on-screen copy of the control unit's keys and lamps, the route monitor,
// the main menu and the status bar. Built from the control tables; drawn from the state image.
#pragma once

#include "console/ConsoleLayout.h"
#include "console/ConsolePicture.h"
#include "console/LessonBanner.h"
#include "console/PictureCatalogue.h"
#include "console/SeatNameForms.h"
#include "protocol/StatusFrame.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace sorvan {

class ConsoleKeyButton;
class ConsoleLabel;
class ConsolePanel;
class LessonBanner;
class SeatNameStrip;
class LinkDownVeil;
class LinkControl;
class StatusPanel;
struct ControlRow;
struct FlagStep;
struct RouteMonitorControls;

class TProgram : public QMainWindow {
    Q_OBJECT
public:
    explicit TProgram(LinkControl& link, QWidget* parent = nullptr);
    ~TProgram() override;

    // One status frame from the unit: decode it into the state image, then draw the image.
    void ApplyStatusFrame(std::string_view text);
    // The state image the link has already decoded from a frame: draw it (the frame is decoded once).
    void ApplyStateImage(const TStateImage& image);
    const TStateImage& StateImage() const { return image_; }

    // Draws a whole state image; what changed is then painted once, together.
    void RenderState(const TStateImage& image);
    // The pictures of one even student: partner pictures in pair mode, ordinary ones otherwise.
    void RenderEvenStudent(int student, int active, const TStateImage& image);
    // Shows what one lit flag adds to the route monitor; student and partner are 0 for other flags.
    void RenderRouteMonitor(int student, int partner, const TStateImage& image);
    // What the route monitor shows, as sentences its panel tells assistive tools.
    void DescribeRouteMonitor();
    // One sentence a connection the route monitor shows ("Student 6 talks with student 5").
    QStringList RouteMonitorSentences() const;

    // View operations.
    void ShowOneOf(ConsolePicture* onPicture, ConsolePicture* offPicture, int active);
    void SetLabelActive(ConsoleLabel* label, int active);
    void SetShown(ConsolePicture* picture, int shown);
    void SetShown(QWidget* control, int shown);
    void ShowNumberLabel(ConsoleLabel* label, int number, int shown);

    // The class on the seats: each student key's tooltip and accessible name carry the name ("Student 5,
    // Anna"), a band under each pair panel shows the names, and the route monitor's students say theirs
    // in their tooltips and its description. Empty names: no class, the console as designed. Under the
    // seats a name that does not fit is shortened (SeatNameForms); the tooltip and the key keep it whole.
    void SetSeatNames(const std::array<QString, 24>& names, SeatNameStyle style = SeatNameStyle::Whole);
    const std::array<QString, 24>& SeatNames() const { return seatNames_; }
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
    QWidget* Control(const QString& name) const { return controls_.value(name); }
    // A picture of the window by its name, or nullptr.
    ConsolePicture* Picture(const QString& name) const { return pictures_.value(name); }
    // Every picture, in the order of the tables.
    const std::deque<ConsolePicture>& Pictures() const { return pictureStore_; }

    // The main menu's items, for the application to connect.
    QAction* ConnectAction() const { return connectAction_; }
    QAction* ExitAction() const { return exitAction_; }
    QAction* AboutAction() const { return aboutAction_; }

    // The console's scale now: 1 at the designed size.
    qreal ConsoleScale() const { return scale_; }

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
    void BuildMenu();
    void RetranslateUi();
    void BuildStatusBar();
    void BuildControls(QWidget* clientArea);
    QWidget* CreateControl(const ControlRow& row, QWidget* parent);
    void AddPicture(const ControlRow& row, QWidget* parent);
    void ResolveRenderTargets();
    void OrderKeysForReading();
    void ResolveRouteMonitor();
    void BuildSeatNameStrips();
    // What a route monitor label says beyond its caption: the name of the student whose number it shows.
    QString MonitorLabelMeaning(const ConsoleLabel& label) const;
    // A student number the monitor shows, with the class's name for the seat ("6 (Farid Haddad)").
    QString MonitorStudentPhrase(const ConsoleLabel* number) const;
    void ClearRouteMonitor();
    QWidget* Need(const char* name) const;
    bool InRouteMonitor(const QWidget* control) const;
    static bool LiesAboveALayer(const ConsoleLabel* label);
    ConsoleLabel* NeedLabel(const char* name) const;
    ConsolePicture* NeedPicture(const char* name) const;
    void SetLabelLeft(ConsoleLabel* label, int left);
    // Places every control of the console at the scale that fits the window.
    void ApplyScale();
    void PlaceScaled(QWidget* control);
    // The lesson's line begins after the route monitor's caption beside it, however long that is in the
    // language in use.
    void KeepLessonLineClear();
    void SendKey(std::string_view command);
    // While a frame is being set, visibility changes are collected and the end state applied once.
    void SetVisibility(QWidget* control, bool shown);
    void CommitVisibility();
    void SetPictureShown(ConsolePicture* picture, bool shown);
    // A number label's caption and left edge, as the frame leaves them: a frame names a student for each
    // lit key, and only the last one is shown.
    struct NumberWish {
        ConsoleLabel* label;
        int number; // 0: keeps its caption
        int left;   // -1: stays where it is
    };
    NumberWish& WishFor(ConsoleLabel* label);
    void SetNumber(ConsoleLabel* label, int number);
    void MoveLabelLeft(ConsoleLabel* label, int left);
    void CommitNumbers();
    // Marks for painting the places whose drawn picture changed.
    void CommitPictures();

    LinkControl& link_;
    TStateImage image_{};
    PictureCatalogue catalogue_;
    QHash<QString, QWidget*> controls_;
    std::deque<ConsolePicture> pictureStore_; // never moved: the panels and renderers point into it
    std::deque<PicturePlace> places_;
    QHash<QString, ConsolePicture*> pictures_;
    std::vector<PicturePlace*> changedPlaces_;
    std::array<StatusPanel*, 3> statusPanels_{};
    QMenu* mainMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::vector<ControlRow> translatedRows_;
    QAction* connectAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
    QWidget* consoleFrame_ = nullptr; // the central widget; the console keeps its aspect in its middle
    QWidget* clientArea_ = nullptr;   // the console itself, scaled
    qreal scale_ = 1.0;
    // Every panel, label and key in creation order (parents first) with its designed place in the console.
    std::vector<std::pair<QWidget*, QRect>> designed_;
    std::unordered_map<QWidget*, std::size_t> designedIndex_;
    LinkDownVeil* veil_ = nullptr;
    LessonBanner* lessonBanner_ = nullptr;
    std::array<QString, 24> seatNames_;
    SeatNameStyle seatNameStyle_ = SeatNameStyle::Whole;
    std::array<SeatNameStrip*, 12> seatNameStrips_{}; // under pair panels 1 to 12

    // Resolved once, so that a frame never looks a control up by name.
    std::vector<FlagStep> flagSteps_;
    std::array<ConsolePicture*, 12> partnerActive_{}; // even students 2, 4, ... 24
    std::array<ConsolePicture*, 12> partnerIdle_{};
    std::array<ConsolePicture*, 12> evenActive_{};
    std::array<ConsolePicture*, 12> evenIdle_{};
    std::unique_ptr<RouteMonitorControls> monitor_;
    std::vector<std::pair<ConsoleKeyButton*, int>> keyLamps_; // each key and the flag of its lamp
    bool collecting_ = false;
    std::unordered_map<QWidget*, bool> wanted_;
    std::vector<QWidget*> wantedOrder_;
    std::vector<NumberWish> numberWishes_;
    std::vector<ConsolePanel*> panels_;
};

} // namespace sorvan
