#include "console/ConsoleKeyButton.h"

#include "console/Bevel.h"
#include "console/ConsoleColours.h"
#include "protocol/KeyTable.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVariant>
#include <algorithm>

namespace sorvan {

namespace {

// Set on the window once the keyboard has been used on its keys. Until then the key that holds the focus
// (the first one, given it when the window becomes active) carries no mark, so the console keeps its
// designed look for a teacher at the mouse; the first Tab, arrow, Space or Enter shows the mark where the
// focus is and does nothing else, so no key is ever pressed unseen.
constexpr const char* KeyboardInUse = "sorvanKeyboardInUse";

bool IsNavigationOrPress(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

ConsoleKeyButton::ConsoleKeyButton(const ConsoleKey& key, const QString& hint, bool hintShown,
                                   QWidget* parent)
    : QAbstractButton(parent), key_(key), hintShown_(hintShown) {
    // The keyboard reaches it; a mouse click leaves the focus where it was, as with the unit's own keys.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_NoSystemBackground);
    SetHint(hint);
}

void ConsoleKeyButton::SetHint(const QString& hint, const QString& spoken) {
    hint_ = hint;
    setAccessibleName(spoken.isEmpty() ? hint_ : spoken);
    if (hintShown_)
        setToolTip(hint_);
}

void ConsoleKeyButton::SetLampOn(bool on) {
    if (on == lampOn_)
        return;
    lampOn_ = on;
    if (lampKnown_)
        TellCheckedChanged();
}

void ConsoleKeyButton::SetLampKnown(bool known) {
    if (known == lampKnown_)
        return;
    lampKnown_ = known;
    if (lampOn_)
        TellCheckedChanged();
}

void ConsoleKeyButton::TellCheckedChanged() {
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

// A key as assistive tools see it: a button named by its spoken name, checkable, checked while its lamp is
// lit and known to be current, and pressed by its press action as by a click. Its description is only
// what is set as one: Qt would otherwise read the tooltip, which repeats the name in other words.
class KeyAccessible : public QAccessibleWidget {
public:
    explicit KeyAccessible(ConsoleKeyButton* key) : QAccessibleWidget(key, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Key()->LampOn() && Key()->LampKnown();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && Key()->isEnabled())
            Key()->animateClick();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ConsoleKeyButton* Key() const { return static_cast<ConsoleKeyButton*>(widget()); }
};

QAccessibleInterface* KeyFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ConsoleKeyButton::staticMetaObject.className()))
        if (auto* key = qobject_cast<ConsoleKeyButton*>(object))
            return new KeyAccessible(key);
    return nullptr;
}

} // namespace

void InstallKeyAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(KeyFactory);
        return true;
    }();
    (void)installed;
}

bool ConsoleKeyButton::FocusMarkShown() const {
    return hasFocus() && window()->property(KeyboardInUse).toBool();
}

bool ConsoleKeyButton::event(QEvent* event) {
    // The edge follows the mouse: repaint when it comes and goes.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    // Tab never reaches keyPressEvent: the widget moves the focus first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsNavigationOrPress(key->key()) && !window()->property(KeyboardInUse).toBool()) {
            window()->setProperty(KeyboardInUse, true);
            update();
            key->accept();
            return true;
        }
    }
    return QAbstractButton::event(event);
}

// Space is the button's own; Enter presses as Space does; the arrows move through the keys in the same
// reading order as Tab.
void ConsoleKeyButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            animateClick();
        event->accept();
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        event->accept();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void ConsoleKeyButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        window()->setProperty(KeyboardInUse, true);
    update();
}

void ConsoleKeyButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

void ConsoleKeyButton::paintEvent(QPaintEvent*) {
    const bool sunken = isDown();
    const bool marked = FocusMarkShown();
    if (!sunken && !underMouse() && !marked)
        return; // flat: only the picture below shows
    QPainter painter(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (sunken || underMouse())
        DrawBevelEdge(painter, r, sunken ? ConsoleColours::BtnShadow : ConsoleColours::BtnHighlight,
                      sunken ? ConsoleColours::BtnHighlight : ConsoleColours::BtnShadow);
    if (marked) {
        // A dashed ring of two colours inside the edge: seen on grey, teal and coloured artwork alike.
        const int w = std::max(3, qRound(qMin(width(), height()) / 12.0));
        const QRectF ring = QRectF(rect()).adjusted(1 + w / 2.0, 1 + w / 2.0, -1 - w / 2.0, -1 - w / 2.0);
        QPen light(ConsoleColours::FocusLight, w);
        light.setJoinStyle(Qt::MiterJoin);
        painter.setPen(light);
        painter.drawRect(ring);
        QPen dark(ConsoleColours::FocusDark, w, Qt::DashLine);
        dark.setJoinStyle(Qt::MiterJoin);
        painter.setPen(dark);
        painter.drawRect(ring);
    }
}

} // namespace sorvan
