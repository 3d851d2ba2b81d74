// A veil over the console while no unit is connected: the lamps and the route monitor show what the unit
// said last, which may no longer be true, so they are dimmed under one calm line, what to do, and why
// the port the console works on failed, when that is known. Clicks go through to the keys beneath. The
// same texts are the veil's accessible name and description, so a screen reader announces them.
#pragma once

#include <QWidget>

namespace sorvan {

class LinkDownVeil : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of parent, above its other children, and follows its size; hidden until shown.
    explicit LinkDownVeil(QWidget* parent);

    static QString Message();
    static QString Advice();
    // Why the remembered port failed, in one sentence; empty when nothing is known beyond the silence.
    void SetReason(const QString& reason);
    const QString& Reason() const { return reason_; }
    // Where the texts stand, in the veil's coordinates: what a dialog must not cover.
    QRect TextBox() const;
    // The console's scale: the texts grow with it.
    void SetScale(qreal scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Layout {
        QRect box, title, advice, reason;
    };
    Layout Arrange() const;
    QFont TitleFont() const;
    QFont TextFont(bool bold) const;
    void UpdateAccessibleText();

    QString reason_;
    qreal scale_ = 1.0;
};

} // namespace sorvan
