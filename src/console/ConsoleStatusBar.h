// The main window's status bar: three text panels, 120 and 300 pixels wide and the rest of the bar, side by
// side from the left edge. The bar places them itself; the style's item spacing of QStatusBar would move
// them apart.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>

namespace sorvan {

// One panel of the bar: a line of plain text that, where it does not fit, loses its middle to an
// ellipsis (a port's path keeps its start and the event at its end) and is shown whole in a tooltip.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent);
    // The whole text; text() returns it too.
    void SetText(const QString& text);
    // What the panel shows now.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect TextRect() const;
    void UpdateToolTip();
};

class ConsoleStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 3;
    static constexpr int Height = 22;

    explicit ConsoleStatusBar(QWidget* parent);

    // Panel 0, 1 or 2.
    StatusPanel* Panel(int index) const { return panels_[std::size_t(index)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    std::array<StatusPanel*, PanelCount> panels_{};
};

} // namespace sorvan
