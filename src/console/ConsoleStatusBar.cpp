#include "console/ConsoleStatusBar.h"

#include <QLabel>

namespace sorvan {

namespace {

// Left edges of the panels; the last one reaches the right end of the bar.
constexpr std::array<int, ConsoleStatusBar::PanelCount> Lefts{0, 120, 420};
// The panels keep the rows the bar has always given them: 3 pixels free above, 2 below.
constexpr int Top = 3;
constexpr int Bottom = 2;

} // namespace

ConsoleStatusBar::ConsoleStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(Height);
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // Status texts carry port names and device descriptions from outside: never rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setWordWrap(false);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // A long text is cut at the panel's edge; it never widens the bar or the window.
        panel->setMinimumWidth(0);
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        panels_[std::size_t(i)] = panel;
    }
    PlacePanels();
}

void ConsoleStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    PlacePanels();
}

void ConsoleStatusBar::PlacePanels() {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const int right = i + 1 < Lefts.size() ? Lefts[i + 1] : width();
        panels_[i]->setGeometry(Lefts[i], Top, right - Lefts[i], height() - Top - Bottom);
    }
}

} // namespace sorvan
