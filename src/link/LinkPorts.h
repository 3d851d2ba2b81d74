// The ports the link names, all owned by the UI thread: the one in use, the one the windows named (the
// settings file, the port dialog), and the last one connected and tested in this run. A job is given the
// port it works on and tells what it found when it ends; it never writes these itself.
#pragma once

#include <QString>
#include <optional>

namespace sorvan {

class LinkPorts {
public:
    QString Current() const { return current_; }
    // The windows name a port (the settings file, the port dialog): it is the one in use from now on, and
    // a job asked for earlier that ends later does not undo the choice.
    void Choose(const QString& port) {
        current_ = named_ = port;
        ++choices_;
    }
    // The link's own change of the port in use (a port appeared while no unit was connected).
    void Follow(const QString& port) { current_ = port; }
    // How many times the windows have chosen: a job notes it as it is asked for.
    unsigned Choices() const { return choices_; }

    // A connect or port test asked for after choicesAtStart choices has ended, having found the unit on
    // found, or nothing. A search that found nothing returns to the remembered port, also one that no list
    // names (a typed path, a link under /dev/serial/by-id), rather than to the last entry it tried.
    void ConnectEnded(unsigned choicesAtStart, const std::optional<QString>& found, bool searched) {
        if (found)
            tested_ = found;
        if (choicesAtStart != choices_)
            return; // the teacher has chosen since: that choice stands
        if (found)
            current_ = *found;
        else if (searched)
            current_ = Remembered();
    }

    // The last port connected and tested in this run, if any: the one worth remembering.
    std::optional<QString> TestedThisRun() const { return tested_; }
    // Where a search that found nothing returns: the port tested last in this run, else the one named.
    QString Remembered() const { return tested_.value_or(named_); }

private:
    QString current_ = QStringLiteral("COM1");
    QString named_ = QStringLiteral("COM1");
    std::optional<QString> tested_;
    unsigned choices_ = 0;
};

} // namespace sorvan
