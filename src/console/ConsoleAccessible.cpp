#include "console/ConsoleAccessible.h"

#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/ConsoleStatusBar.h"
#include "console/LinkDownVeil.h"
#include "console/PictureLayer.h"
#include "console/SeatNameStrip.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace sorvan {

namespace {

// One sentence of what a panel shows (SpokenLines): a static text of the panel, over the whole panel.
class LineAccessible : public QAccessibleInterface {
public:
    LineAccessible(ConsolePanel* panel, int index) : panel_(panel), index_(index) {}

    bool isValid() const override { return panel_ && index_ < panel_->SpokenLines().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? panel_->SpokenLines().at(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return panel_ ? QRect(panel_->mapToGlobal(QPoint()), panel_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !isValid() || !panel_->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<ConsolePanel> panel_;
    int index_;
};

// A panel: its child widgets that assistive tools should hear, then its spoken lines. The pictures are
// not listed: the keys' states and the route monitor's sentences say what they show, and the many
// pictures kept hidden in each place would be noise.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(ConsolePanel* panel) : QAccessibleWidget(panel) {}
    ~PanelAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(Lines().size()); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return LineChild(index - widgets);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
                return i < std::size_t(Lines().size()) ? QAccessibleWidget::childCount() + int(i) : -1;
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    const QStringList& Lines() const { return static_cast<ConsolePanel*>(widget())->SpokenLines(); }
    QAccessibleInterface* LineChild(int i) const {
        if (i < 0 || i >= Lines().size())
            return nullptr;
        if (ids_.size() <= std::size_t(i))
            ids_.resize(std::size_t(i) + 1, 0);
        if (ids_[std::size_t(i)] == 0)
            ids_[std::size_t(i)] = QAccessible::registerAccessibleInterface(
                new LineAccessible(static_cast<ConsolePanel*>(widget()), i));
        return QAccessible::accessibleInterface(ids_[std::size_t(i)]);
    }

    mutable std::vector<QAccessible::Id> ids_; // made when first asked for, then owned by the registry
};

// A caption of the console. A caption that is only a number (the students' and the tapes' numbers above
// their keys) is not told: the key under it says it already, with what it is.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(ConsoleLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Label()->accessibleName().isEmpty() ? Label()->text() : Label()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        bool number = false;
        Label()->text().toInt(&number);
        state.invisible = state.invisible || number || !Label()->IsShown();
        return state;
    }

private:
    ConsoleLabel* Label() const { return static_cast<ConsoleLabel*>(widget()); }
};

// A widget that only paints for its panel (a layer of pictures above a key), or shows what a key says
// already (the names under the seats): nothing to hear.
class UnheardAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A panel of the status bar: heard while it says something; an empty one is nothing to stop on.
class StatusPanelAccessible : public QAccessibleWidget {
public:
    explicit StatusPanelAccessible(StatusPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<StatusPanel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || static_cast<StatusPanel*>(widget())->text().isEmpty();
        return state;
    }
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(StatusPanel::staticMetaObject.className()))
        if (auto* panel = qobject_cast<StatusPanel*>(object))
            return new StatusPanelAccessible(panel);
    if (className == QLatin1String(PictureLayer::staticMetaObject.className()) ||
        className == QLatin1String(SeatNameStrip::staticMetaObject.className()))
        if (auto* widget = qobject_cast<QWidget*>(object))
            return new UnheardAccessible(widget);
    if (className == QLatin1String(ConsoleLabel::staticMetaObject.className()))
        if (auto* label = qobject_cast<ConsoleLabel*>(object))
            return new CaptionAccessible(label);
    if (className == QLatin1String(ConsolePanel::staticMetaObject.className()))
        if (auto* panel = qobject_cast<ConsolePanel*>(object))
            return new PanelAccessible(panel);
    // The veil is an alert: a screen reader reads it out when it appears, and its name (the message) and
    // description (what to do, and why) when they change.
    if (className == QLatin1String(LinkDownVeil::staticMetaObject.className()))
        if (auto* veil = qobject_cast<LinkDownVeil*>(object))
            return new QAccessibleWidget(veil, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

void InstallConsoleAccessibility() {
    InstallKeyAccessibility();
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

} // namespace sorvan
