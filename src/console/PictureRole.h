// The roles of the console's pictures: every picture control shows one of these drawings.
#pragma once

#include <QSize>
#include <QString>

namespace sorvan {

enum class PictureRole {
    StudentActive, // head facing right, in colour
    StudentIdle,   // the same, grey
    PartnerActive, // head facing left, towards the odd partner, in colour
    PartnerIdle,
    GroupOn, // bracket joining three heads (G1, G2)
    GroupOff,
    GroupAllOn, // bracket joining two groups of three heads
    GroupAllOff,
    TapeActive,
    TapeIdle,
    PcActive,
    PcIdle,
    CdActive,
    CdIdle,
    TvActive,
    TvIdle,
    RecLampOn, // red disc
    RecLampOff,
    PlayLampOn, // green triangle
    PlayLampOff,
    PairOn,
    PairOff,
    MicOn,
    MicOff,
    BeepOn,
    BeepOff,
    ListenOn, // teacher listens to the media
    ListenOff,
    Group, // three heads, route monitor
    Teacher,
    Headphones,
    ArrowLeft,
    ArrowRight,
    SpeakListen, // red arrow left above blue arrow right
    PairLink,    // two thin arrows
    Separator,   // vertical double line
};
inline constexpr int PictureRoleCount = int(PictureRole::Separator) + 1;

// The drawing's size in logical pixels.
QSize PictureSize(PictureRole role);
// The drawing's resource path (an SVG file).
QString PictureResource(PictureRole role);

} // namespace sorvan
