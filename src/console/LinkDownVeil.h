// A veil over the console while no unit is connected: the lamps and the route monitor show what the unit
// said last, which may no longer be true, so they are dimmed under one calm line saying why. Clicks go
// through to the keys beneath.
#pragma once

#include <QWidget>

namespace sorvan {

class LinkDownVeil : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of parent, above its other children; hidden until shown.
    explicit LinkDownVeil(QWidget* parent);

    static QString Message();
    // Lines under the message that say why, and what to do (ports that refused to open).
    void SetDetails(const QStringList& details);
    const QStringList& Details() const { return details_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList details_;
};

} // namespace sorvan
