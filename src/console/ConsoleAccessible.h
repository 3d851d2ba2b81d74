// Accessibility of the console's pictures. Pictures are painted by their panels and are no widgets, so a
// panel lists among its accessible children those of its pictures that carry a hint: graphics named by their
// hints, marked invisible while they are not drawn. The keys are buttons named by their hints already.
#pragma once

namespace sorvan {

class ConsolePanel;
struct PicturePlace;

// Lets panels answer with their pictures. Safe to call more than once.
void InstallConsoleAccessibility();

// Tells assistive tools that the picture drawn in this place changed (only while one is listening).
void NotifyPlaceChanged(ConsolePanel& panel, const PicturePlace& place);

} // namespace sorvan
