#include "console/TProgram.h"

#include "console/ConsoleAccessible.h"
#include "console/ConsoleColours.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsoleLayout.h"
#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"
#include "console/ConsoleScale.h"
#include "console/ConsoleStatusBar.h"
#include "console/KeySpokenNames.h"
#include "console/LessonBanner.h"
#include "console/LinkDownVeil.h"
#include "console/PictureLayer.h"
#include "console/RenderTargets.h"
#include "fonts/EmbeddedFont.h"
#include "linkcontrol/LinkControl.h"
#include "protocol/KeyTable.h"
#include "version/ProgramVersion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <utility>

namespace sorvan {

namespace {

// The client area: the console panel above the status bar.
constexpr int ClientWidth = 675;
constexpr int ClientHeight = 472;
// The least room between a caption and its panel's right edge, in designed pixels: the bevel and air.
constexpr int CaptionMargin = 7;

// The console was laid out for "MS Sans Serif"; the embedded sans-serif face of similar width stands in on
// every PC. Sizes are pixels, never scaled to the screen's dpi.
QFont ConsoleFont(int pixelSize, bool bold) {
    return EmbeddedSansFont(pixelSize, bold);
}

QFont LabelFont(LabelStyle style) {
    return ConsoleFont(style == LabelStyle::SourceNumber ? 16 : 13, true);
}

const QColor& LabelColour(LabelStyle style) {
    switch (style) {
    case LabelStyle::GreyCaption:
        return ConsoleColours::GrayText;
    case LabelStyle::Monitor:
        return ConsoleColours::Blue;
    case LabelStyle::SourceNumber:
    case LabelStyle::Title:
        break;
    }
    return ConsoleColours::WindowText;
}

// Where a designed left/top lands in a parent: inside a panel's border line.
QPoint Origin(const QWidget* parent) {
    if (const auto* panel = qobject_cast<const ConsolePanel*>(parent))
        return panel->ChildOrigin();
    return {};
}

} // namespace

TProgram::TProgram(LinkControl& link, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      link_(link) {
    InstallConsoleAccessibility();
    setObjectName(QStringLiteral("Program"));
    setWindowTitle(QString::fromLatin1(ProgramTitle));
    setFont(ConsoleFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ConsoleColours::BtnFace);
    palette.setColor(QPalette::WindowText, ConsoleColours::WindowText);
    setPalette(palette);

    BuildMenu();
    // The console is drawn in the middle of the central widget, as large as fits with its aspect kept.
    consoleFrame_ = new QWidget(this);
    consoleFrame_->setObjectName(QStringLiteral("ConsoleFrame"));
    consoleFrame_->setMinimumSize(ClientWidth, ClientHeight - ConsoleStatusBar::Height);
    consoleFrame_->installEventFilter(this);
    setCentralWidget(consoleFrame_);
    auto* clientArea = new QWidget(consoleFrame_);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->resize(ClientWidth, ClientHeight - ConsoleStatusBar::Height);
    clientArea_ = clientArea;
    BuildStatusBar();
    BuildControls(clientArea);
    OrderKeysForReading();
    ResolveRenderTargets();
    BuildSeatNameStrips();
    veil_ = new LinkDownVeil(clientArea);
    lessonBanner_ = new LessonBanner(clientArea);
    designedIndex_.emplace(lessonBanner_, designed_.size());
    designed_.emplace_back(lessonBanner_, LessonBanner::DesignedPlace);
    lessonBanner_->setGeometry(LessonBanner::DesignedPlace);
    RetranslateUi();

    // The designed size first; the window may be made larger (or maximised), never smaller.
    resize(sizeHint());
    move(234, 179);
}

bool TProgram::eventFilter(QObject* watched, QEvent* event) {
    if (watched == consoleFrame_ && event->type() == QEvent::Resize)
        ApplyScale();
    return QMainWindow::eventFilter(watched, event);
}

// The whole console at one scale: places and sizes from the designed ones, the labels' fonts, the
// pictures (drawn afresh at their new size) and the panels' lines. Nothing of this runs per frame.
void TProgram::ApplyScale() {
    const qreal scale = std::max<qreal>(1.0, ScaleToFit(consoleFrame_->width(), consoleFrame_->height()));
    const QSize size(ScaleCoordinate(DesignedConsoleWidth, scale),
                     ScaleCoordinate(DesignedConsoleHeight, scale));
    clientArea_->setGeometry(QRect(
        QPoint((consoleFrame_->width() - size.width()) / 2, (consoleFrame_->height() - size.height()) / 2),
        size));
    if (qFuzzyCompare(scale, scale_))
        return;
    scale_ = scale;
    for (const auto& [control, place] : designed_)
        PlaceScaled(control);
    KeepLessonLineClear();
    veil_->SetScale(scale_);
}

void TProgram::KeepLessonLineClear() {
    const QWidget* caption = controls_.value(QStringLiteral("Connect_Monitor"));
    if (!caption)
        return;
    const int captionRight = caption->mapTo(clientArea_, QPoint(caption->width(), 0)).x();
    QRect place = ScaleRect(LessonBanner::DesignedPlace, scale_);
    place.setLeft(std::max(place.left(), captionRight + ScaleCoordinate(CaptionMargin, scale_)));
    lessonBanner_->setGeometry(place);
}

void TProgram::PlaceScaled(QWidget* control) {
    const QRect& place = designed_[designedIndex_.at(control)].second;
    QRect scaled = ScaleRect(place, scale_);
    auto* label = qobject_cast<ConsoleLabel*>(control);
    const QRect was = label ? label->PaintedArea() : control->geometry();
    if (label) {
        label->SetScale(scale_);
        scaled.setSize(label->sizeHint());
    }
    QWidget* parent = control->parentWidget();
    const auto parentPlace = designedIndex_.find(parent);
    const QRect parentRect = parentPlace == designedIndex_.end()
                                 ? QRect()
                                 : ScaleRect(designed_[parentPlace->second].second, scale_);
    scaled.translate(-parentRect.topLeft());
    // A caption longer in another language than the designed one keeps clear of its panel's right
    // border: it moves left as far as it needs.
    if (label && parentRect.isValid()) {
        const int right = parentRect.width() - ScaleCoordinate(CaptionMargin, scale_);
        if (scaled.right() > right)
            scaled.moveRight(std::max(right, scaled.width() - 1));
    }
    control->setGeometry(scaled);
    if (label && label->PaintedWithPanel() && label->IsShown())
        qobject_cast<ConsolePanel*>(parent)->MarkDirty(was.united(label->PaintedArea()));
    if (auto* panel = qobject_cast<ConsolePanel*>(control))
        panel->SetScale(scale_, place.topLeft());
}

// The panels point into the pictures: they go first.
TProgram::~TProgram() {
    delete takeCentralWidget();
}

void TProgram::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    mainMenu_ = bar->addMenu(QString());
    mainMenu_->setObjectName(QStringLiteral("Menu1"));
    connectAction_ = mainMenu_->addAction(QString());
    connectAction_->setObjectName(QStringLiteral("N1"));
    exitAction_ = mainMenu_->addAction(QString());
    exitAction_->setObjectName(QStringLiteral("Zamknij1"));
    helpMenu_ = bar->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("Pomoc"));
    aboutAction_ = helpMenu_->addAction(QString());
    aboutAction_->setObjectName(QStringLiteral("Pomoc2"));
}

// Every text of the window in the language in use; the tables hold the English ones.
void TProgram::RetranslateUi() {
    mainMenu_->setTitle(QCoreApplication::translate("TProgram", "&Menu"));
    connectAction_->setText(QCoreApplication::translate("TProgram", "&Connect"));
    exitAction_->setText(QCoreApplication::translate("TProgram", "&Exit"));
    helpMenu_->setTitle(QCoreApplication::translate("TProgram", "&Help"));
    aboutAction_->setText(QCoreApplication::translate("TProgram", "&About.."));
    for (const ControlRow& row : translatedRows_) {
        const QString text = ShownText(row);
        if (row.kind == ControlKind::Picture) {
            NeedPicture(row.name.c_str())->hint = text;
        } else if (row.kind == ControlKind::Key) {
            static_cast<ConsoleKeyButton*>(Need(row.name.c_str()))->SetHint(text, KeySpokenName(row.name));
        } else if (ConsoleLabel* label = NeedLabel(row.name.c_str())) {
            if (label->text() != text)
                label->SetCaption(text);
            // Placed again in the new language's width (kept clear of its panel's border).
            if (designedIndex_.count(label))
                PlaceScaled(label);
        }
    }
    KeepLessonLineClear();
    // The students' keys carry the class's names after their hints.
    if (std::any_of(seatNames_.begin(), seatNames_.end(),
                    [](const QString& name) { return !name.isEmpty(); }))
        SetSeatNames(seatNames_, seatNameStyle_);
}

void TProgram::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void TProgram::BuildStatusBar() {
    auto* bar = new ConsoleStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar2"));
    for (int i = 0; i < ConsoleStatusBar::PanelCount; ++i)
        statusPanels_[std::size_t(i)] = bar->Panel(i);
    setStatusBar(bar);
}

void TProgram::SetStatusText(int panel, const QString& text) {
    if (panel < 0 || panel >= int(statusPanels_.size()))
        return;
    statusPanels_[std::size_t(panel)]->SetText(text);
}

void TProgram::SetStatusLine(int panel, std::function<QString()> compose) {
    if (panel < 0 || panel >= int(statusPanels_.size()))
        return;
    statusPanels_[std::size_t(panel)]->SetComposedText(std::move(compose));
}

QString TProgram::StatusText(int panel) const {
    if (panel < 0 || panel >= int(statusPanels_.size()))
        return {};
    return statusPanels_[std::size_t(panel)]->text();
}

void TProgram::BuildControls(QWidget* clientArea) {
    controls_.insert(QString::fromLatin1(ClientAreaName), clientArea);
    const std::vector<ControlRow> rows = ConsoleControlRows();
    std::vector<QWidget*> panels;
    for (const ControlRow& row : rows) {
        // Texts with words are shown translated; numbers (students, sources, the monitor's) stay.
        if (std::any_of(row.text.begin(), row.text.end(), [](char c) { return std::isalpha(c); }))
            translatedRows_.push_back(row);
        if (controls_.contains(QString::fromStdString(row.name)) ||
            pictures_.contains(QString::fromStdString(row.name)))
            qFatal("TProgram: %s is in the tables twice", row.name.c_str());
        // A parent comes before its children in the tables.
        QWidget* parent = Need(row.parent.c_str());
        if (row.kind == ControlKind::Picture) {
            AddPicture(row, parent);
            continue;
        }
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromStdString(row.name));
        control->move(Origin(parent) + row.at);
        auto* label = qobject_cast<ConsoleLabel*>(control);
        if (label && InRouteMonitor(parent)) {
            // The route monitor's labels change with nearly every frame: its panels paint them.
            label->PaintWithPanel(row.shown);
            qobject_cast<ConsolePanel*>(parent)->AddPaintedLabel(label);
        } else if (!row.shown) {
            control->hide();
        } else if (auto* panel = qobject_cast<ConsolePanel*>(parent);
                   label && panel && !LiesAboveALayer(label)) {
            // Painted with its panel, as its pictures are: recolouring it costs no paint pass of its own.
            label->PaintWithPanelKeepingWidget();
            panel->AddPaintedLabel(label);
        }
        controls_.insert(control->objectName(), control);
        if (row.kind == ControlKind::Panel) {
            panels.push_back(control);
            panels_.push_back(static_cast<ConsolePanel*>(control));
        }
    }
    // Later rows lie above earlier ones, and panels above the other controls of their parent.
    for (QWidget* panel : panels)
        panel->raise();
    // Each control's designed place in the console, parents first, for drawing the console larger.
    for (const ControlRow& row : rows) {
        if (row.kind == ControlKind::Picture)
            continue;
        QWidget* control = controls_.value(QString::fromStdString(row.name));
        designedIndex_.emplace(control, designed_.size());
        designed_.emplace_back(control, QRect(control->mapTo(clientArea, QPoint()), control->size()));
    }
    for (PicturePlace& place : places_)
        place.painted = place.Top();
}

// Tab and the arrow keys go through the keys in reading order, not in the order they were made.
void TProgram::OrderKeysForReading() {
    const std::vector<std::string> order = KeyReadingOrder();
    int keys = 0;
    for (QWidget* control : std::as_const(controls_))
        keys += qobject_cast<ConsoleKeyButton*>(control) ? 1 : 0;
    if (keys != int(order.size()))
        qFatal("TProgram: the reading order names %zu keys, the window has %d", order.size(), keys);
    QWidget* previous = nullptr;
    for (const std::string& name : order) {
        auto* key = qobject_cast<ConsoleKeyButton*>(Need(name.c_str()));
        if (!key)
            qFatal("TProgram: %s in the reading order is no key", name.c_str());
        if (previous)
            setTabOrder(previous, key);
        previous = key;
    }
}

// A picture is no widget: its panel paints it. Pictures of one panel with the same place share it.
void TProgram::AddPicture(const ControlRow& row, QWidget* parent) {
    auto* panel = qobject_cast<ConsolePanel*>(parent);
    if (!panel)
        qFatal("TProgram: picture %s is not on a panel", row.name.c_str());
    ConsolePicture& picture = pictureStore_.emplace_back();
    picture.name = QString::fromStdString(row.name);
    picture.role = row.picture;
    picture.hint = ShownText(row);
    picture.clickKey = row.key;
    picture.shown = row.shown;
    const QRect rect(Origin(panel) + row.at, PictureSize(row.picture));
    for (ConsolePicture* other : panel->Pictures())
        if (other->Rect() == rect)
            picture.place = other->place;
    if (!picture.place) {
        picture.place = &places_.emplace_back();
        picture.place->rect = rect;
    }
    picture.place->pictures.push_back(&picture);
    if (picture.clickKey != 0 && KeyCommandText(picture.clickKey).empty())
        qFatal("TProgram: picture %s sends key %d, which is no key", row.name.c_str(), picture.clickKey);
    panel->AddPicture(picture);
    pictures_.insert(picture.name, &picture);
}

QWidget* TProgram::CreateControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* panel = new ConsolePanel(row.panel, catalogue_, parent);
        panel->resize(row.size);
        connect(panel, &ConsolePanel::PictureClicked, this,
                [this](int key) { SendKey(KeyCommandText(key)); });
        return panel;
    }
    case ControlKind::Label: {
        auto* label = new ConsoleLabel(parent);
        label->setFont(LabelFont(row.style));
        label->SetTextColour(LabelColour(row.style));
        label->setText(ShownText(row));
        // Sized to its caption.
        label->adjustSize();
        return label;
    }
    case ControlKind::Key: {
        const ConsoleKey* key = FindConsoleKey(row.key);
        if (!key)
            qFatal("TProgram: key %s sends %d, which is not in the key table", row.name.c_str(), row.key);
        auto* button = new ConsoleKeyButton(*key, ShownText(row), row.hintShown, parent);
        button->SetHint(ShownText(row), KeySpokenName(row.name));
        button->resize(row.size);
        connect(button, &QAbstractButton::clicked, this, [this, key] { SendKey(key->command); });
        return button;
    }
    case ControlKind::Picture:
        break;
    }
    return nullptr;
}

// A key's only job: hand its command to the link, with a reply watch. The window changes nothing itself;
// the lamps follow the unit's next frame.
void TProgram::SendKey(std::string_view command) {
    link_.SendCommand(command, true);
}

void TProgram::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!std::exchange(shownOnce_, true))
        emit FirstShown();
}

bool TProgram::event(QEvent* event) {
    // The window's own paint event comes before its children are drawn; the frame is complete, and on
    // its way to the screen, when the event loop next turns.
    if (event->type() == QEvent::Paint && !std::exchange(paintedOnce_, true))
        QTimer::singleShot(0, this, &TProgram::FirstFramePainted);
    return QMainWindow::event(event);
}

void TProgram::ApplyStatusFrame(std::string_view text) {
    TStateImage image = image_;
    DecodeStatusFrame(text, image);
    ApplyStateImage(image);
}

void TProgram::ApplyStateImage(const TStateImage& image) {
    // Every frame is drawn, also one that named no line: the picture always shows the image.
    image_ = image;
    RenderState(image_);
    ShowLinkDown(false);
}

void TProgram::ShowLinkDown(bool down) {
    if (down == veil_->isVisible())
        return;
    veil_->setVisible(down);
    if (down)
        veil_->raise();
    // The veil says the lamps may not be current: assistive tools are not told they are on.
    for (QWidget* control : std::as_const(controls_))
        if (auto* key = qobject_cast<ConsoleKeyButton*>(control))
            key->SetLampKnown(!down);
}

bool TProgram::IsLinkDownShown() const {
    return veil_->isVisible();
}

void TProgram::SetLinkDownReason(const QString& reason, bool insteadOfAdvice) {
    veil_->SetReason(reason, insteadOfAdvice ? LinkDownVeil::ReasonRole::InsteadOfAdvice
                                             : LinkDownVeil::ReasonRole::BesideAdvice);
}

QString TProgram::LinkDownReason() const {
    return veil_->Reason();
}

QRect TProgram::LinkDownTextArea() const {
    if (!veil_->isVisible())
        return {};
    const QRect box = veil_->TextBox();
    return {veil_->mapToGlobal(box.topLeft()), box.size()};
}

// A panel paints its labels below its picture layers; a label the tables put above a layer paints itself.
bool TProgram::LiesAboveALayer(const ConsoleLabel* label) {
    const QObjectList& siblings = label->parentWidget()->children();
    for (const QObject* sibling : siblings) {
        if (sibling == label)
            return false;
        if (const auto* layer = qobject_cast<const PictureLayer*>(sibling);
            layer && layer->geometry().intersects(label->geometry()))
            return true;
    }
    return false;
}

bool TProgram::InRouteMonitor(const QWidget* control) const {
    const QWidget* monitor = controls_.value(QStringLiteral("Panel7"));
    return monitor && (control == monitor || monitor->isAncestorOf(control));
}

QWidget* TProgram::Need(const char* name) const {
    QWidget* control = controls_.value(QString::fromLatin1(name));
    // The tables and the renderers name the same controls; a mismatch is a build fault, found at start.
    if (!control)
        qFatal("TProgram: no control named %s", name);
    return control;
}

ConsoleLabel* TProgram::NeedLabel(const char* name) const {
    auto* label = qobject_cast<ConsoleLabel*>(Need(name));
    if (!label)
        qFatal("TProgram: %s is not a label", name);
    return label;
}

ConsolePicture* TProgram::NeedPicture(const char* name) const {
    ConsolePicture* picture = pictures_.value(QString::fromLatin1(name));
    if (!picture)
        qFatal("TProgram: no picture named %s", name);
    return picture;
}

// A frame hides every route monitor indicator and then shows those that stay, and an indicator shown by
// one frame is mostly shown by the next. Showing and hiding a widget costs events and repaints, so the
// frame's wishes are collected and only the controls whose end state differs are touched.
void TProgram::SetVisibility(QWidget* control, bool shown) {
    if (!collecting_) {
        control->setVisible(shown);
        return;
    }
    const auto [entry, added] = wanted_.try_emplace(control, shown);
    if (added)
        wantedOrder_.push_back(control);
    else
        entry->second = shown;
}

void TProgram::CommitVisibility() {
    for (QWidget* control : wantedOrder_) {
        const bool shown = wanted_[control];
        if (auto* label = qobject_cast<ConsoleLabel*>(control); label && label->PaintedWithPanel())
            label->setVisible(shown); // only marks its place when it changes
        else if (control->isHidden() == shown)
            control->setVisible(shown);
    }
    wanted_.clear();
    wantedOrder_.clear();
}

// A picture's visibility is a flag; only its place is marked for painting, and only when the picture drawn
// there changes.
void TProgram::SetPictureShown(ConsolePicture* picture, bool shown) {
    if (picture->shown == shown)
        return;
    picture->shown = shown;
    PicturePlace* place = picture->place;
    if (!std::exchange(place->changed, true))
        changedPlaces_.push_back(place);
    if (!collecting_)
        CommitPictures();
}

void TProgram::CommitPictures() {
    for (PicturePlace* place : changedPlaces_) {
        place->changed = false;
        const ConsolePicture* top = place->Top();
        if (top == place->painted)
            continue;
        place->painted = top;
        ConsolePanel& panel = *place->pictures.front()->panel;
        panel.MarkDirty(panel.ToWidget(place->rect));
    }
    changedPlaces_.clear();
}

void TProgram::ShowOneOf(ConsolePicture* onPicture, ConsolePicture* offPicture, int active) {
    if (active != 0) {
        SetPictureShown(onPicture, true);
        SetPictureShown(offPicture, false);
    } else {
        SetPictureShown(onPicture, false);
        SetPictureShown(offPicture, true);
    }
}

void TProgram::SetLabelActive(ConsoleLabel* label, int active) {
    label->SetTextColour(active != 0 ? ConsoleColours::Navy : ConsoleColours::InactiveCaptionText);
}

void TProgram::SetShown(ConsolePicture* picture, int shown) {
    SetPictureShown(picture, shown != 0);
}

void TProgram::SetShown(QWidget* control, int shown) {
    SetVisibility(control, shown != 0);
}

void TProgram::ShowNumberLabel(ConsoleLabel* label, int number, int shown) {
    if (shown == 0) {
        SetVisibility(label, false);
        return;
    }
    SetVisibility(label, true);
    if (number != 0)
        SetNumber(label, number);
}

TProgram::NumberWish& TProgram::WishFor(ConsoleLabel* label) {
    for (NumberWish& wish : numberWishes_)
        if (wish.label == label)
            return wish;
    return numberWishes_.emplace_back(NumberWish{label, 0, -1});
}

void TProgram::SetNumber(ConsoleLabel* label, int number) {
    if (collecting_) {
        WishFor(label).number = number;
        return;
    }
    const QString caption = QString::number(number);
    if (label->text() != caption)
        label->SetCaption(caption);
}

void TProgram::MoveLabelLeft(ConsoleLabel* label, int left) {
    if (collecting_)
        WishFor(label).left = left;
    else
        SetLabelLeft(label, left);
}

void TProgram::CommitNumbers() {
    for (const NumberWish& wish : numberWishes_) {
        if (wish.left >= 0)
            SetLabelLeft(wish.label, wish.left);
        if (wish.number != 0)
            SetNumber(wish.label, wish.number);
    }
    numberWishes_.clear();
}

void TProgram::SetLabelLeft(ConsoleLabel* label, int left) {
    QRect& place = designed_[designedIndex_.at(label)].second;
    const QWidget* parent = label->parentWidget();
    const int designedLeft =
        designed_[designedIndex_.at(const_cast<QWidget*>(parent))].second.left() + Origin(parent).x() + left;
    if (place.left() == designedLeft)
        return;
    place.moveLeft(designedLeft);
    if (scale_ == 1.0)
        label->MoveTo({Origin(parent).x() + left, label->y()});
    else
        PlaceScaled(label);
}

} // namespace sorvan
