#include "console/ConsoleAccessible.h"

#include "console/ConsoleKeyButton.h"
#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"
#include "console/LinkDownVeil.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace sorvan {

namespace {

class PictureAccessible : public QAccessibleInterface {
public:
    PictureAccessible(ConsolePanel* panel, const ConsolePicture* picture)
        : panel_(panel), picture_(picture) {}

    bool isValid() const override { return !panel_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return panel_ ? panel_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(panel_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && panel_ ? picture_->hint : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!panel_)
            return {};
        const QRect r = panel_->ToWidget(picture_->Rect());
        return {panel_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !panel_ || !panel_->isVisible() || !picture_->Drawn();
        return state;
    }

private:
    QPointer<ConsolePanel> panel_;
    const ConsolePicture* picture_; // the window's pictures outlive its panels
};

// A panel: its child widgets, then its pictures that carry a hint.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(ConsolePanel* panel) : QAccessibleWidget(panel) {
        for (const ConsolePicture* picture : panel->Pictures())
            if (!picture->hint.isEmpty())
                pictures_.push_back(picture);
        ids_.assign(pictures_.size(), 0);
    }
    ~PanelAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(pictures_.size()); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        return PictureChild(std::size_t(index - widgets));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < ids_.size(); ++i)
            if (ids_[i] != 0 && QAccessible::accessibleInterface(ids_[i]) == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }

    // The interface of a picture, or nullptr when it carries no hint.
    QAccessibleInterface* ChildFor(const ConsolePicture* picture) const {
        const auto it = std::find(pictures_.begin(), pictures_.end(), picture);
        return it == pictures_.end() ? nullptr : PictureChild(std::size_t(it - pictures_.begin()));
    }

private:
    QAccessibleInterface* PictureChild(std::size_t i) const {
        if (i >= pictures_.size())
            return nullptr;
        if (ids_[i] == 0)
            ids_[i] = QAccessible::registerAccessibleInterface(
                new PictureAccessible(static_cast<ConsolePanel*>(widget()), pictures_[i]));
        return QAccessible::accessibleInterface(ids_[i]);
    }

    std::vector<const ConsolePicture*> pictures_;
    mutable std::vector<QAccessible::Id> ids_; // made when first asked for, then owned by the registry
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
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

void NotifyPlaceChanged(ConsolePanel& panel, const PicturePlace& place) {
    if (!QAccessible::isActive())
        return;
    auto* panelInterface = dynamic_cast<PanelAccessible*>(QAccessible::queryAccessibleInterface(&panel));
    if (!panelInterface)
        return;
    for (const ConsolePicture* picture : place.pictures)
        if (QAccessibleInterface* child = panelInterface->ChildFor(picture)) {
            QAccessible::State changed;
            changed.invisible = true;
            QAccessibleStateChangeEvent event(child, changed);
            QAccessible::updateAccessibility(&event);
        }
}

} // namespace sorvan
