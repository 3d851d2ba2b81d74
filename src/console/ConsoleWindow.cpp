#include "console/ConsoleWindow.h"

#include "console/ConsoleAccessible.h"
#include "console/ConsoleColours.h"
#include "console/ConsoleControls.h"
#include "console/ConsoleLayout.h"
#include "console/ConsoleScale.h"
#include "console/ConsoleStatusBar.h"
#include "console/DesignedPlaces.h"
#include "console/KeyViews.h"
#include "console/LessonBanner.h"
#include "console/LinkDownVeil.h"
#include "console/RouteMonitor.h"
#include "console/SeatNames.h"
#include "console/StateDisplay.h"
#include "fonts/EmbeddedFont.h"
#include "linkcontrol/LinkControl.h"
#include "version/ProgramVersion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace sorvan {

namespace {

// The client area: the console panel above the status bar.
constexpr int ClientWidth = 675;
constexpr int ClientHeight = 472;

} // namespace

ConsoleWindow::ConsoleWindow(LinkControl& link, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      link_(link) {
    InstallConsoleAccessibility();
    setObjectName(QStringLiteral("Program"));
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    // The console was laid out for "MS Sans Serif"; the embedded sans-serif face of similar width stands in
    // on every PC. Sizes are pixels, never scaled to the screen's dpi.
    setFont(EmbeddedSansFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ConsoleColours::BtnFace);
    palette.setColor(QPalette::WindowText, ConsoleColours::WindowText);
    setPalette(palette);

    BuildMenu();
    // The console is drawn in the middle of the central widget, as large as fits with its aspect kept.
    auto* consoleFrame = new QWidget(this);
    consoleFrame->setObjectName(QStringLiteral("ConsoleFrame"));
    consoleFrame->setMinimumSize(ClientWidth, ClientHeight - ConsoleStatusBar::Height);
    consoleFrame->installEventFilter(this);
    setCentralWidget(consoleFrame);
    auto* clientArea = new QWidget(consoleFrame);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->resize(ClientWidth, ClientHeight - ConsoleStatusBar::Height);
    auto* statusBar = new ConsoleStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar2"));
    setStatusBar(statusBar);

    places_ = std::make_unique<DesignedPlaces>(*consoleFrame, *clientArea);
    controls_ = std::make_unique<ConsoleControls>(*clientArea, *places_,
                                                  [this](std::string_view command) { SendKey(command); });
    keys_ = std::make_unique<KeyViews>(*controls_);
    display_ = std::make_unique<StateDisplay>(*controls_, *places_);
    seatNames_ = std::make_unique<sorvan::SeatNames>(*controls_, *places_, *keys_);
    monitor_ = std::make_unique<RouteMonitor>(display_->Plan().monitor, display_->Widgets(), *controls_,
                                              *seatNames_, *keys_);
    veil_ = new LinkDownVeil(clientArea);
    lessonBanner_ = new LessonBanner(clientArea);
    places_->Add(lessonBanner_, LessonBanner::DesignedPlace);
    lessonBanner_->setGeometry(LessonBanner::DesignedPlace);
    RetranslateUi();

    // The designed size first; the window may be made larger (or maximised), never smaller.
    resize(sizeHint());
    move(234, 179);
}

// The panels point into the pictures: they go first.
ConsoleWindow::~ConsoleWindow() {
    delete takeCentralWidget();
}

bool ConsoleWindow::eventFilter(QObject* watched, QEvent* event) {
    // The whole console at one scale when its frame changes size.
    if (watched == centralWidget() && event->type() == QEvent::Resize && places_->Fit()) {
        KeepLessonLineClear();
        veil_->SetScale(places_->Scale());
    }
    return QMainWindow::eventFilter(watched, event);
}

void ConsoleWindow::KeepLessonLineClear() {
    const QWidget* caption = controls_->Control(QStringLiteral("Connect_Monitor"));
    if (!caption)
        return;
    const qreal scale = places_->Scale();
    const int captionRight = caption->mapTo(&places_->ClientArea(), QPoint(caption->width(), 0)).x();
    QRect place = ScaleRect(LessonBanner::DesignedPlace, scale);
    place.setLeft(std::max(place.left(), captionRight + ScaleCoordinate(CaptionMargin, scale)));
    lessonBanner_->setGeometry(place);
}

void ConsoleWindow::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    menu_.main = bar->addMenu(QString());
    menu_.main->setObjectName(QStringLiteral("Menu1"));
    menu_.connect = menu_.main->addAction(QString());
    menu_.connect->setObjectName(QStringLiteral("N1"));
    menu_.exit = menu_.main->addAction(QString());
    menu_.exit->setObjectName(QStringLiteral("Zamknij1"));
    menu_.help = bar->addMenu(QString());
    menu_.help->setObjectName(QStringLiteral("Pomoc"));
    menu_.about = menu_.help->addAction(QString());
    menu_.about->setObjectName(QStringLiteral("Pomoc2"));
}

// Every text of the window in the language in use; the tables hold the English ones.
void ConsoleWindow::RetranslateUi() {
    menu_.main->setTitle(QCoreApplication::translate("ConsoleWindow", "&Menu"));
    menu_.connect->setText(QCoreApplication::translate("ConsoleWindow", "&Connect"));
    menu_.exit->setText(QCoreApplication::translate("ConsoleWindow", "&Exit"));
    menu_.help->setTitle(QCoreApplication::translate("ConsoleWindow", "&Help"));
    menu_.about->setText(QCoreApplication::translate("ConsoleWindow", "&About.."));
    controls_->Retranslate(*places_);
    KeepLessonLineClear();
    // The students' keys carry the class's names after their hints.
    if (seatNames_->Any())
        SetSeatNames(seatNames_->Names(), seatNames_->Style());
}

void ConsoleWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

ConsoleStatusBar& ConsoleWindow::StatusBar() const {
    return *static_cast<ConsoleStatusBar*>(statusBar());
}

void ConsoleWindow::SetStatusText(int panel, const QString& text) {
    if (panel < 0 || panel >= ConsoleStatusBar::PanelCount)
        return;
    StatusBar().Panel(panel)->SetText(text);
}

void ConsoleWindow::SetStatusLine(int panel, std::function<QString()> compose) {
    if (panel < 0 || panel >= ConsoleStatusBar::PanelCount)
        return;
    StatusBar().Panel(panel)->SetComposedText(std::move(compose));
}

QString ConsoleWindow::StatusText(int panel) const {
    if (panel < 0 || panel >= ConsoleStatusBar::PanelCount)
        return {};
    return StatusBar().Panel(panel)->text();
}

// A key's only job: hand its command to the link, with a reply watch. The window changes nothing itself;
// the lamps follow the unit's next frame.
void ConsoleWindow::SendKey(std::string_view command) {
    link_.SendCommand(command, true);
}

void ConsoleWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!std::exchange(shownOnce_, true))
        emit FirstShown();
}

bool ConsoleWindow::event(QEvent* event) {
    // The window's own paint event comes before its children are drawn; the frame is complete, and on
    // its way to the screen, when the event loop next turns.
    if (event->type() == QEvent::Paint && !std::exchange(paintedOnce_, true))
        QTimer::singleShot(0, this, &ConsoleWindow::FirstFramePainted);
    return QMainWindow::event(event);
}

void ConsoleWindow::ApplyStatusFrame(std::string_view text) {
    TStateImage image = image_;
    DecodeStatusFrame(text, image);
    ApplyStateImage(image);
}

void ConsoleWindow::ApplyStateImage(const TStateImage& image) {
    // Every frame is drawn, also one that named no line: the picture always shows the image.
    image_ = image;
    RenderState(image_);
    ShowLinkDown(false);
}

void ConsoleWindow::RenderState(const TStateImage& image) {
    display_->Show(image);
    keys_->ShowLamps(image);
    // The route monitor's pictures and labels are painted, not widgets: its panel says what they show.
    monitor_->Describe();
}

void ConsoleWindow::ShowLinkDown(bool down) {
    if (down == veil_->isVisible())
        return;
    veil_->setVisible(down);
    if (down)
        veil_->raise();
    keys_->SetLampsKnown(!down);
}

bool ConsoleWindow::IsLinkDownShown() const {
    return veil_->isVisible();
}

void ConsoleWindow::SetLinkDownReason(const QString& reason, bool insteadOfAdvice) {
    veil_->SetReason(reason, insteadOfAdvice ? LinkDownVeil::ReasonRole::InsteadOfAdvice
                                             : LinkDownVeil::ReasonRole::BesideAdvice);
}

QString ConsoleWindow::LinkDownReason() const {
    return veil_->Reason();
}

QRect ConsoleWindow::LinkDownTextArea() const {
    if (!veil_->isVisible())
        return {};
    const QRect box = veil_->TextBox();
    return {veil_->mapToGlobal(box.topLeft()), box.size()};
}

void ConsoleWindow::SetSeatNames(const std::array<QString, 24>& names, SeatNameStyle style) {
    seatNames_->Set(names, style);
    monitor_->Describe();
}

const std::array<QString, 24>& ConsoleWindow::SeatNames() const {
    return seatNames_->Names();
}

void ConsoleWindow::SetLessonText(const QString& text, LessonBanner::Tone tone) {
    lessonBanner_->SetText(text, tone);
}

QString ConsoleWindow::LessonText() const {
    return lessonBanner_->Text();
}

QString ConsoleWindow::KeyName(int key) const {
    return keys_->Name(key);
}

QWidget* ConsoleWindow::Control(const QString& name) const {
    return controls_->Control(name);
}

ConsolePicture* ConsoleWindow::Picture(const QString& name) const {
    return controls_->Picture(name);
}

const std::deque<ConsolePicture>& ConsoleWindow::Pictures() const {
    return controls_->Pictures();
}

qreal ConsoleWindow::ConsoleScale() const {
    return places_->Scale();
}

} // namespace sorvan
