// Shared by the console's window tests: a link that records what the window hands it, state images
// by flag list, and the window's controls by name.
#pragma once

#include "console/ConsoleLabel.h"
#include "console/TProgram.h"
#include "link/LinkControl.h"
#include "protocol/StatusFrame.h"

#include <QLabel>
#include <QStringList>
#include <QtTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace sorvan::test {

class FakeLink : public LinkControl {
public:
    std::vector<std::pair<std::string, bool>> sent;

    void SendCommand(std::string_view command, bool watch) override { sent.emplace_back(command, watch); }
    void SendLinkKey() override { ++linkKeys; }
    void StartConnect() override {}
    void StartTestSelected() override {}
    std::optional<QStringList> ListSerialPorts() override { return QStringList{}; }
    QString CurrentPort() const override { return QStringLiteral("COM1"); }
    void SetCurrentPort(const QString&) override {}

    int linkKeys = 0;
};

// An image with exactly these flags on.
inline TStateImage Image(std::initializer_list<int> on) {
    TStateImage image{};
    for (int flag : on)
        image[std::size_t(flag)] = 1;
    return image;
}

inline QWidget* Control(const TProgram& window, const QString& name) {
    QWidget* control = window.findChild<QWidget*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

inline QLabel* Label(const TProgram& window, const QString& name) {
    auto* label = qobject_cast<QLabel*>(Control(window, name));
    if (!label)
        qFatal("%s is not a label", qPrintable(name));
    return label;
}

// Whether the control is set to be seen (its own visibility, whether or not the window is on screen).
inline bool Shown(const TProgram& window, const QString& name) {
    return !Control(window, name)->isHidden();
}

inline QStringList ShownAmong(const TProgram& window, const QStringList& names) {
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

inline QColor TextColour(const TProgram& window, const QString& name) {
    auto* label = qobject_cast<ConsoleLabel*>(Label(window, name));
    if (!label)
        qFatal("%s is not a console label", qPrintable(name));
    return label->TextColour();
}

} // namespace sorvan::test
