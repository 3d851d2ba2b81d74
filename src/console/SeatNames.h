// The class on the seats: each student key's tooltip and accessible name carry the name ("Student 5,
// Anna"), and a band under each pair panel shows the names. Empty names: no class, the console as designed.
// Under the seats a name that does not fit is shortened (SeatNameForms); the tooltip and the key keep it
// whole.
#pragma once

#include "console/SeatNameForms.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace sorvan {

class ConsoleControls;
class DesignedPlaces;
class KeyViews;
class SeatNameStrip;

class SeatNames {
    Q_DECLARE_TR_FUNCTIONS(sorvan::SeatNames)
public:
    // Makes the bands, hidden, so that without a class the console is exactly the designed one.
    SeatNames(const ConsoleControls& controls, DesignedPlaces& places, const KeyViews& keys);

    void Set(const std::array<QString, 24>& names, SeatNameStyle style = SeatNameStyle::Whole);
    const std::array<QString, 24>& Names() const { return names_; }
    SeatNameStyle Style() const { return style_; }
    bool Any() const;
    // The name of student 1 to 24; empty for an empty seat or another number.
    QString Of(int student) const;

private:
    const KeyViews& keys_;
    std::array<QString, 24> names_;
    SeatNameStyle style_ = SeatNameStyle::Whole;
    std::array<SeatNameStrip*, 12> strips_{}; // under pair panels 1 to 12
};

} // namespace sorvan
