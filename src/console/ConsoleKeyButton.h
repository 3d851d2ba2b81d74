// A console key: a flat, transparent button without caption, laid over its picture. It shows a raised
// edge while the mouse rests on it and a sunken edge while pressed. Tab and the arrow keys reach it, Space
// and Enter press it; a mark around it shows where the keyboard is once the keyboard is in use. Assistive
// tools see a checkable button whose checked state is its lamp, which only the unit's frames set: pressing
// it never changes that state by itself. The lamp is kept apart from QAbstractButton's own checked state,
// whose every change would repaint the key: a frame changes dozens of lamps.
#pragma once

#include <QAbstractButton>

namespace sorvan {

struct ConsoleKey;

class ConsoleKeyButton : public QAbstractButton {
    Q_OBJECT
public:
    // hintShown: whether resting the mouse on the key shows its hint as a tooltip. The hint is also the
    // key's accessible name, shown or not, unless the key has a spoken name.
    ConsoleKeyButton(const ConsoleKey& key, const QString& hint, bool hintShown, QWidget* parent);

    const ConsoleKey& Key() const { return key_; }
    const QString& Hint() const { return hint_; }
    // A new hint and spoken name (another language): accessible name and tooltip follow. spoken: what a
    // screen reader calls the key (KeySpokenName); empty: its hint.
    void SetHint(const QString& hint, const QString& spoken = {});
    // Whether the focus mark is drawn now.
    bool FocusMarkShown() const;
    // The key's lamp, as the last frame showed it; a change is told to assistive tools.
    void SetLampOn(bool on);
    bool LampOn() const { return lampOn_; }
    // Whether the lamps show the unit's state (not while the link is down): a lamp not known to be
    // current is not told to assistive tools as on.
    void SetLampKnown(bool known);
    bool LampKnown() const { return lampKnown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TellCheckedChanged();

    const ConsoleKey& key_;
    QString hint_;
    bool hintShown_;
    bool lampOn_ = false;
    bool lampKnown_ = true;
};

// Lets the keys answer assistive tools as checkable buttons. Safe to call more than once.
void InstallKeyAccessibility();

} // namespace sorvan
