// The route monitor as the teacher's assistive tools meet it: its pictures and labels are painted, not
// widgets, so its panel says in sentences who is connected to whom ("Student 6 talks with student 5"),
// with the class's names for the seats. What the monitor shows is drawn by the state renderer
// (RouteMonitorRender).
#pragma once

#include <QString>
#include <QStringList>

namespace sorvan {

class ConsoleControls;
class ConsoleLabel;
class ConsolePanel;
class KeyViews;
class TargetWidgets;
class SeatNames;
struct LabelTarget;
struct PictureTarget;
struct RouteMonitorTargets;

class RouteMonitor {
public:
    RouteMonitor(const RouteMonitorTargets& targets, const TargetWidgets& widgets,
                 const ConsoleControls& controls, const SeatNames& seatNames, const KeyViews& keys);
    RouteMonitor(const RouteMonitor&) = delete;
    RouteMonitor& operator=(const RouteMonitor&) = delete;

    // Tells the panel what it shows now. Kept current whether a tool listens or not (a few short strings a
    // frame), so that a screen reader started later hears the monitor at once.
    void Describe();
    // One sentence a connection the monitor shows.
    QStringList Sentences() const;

private:
    bool Shown(PictureTarget picture) const;
    bool Shown(LabelTarget label) const;
    QString Text(LabelTarget label) const;
    // A student number the monitor shows, with the class's name for the seat ("6 (Farid Haddad)").
    QString StudentPhrase(LabelTarget number) const;
    // What a monitor label says beyond its caption: the name of the student whose number it shows.
    QString LabelMeaning(const ConsoleLabel& label) const;

    const RouteMonitorTargets& targets_;
    const TargetWidgets& widgets_;
    const SeatNames& seatNames_;
    const KeyViews& keys_;
    ConsolePanel* panel_;
    const ConsoleLabel* caption_;
};

} // namespace sorvan
