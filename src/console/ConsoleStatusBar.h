// The main window's status bar: three text panels, 120 and 300 pixels wide and the rest of the bar, side by
// side from the left edge. The bar places them itself; the style's item spacing of QStatusBar would move
// them apart.
#pragma once

#include <QStatusBar>
#include <array>

class QLabel;

namespace sorvan {

class ConsoleStatusBar : public QStatusBar {
    Q_OBJECT
public:
    static constexpr int PanelCount = 3;
    static constexpr int Height = 22;

    explicit ConsoleStatusBar(QWidget* parent);

    // Panel 0, 1 or 2.
    QLabel* Panel(int index) const { return panels_[std::size_t(index)]; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlacePanels();

    std::array<QLabel*, PanelCount> panels_{};
};

} // namespace sorvan
