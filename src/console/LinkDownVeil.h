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

    // Where a reason stands to the advice to switch the unit on and check its cable.
    enum class ReasonRole {
        BesideAdvice,    // the unit or its cable may be the cause: the advice first, then the reason
        InsteadOfAdvice, // the account or another program is the cause: the cable is beside the point
    };

    static QString Message();
    static QString Advice();
    // Why the remembered port failed, in one sentence; empty when nothing is known beyond the silence.
    void SetReason(const QString& reason, ReasonRole role = ReasonRole::BesideAdvice);
    const QString& Reason() const { return reason_; }
    // The advice as shown: empty while a reason stands instead of it.
    QString ShownAdvice() const;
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
    ReasonRole role_ = ReasonRole::BesideAdvice;
    qreal scale_ = 1.0;
};

} // namespace sorvan
