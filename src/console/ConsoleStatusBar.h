// The main window's status bar: three text panels, 120 and 300 pixels wide and the rest of the bar, side by
// side from the left edge. The bar places them itself; the style's item spacing of QStatusBar would move
// them apart.
#pragma once

#include <QLabel>
#include <QStatusBar>
#include <array>
#include <functional>

namespace sorvan {

// One panel of the bar: a line of plain text that, where it does not fit, loses its middle to an
// ellipsis and is shown whole in a tooltip. A line "port -> event" keeps " -> event" whole and cuts the
// middle of the port's path, whose end tells adapters apart.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    // Makes the line in the language of the moment.
    using Compose = std::function<QString()>;

    explicit StatusPanel(QWidget* parent);
    // The whole text; text() returns it too. It stays as it is when the language changes.
    void SetText(const QString& text);
    // A line made again whenever the language changes.
    void SetComposedText(Compose compose);
    // What the panel shows now.
    QString ShownText() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Show(const QString& text);
    QRect TextRect() const;
    void UpdateToolTip();

    Compose compose_;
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
