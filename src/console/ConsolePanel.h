// A panel of the console: a coloured rectangle with an optional border line and bevels. Children are
// placed relative to the inside of the border.
#pragma once

#include <QColor>
#include <QWidget>

namespace sorvan {

enum class PanelBorder { None, Flat, Sunken };

struct PanelLook {
    QColor background;
    int outerBevel = 1; // width of the raised outer bevel; 0 for none
    PanelBorder border = PanelBorder::None;
};

class ConsolePanel : public QWidget {
    Q_OBJECT
public:
    ConsolePanel(const PanelLook& look, QWidget* parent);

    // Where a child's designed left/top lands: inside the border line.
    QPoint ChildOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelLook look_;
};

int BorderWidth(PanelBorder border);

} // namespace sorvan
