// The class's names under one pair panel: a light band along the panel's lower edge, the odd student's
// name under the left seat and the even student's under the right one, each in the longest of its forms
// that fits (SeatNameForms), cut short with "…" when none does, and whole in the band's tooltip. Nothing of
// it changes with a frame: the names are laid out when the class or the console's size changes, and the band
// is painted only when it is uncovered.
#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>
#include <array>

namespace sorvan {

class SeatNameStrip : public QWidget {
    Q_OBJECT
public:
    // Its place below a pair panel of the designed console: across the panel's empty lower edge and the
    // gap to the next row, clear of the keys, the pictures and the numbers.
    static constexpr int DesignedTop = 44; // from the pair panel's top
    static constexpr int DesignedHeight = 12;
    // The names' font at the designed size; it grows more slowly than the console (see NamePixelSize).
    static constexpr int DesignedPixelSize = 9;

    explicit SeatNameStrip(QWidget* parent);

    // The two seats' names as forms, longest first (empty: no name), and the texts their tooltips show in
    // full ("Student 5, Anna Kowalska").
    void SetNames(const QStringList& odd, const QStringList& even, const QString& oddTip,
                  const QString& evenTip);
    bool HasNames() const { return !names_[0].isEmpty() || !names_[1].isEmpty(); }
    // What each half shows now, after cutting it to fit.
    QString ShownName(int half) const { return shown_[std::size_t(half)].text(); }
    // The tooltip at a point of the band: the whole name of the seat above it, or empty.
    QString ToolTipAt(QPoint point) const;

    // The names' pixel size at a console scale: the band grows with the console, the letters by its
    // square root, so a larger console shows more of each name and the letters still grow.
    static int NamePixelSize(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Layout();
    qreal Scale() const;
    int Line() const;
    QRect Half(int half) const;

    std::array<QStringList, 2> names_;
    std::array<QString, 2> tips_;
    std::array<QStaticText, 2> shown_;
};

} // namespace sorvan
