// Shared by the console's window tests: state images by flag list, and the window's controls by name:
// panels, labels and keys are widgets, pictures are painted by their panels.
#pragma once

#include "FakeLinkControl.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/PictureLayer.h"
#include "console/ConsoleWindow.h"
#include "protocol/StatusFrame.h"

#include <QLabel>
#include <QStringList>
#include <QtTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sorvan::test {

// An image with exactly these flags on.
inline TStateImage Image(std::initializer_list<int> on) {
    TStateImage image{};
    for (int flag : on)
        image[std::size_t(flag)] = 1;
    return image;
}

// A panel, label or key.
inline QWidget* Control(const ConsoleWindow& window, const QString& name) {
    QWidget* control = window.findChild<QWidget*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

inline ConsolePicture* PictureOf(const ConsoleWindow& window, const QString& name) {
    ConsolePicture* picture = window.Picture(name);
    if (!picture)
        qFatal("no picture %s", qPrintable(name));
    return picture;
}

// The name of the panel (or client area) that holds a control or picture.
inline QString ParentName(const ConsoleWindow& window, const QString& name) {
    if (const ConsolePicture* picture = window.Picture(name))
        return picture->panel->objectName();
    return Control(window, name)->parentWidget()->objectName();
}

// Every label, key and picture within a panel and the panels inside it, by name.
inline QStringList ControlsWithin(const ConsoleWindow& window, const QString& panelName) {
    QWidget* panel = Control(window, panelName);
    QStringList names;
    for (QWidget* child : panel->findChildren<QWidget*>())
        if (!qobject_cast<ConsolePanel*>(child) && !qobject_cast<PictureLayer*>(child))
            names << child->objectName();
    for (const ConsolePicture& picture : window.Pictures())
        if (picture.panel == panel || panel->isAncestorOf(picture.panel))
            names << picture.name;
    return names;
}

inline QLabel* Label(const ConsoleWindow& window, const QString& name) {
    auto* label = qobject_cast<QLabel*>(Control(window, name));
    if (!label)
        qFatal("%s is not a label", qPrintable(name));
    return label;
}

// Whether the control is set to be seen (its own visibility, whether or not the window is on screen).
inline bool Shown(const ConsoleWindow& window, const QString& name) {
    if (const ConsolePicture* picture = window.Picture(name))
        return picture->shown;
    // The route monitor's labels are painted by their panels; their widgets stay hidden.
    if (auto* label = qobject_cast<ConsoleLabel*>(Control(window, name)))
        return label->IsShown();
    return !Control(window, name)->isHidden();
}

inline QStringList ShownAmong(const ConsoleWindow& window, const QStringList& names) {
    QStringList shown;
    for (const QString& name : names)
        if (Shown(window, name))
            shown << name;
    shown.sort();
    return shown;
}

inline QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

inline QColor TextColour(const ConsoleWindow& window, const QString& name) {
    auto* label = qobject_cast<ConsoleLabel*>(Label(window, name));
    if (!label)
        qFatal("%s is not a console label", qPrintable(name));
    return label->TextColour();
}

} // namespace sorvan::test
