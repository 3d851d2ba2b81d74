#include "console/TProgram.h"

#include "console/ConsoleColours.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsoleLayout.h"
#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"
#include "console/LinkDownVeil.h"
#include "console/RenderTargets.h"
#include "link/LinkControl.h"
#include "protocol/KeyTable.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <utility>

namespace sorvan {

namespace {

// The client area: the console panel above a 22-pixel status bar.
constexpr int ClientWidth = 675;
constexpr int ClientHeight = 472;
constexpr int StatusBarHeight = 22;

// The console was laid out for "MS Sans Serif"; where it is missing a sans-serif face of similar width
// stands in. Sizes are pixels, never scaled to the screen's dpi.
QFont ConsoleFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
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
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      link_(link) {
    setObjectName(QStringLiteral("Program"));
    setWindowTitle(QStringLiteral("Sorvan 1.3"));
    setFont(ConsoleFont(11, false));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ConsoleColours::BtnFace);
    palette.setColor(QPalette::WindowText, ConsoleColours::WindowText);
    setPalette(palette);

    BuildMenu();
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    clientArea->setFixedSize(ClientWidth, ClientHeight - StatusBarHeight);
    setCentralWidget(clientArea);
    BuildStatusBar();
    BuildControls(clientArea);
    ResolveRenderTargets();
    veil_ = new LinkDownVeil(clientArea);

    // Fixed size: the client area and status bar decide it, the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(234, 179);
}

TProgram::~TProgram() = default;

void TProgram::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = bar->addMenu(QStringLiteral("&Menu"));
    menu->setObjectName(QStringLiteral("Menu1"));
    connectAction_ = menu->addAction(QStringLiteral("&Connect"));
    connectAction_->setObjectName(QStringLiteral("N1"));
    exitAction_ = menu->addAction(QStringLiteral("&Exit"));
    exitAction_->setObjectName(QStringLiteral("Zamknij1"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Pomoc"));
    aboutAction_ = help->addAction(QStringLiteral("&About.."));
    aboutAction_->setObjectName(QStringLiteral("Pomoc2"));
}

void TProgram::BuildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar2"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(StatusBarHeight);
    const std::array<int, 3> widths{120, 300, 0}; // the last panel takes the rest
    for (std::size_t i = 0; i < statusPanels_.size(); ++i) {
        auto* panel = new QLabel(bar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Status texts carry port names and device descriptions from outside: never rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setWordWrap(false);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        if (widths[i] > 0) {
            panel->setFixedWidth(widths[i]);
            bar->addWidget(panel);
        } else {
            // A long text is cut at the edge; it must not widen the window.
            panel->setMinimumWidth(0);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            bar->addWidget(panel, 1);
        }
        statusPanels_[i] = panel;
    }
    setStatusBar(bar);
}

void TProgram::SetStatusText(int panel, const QString& text) {
    if (panel < 0 || panel >= int(statusPanels_.size()))
        return;
    statusPanels_[std::size_t(panel)]->setText(text);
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
        // A parent comes before its children in the tables.
        QWidget* parent = Need(row.parent.c_str());
        QWidget* control = CreateControl(row, parent);
        control->setObjectName(QString::fromStdString(row.name));
        control->move(Origin(parent) + row.place.topLeft());
        if (!row.shown)
            control->hide();
        controls_.insert(control->objectName(), control);
        if (row.kind == ControlKind::Panel)
            panels.push_back(control);
    }
    // Later rows lie above earlier ones, and panels above the other controls of their parent.
    for (QWidget* panel : panels)
        panel->raise();
}

QWidget* TProgram::CreateControl(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* panel = new ConsolePanel(row.panel, parent);
        panel->resize(row.place.size());
        return panel;
    }
    case ControlKind::Picture: {
        auto* picture = new ConsolePicture(row.picture, catalogue_, parent);
        // Drawn at the drawing's natural size.
        picture->resize(PictureSize(row.picture));
        if (!row.text.empty())
            picture->setToolTip(QString::fromStdString(row.text));
        if (!row.clickKey.empty()) {
            const ConsoleKey* key = FindConsoleKey(std::string_view(row.clickKey));
            if (!key)
                qFatal("TProgram: no key %s", row.clickKey.c_str());
            picture->SetClickable(true);
            connect(picture, &ConsolePicture::clicked, this, [this, key] { SendKey(key->command); });
        }
        return picture;
    }
    case ControlKind::Label: {
        auto* label = new ConsoleLabel(parent);
        label->setFont(LabelFont(row.style));
        label->SetTextColour(LabelColour(row.style));
        label->setText(QString::fromStdString(row.text));
        // Sized to its caption.
        label->adjustSize();
        return label;
    }
    case ControlKind::Key: {
        const ConsoleKey* key = FindConsoleKey(std::string_view(row.name));
        if (!key)
            qFatal("TProgram: key %s is not in the key table", row.name.c_str());
        auto* button = new ConsoleKeyButton(*key, row.hintShown, parent);
        button->resize(row.place.size());
        connect(button, &QAbstractButton::clicked, this, [this, key] { SendKey(key->command); });
        return button;
    }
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

void TProgram::ApplyStatusFrame(std::string_view text) {
    // Every frame is drawn, also one that named no line: the picture always shows the image.
    DecodeStatusFrame(text, image_);
    RenderState(image_);
    ShowLinkDown(false);
}

void TProgram::ShowLinkDown(bool down) {
    if (down == veil_->isVisible())
        return;
    veil_->setVisible(down);
    if (down)
        veil_->raise();
}

bool TProgram::IsLinkDownShown() const {
    return veil_->isVisible();
}

void TProgram::SetLinkDownDetails(const QStringList& details) {
    veil_->SetDetails(details);
}

QStringList TProgram::LinkDownDetails() const {
    return veil_->Details();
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
        if (control->isHidden() == shown)
            control->setVisible(shown);
    }
    wanted_.clear();
    wantedOrder_.clear();
}

void TProgram::ShowOneOf(QWidget* onPicture, QWidget* offPicture, int active) {
    if (active != 0) {
        SetVisibility(onPicture, true);
        SetVisibility(offPicture, false);
    } else {
        SetVisibility(onPicture, false);
        SetVisibility(offPicture, true);
    }
}

void TProgram::SetLabelActive(ConsoleLabel* label, int active) {
    label->SetTextColour(active != 0 ? ConsoleColours::Navy : ConsoleColours::InactiveCaptionText);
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
    if (number != 0) {
        const QString caption = QString::number(number);
        if (label->text() != caption) {
            label->setText(caption);
            label->adjustSize();
        }
    }
}

void TProgram::SetLabelLeft(ConsoleLabel* label, int left) {
    const int x = Origin(label->parentWidget()).x() + left;
    if (label->x() != x)
        label->move(x, label->y());
}

} // namespace sorvan
