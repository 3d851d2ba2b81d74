#include "console/ConsolePanel.h"

#include "console/Bevel.h"
#include "console/ConsoleColours.h"

#include <QPainter>

namespace sorvan {

int BorderWidth(PanelBorder border) {
    switch (border) {
    case PanelBorder::None:
        return 0;
    case PanelBorder::Flat:
        return 1;
    case PanelBorder::Sunken:
        return 2;
    }
    return 0;
}

ConsolePanel::ConsolePanel(const PanelLook& look, QWidget* parent) : QWidget(parent), look_(look) {
    // Opaque: the panel paints all of itself, so nothing below it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint ConsolePanel::ChildOrigin() const {
    const int b = BorderWidth(look_.border);
    return {b, b};
}

void ConsolePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.background);
    QRect r = rect().adjusted(0, 0, -1, -1);
    switch (look_.border) {
    case PanelBorder::None:
        break;
    case PanelBorder::Flat:
        painter.setPen(ConsoleColours::WindowFrame);
        painter.drawRect(r);
        r.adjust(1, 1, -1, -1);
        break;
    case PanelBorder::Sunken:
        DrawBevelEdge(painter, r, ConsoleColours::BtnShadow, ConsoleColours::BtnHighlight);
        r.adjust(1, 1, -1, -1);
        DrawBevelEdge(painter, r, ConsoleColours::WindowFrame, ConsoleColours::BtnFace);
        r.adjust(1, 1, -1, -1);
        break;
    }
    for (int i = 0; i < look_.outerBevel; ++i) {
        DrawBevelEdge(painter, r, ConsoleColours::BtnHighlight, ConsoleColours::BtnShadow);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace sorvan
