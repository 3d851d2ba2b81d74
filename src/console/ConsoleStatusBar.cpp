#include "console/ConsoleStatusBar.h"

#include <QEvent>
#include <QPainter>

namespace sorvan {

namespace {

// Left edges of the panels; the last one reaches the right end of the bar.
constexpr std::array<int, ConsoleStatusBar::PanelCount> Lefts{0, 120, 420};
// The panels keep the rows the bar has always given them: 3 pixels free above, 2 below.
constexpr int Top = 3;
constexpr int Bottom = 2;

} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    // Status texts carry port names and device descriptions from outside: never rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void StatusPanel::SetText(const QString& text) {
    compose_ = nullptr;
    Show(text);
}

void StatusPanel::SetComposedText(Compose compose) {
    compose_ = std::move(compose);
    Show(compose_ ? compose_() : QString());
}

void StatusPanel::Show(const QString& text) {
    if (text == this->text())
        return;
    setText(text);
    UpdateToolTip();
    update();
}

void StatusPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && compose_)
        Show(compose_());
    QLabel::changeEvent(event);
}

QRect StatusPanel::TextRect() const {
    const int margin =
        this->margin() + (indent() > 0 ? indent() : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    return contentsRect().adjusted(margin, 0, -margin, 0);
}

QString StatusPanel::ShownText() const {
    const QFontMetrics metrics = fontMetrics();
    const int width = TextRect().width();
    const QString whole = text();
    const qsizetype arrow = whole.lastIndexOf(QLatin1String(" -> "));
    if (arrow <= 0 || metrics.horizontalAdvance(whole) <= width)
        return metrics.elidedText(whole, Qt::ElideMiddle, width);
    // The event and its arrow stay whole; the port before them gives up its middle.
    const QString event = whole.mid(arrow);
    const int left = width - metrics.horizontalAdvance(event);
    const QString port = metrics.elidedText(whole.left(arrow), Qt::ElideMiddle, left);
    if (left <= 0 || port.isEmpty())
        return metrics.elidedText(whole, Qt::ElideRight, width);
    return port + event;
}

void StatusPanel::UpdateToolTip() {
    setToolTip(ShownText() == text() ? QString() : text());
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateToolTip();
}

void StatusPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(TextRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ShownText());
}

ConsoleStatusBar::ConsoleStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(Height);
    for (int i = 0; i < PanelCount; ++i) {
        auto* panel = new StatusPanel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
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
