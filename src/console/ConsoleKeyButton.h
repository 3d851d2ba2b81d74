// A console key: a flat, transparent button without caption, laid over its picture. It shows a raised
// edge while the mouse rests on it and a sunken edge while pressed, and never takes the keyboard focus.
#pragma once

#include <QAbstractButton>

namespace sorvan {

struct ConsoleKey;

class ConsoleKeyButton : public QAbstractButton {
    Q_OBJECT
public:
    // hintShown: whether resting the mouse on the key shows its hint as a tooltip. The hint is also the
    // key's accessible name, shown or not.
    ConsoleKeyButton(const ConsoleKey& key, const QString& hint, bool hintShown, QWidget* parent);

    const ConsoleKey& Key() const { return key_; }
    const QString& Hint() const { return hint_; }
    // A new hint (another language): accessible name and tooltip follow.
    void SetHint(const QString& hint);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    const ConsoleKey& key_;
    QString hint_;
    bool hintShown_;
};

} // namespace sorvan
