/*
 * Applies a StateView to the widgets in fixed steps: label colours, picture flags, label places
 * and captions, label visibility, and last the picture places. View entries match widgets by
 * index; a negative value, or a zero number, leaves that property as it is. Changed picture places
 * gather in changedPlaces_ until CommitPictures empties it.
 */
#include "console/ViewCommitter.h"

#include "console/ConsoleColours.h"
#include "console/ConsoleLabel.h"
#include "console/ConsolePanel.h"
#include "console/ConsolePicture.h"
#include "console/DesignedPlaces.h"
#include "console/TargetWidgets.h"

#include <utility>

namespace sorvan {

void ViewCommitter::Commit(const StateView& view) {
    for (ConsolePanel* panel : panels_)
        panel->HoldMarks();
    const std::vector<ConsoleLabel*>& labels = widgets_.Labels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (const int active = view.labels[i].active; active >= 0)
            labels[i]->SetTextColour(active ? ConsoleColours::Navy : ConsoleColours::InactiveCaptionText);
    const std::vector<ConsolePicture*>& pictures = widgets_.Pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (const int shown = view.pictures[i]; shown >= 0)
            SetPictureShown(*pictures[i], shown == 1);
    // A number label's place, then its caption: a frame names a student for each lit key, and only the
    // last one is shown.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const LabelView& wish = view.labels[i];
        if (wish.left >= 0)
            places_.MoveLabelLeft(labels[i], wish.left);
        if (wish.number != 0) {
            const QString caption = QString::number(wish.number);
            if (labels[i]->text() != caption)
                labels[i]->SetCaption(caption);
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int shown = view.labels[i].shown;
        if (shown < 0)
            continue;
        ConsoleLabel* label = labels[i];
        // For other labels, isHidden() reads the label's own flag, while isVisible() would also be
        // false whenever the window is hidden. A hidden label with shown 1 gives true == true and
        // is switched.
        if (label->PaintedWithPanel())
            label->setVisible(shown == 1); // only marks its place when it changes
        else if (label->isHidden() == (shown == 1))
            label->setVisible(shown == 1);
    }
    CommitPictures();
    for (ConsolePanel* panel : panels_)
        panel->ReleaseMarks();
}

// A picture's visibility is a flag; only its place is marked for painting, and only when the picture drawn
// there changes.
void ViewCommitter::SetPictureShown(ConsolePicture& picture, bool shown) {
    if (picture.shown == shown)
        return;
    picture.shown = shown;
    PicturePlace* place = picture.place;
    // The flag queues a place once, however many of its pictures change in the frame.
    if (!std::exchange(place->changed, true))
        changedPlaces_.push_back(place);
}

void ViewCommitter::CommitPictures() {
    for (PicturePlace* place : changedPlaces_) {
        // Cleared before the early continue, or an unchanged place could never be queued again.
        place->changed = false;
        // Asked only after all flags are set, so swaps within the frame cost one comparison and at
        // most one mark.
        const ConsolePicture* top = place->Top();
        if (top == place->painted)
            continue;
        place->painted = top;
        ConsolePanel& panel = *place->pictures.front()->panel;
        panel.MarkDirty(panel.ToWidget(place->rect));
    }
    changedPlaces_.clear();
}

// Works without the queue, being static; it updates painted itself, so that a later Commit
// compares against what was last marked here.
void ViewCommitter::ShowPictureNow(ConsolePicture& picture, bool shown) {
    if (picture.shown == shown)
        return;
    picture.shown = shown;
    PicturePlace& place = *picture.place;
    const ConsolePicture* top = place.Top();
    if (top == place.painted)
        return;
    place.painted = top;
    ConsolePanel& panel = *picture.panel;
    panel.MarkDirty(panel.ToWidget(place.rect));
}

} // namespace sorvan
