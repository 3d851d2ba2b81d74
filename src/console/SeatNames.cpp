/*
 * Puts the class's names on the console in two places: the student keys' texts and a strip below
 * each pair panel. The constructor makes and places the twelve strips; Set then writes the keys
 * and hands each strip its two seats' shortened forms and full texts.
 */
#include "console/SeatNames.h"

#include "console/ConsoleControls.h"
#include "console/ConsoleKeyButton.h"
#include "console/DesignedPlaces.h"
#include "console/KeyViews.h"
#include "console/SeatNameStrip.h"

#include <algorithm>

namespace sorvan {

SeatNames::SeatNames(const ConsoleControls& controls, DesignedPlaces& places, const KeyViews& keys)
    : keys_(keys) {
    for (int pair = 1; pair <= 12; ++pair) {
        QWidget* panel = controls.Need(QStringLiteral("P%1").arg(pair).toLatin1().constData());
        auto* strip = new SeatNameStrip(panel->parentWidget());
        strip->setObjectName(QStringLiteral("SeatNames_P%1").arg(pair));
        const QRect panelPlace = places.Of(panel);
        const QRect place(panelPlace.left(), panelPlace.top() + SeatNameStrip::DesignedTop,
                          panelPlace.width(), SeatNameStrip::DesignedHeight);
        // The strip is the panel's sibling, so it is placed in the coordinates of their shared
        // parent.
        strip->setGeometry(panel->geometry().left(), panel->geometry().top() + SeatNameStrip::DesignedTop,
                           place.width(), place.height());
        places.Add(strip, place);
        strips_[std::size_t(pair - 1)] = strip;
    }
}

void SeatNames::Set(const std::array<QString, 24>& names, SeatNameStyle style) {
    names_ = names;
    style_ = style;
    std::array<QString, 24> texts;
    for (int student = 1; student <= 24; ++student) {
        ConsoleKeyButton* key = keys_.Student(student);
        const QString& name = names[std::size_t(student - 1)];
        // Built from the hint, not from the present tooltip, so repeated calls do not pile up
        // names.
        const QString text = name.isEmpty() ? key->Hint() : tr("%1, %2").arg(key->Hint(), name);
        key->setAccessibleName(text);
        key->setToolTip(text);
        texts[std::size_t(student - 1)] = text;
    }
    const std::array<QStringList, 24> forms = SeatNameForms(names, style);
    // Students count from 1, indexes from 0: pair index 1 takes forms 2 and 3, students 3 and 4.
    for (std::size_t pair = 0; pair < strips_.size(); ++pair)
        strips_[pair]->SetNames(forms[2 * pair], forms[2 * pair + 1], texts[2 * pair], texts[2 * pair + 1]);
}

bool SeatNames::Any() const {
    return std::any_of(names_.begin(), names_.end(), [](const QString& name) { return !name.isEmpty(); });
}

QString SeatNames::Of(int student) const {
    return student >= 1 && student <= 24 ? names_[std::size_t(student - 1)] : QString();
}

} // namespace sorvan
