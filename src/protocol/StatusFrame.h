// Status frames from the control unit and the 48-flag state image they describe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sorvan {

// 48 lamp flags, one byte each holding 0 or 1. Flag 8*k + b is bit b of line k of a status frame.
inline constexpr std::size_t StateFlagCount = 48;
using TStateImage = std::array<std::uint8_t, StateFlagCount>;

// The unit's sample frame; the frame length is taken from it.
inline constexpr std::string_view SampleStatusFrame = "L0=80;L1=80;L2=44;L3=00;L4=00;L5=00;";
inline constexpr std::size_t FrameLength = SampleStatusFrame.size();
static_assert(FrameLength == 36);

// Every frame in step with the unit begins with this.
inline constexpr std::string_view FrameStart = "L0=";
static_assert(SampleStatusFrame.starts_with(FrameStart));

// Decodes the items "Lk=HL" of a text into the image, line by line, in place. Any text is accepted: noise
// is skipped or reads as 0; the text ends at its last character or at its first zero byte. Lines the text
// does not name keep their flags.
//
// Two cases only garbled input reaches:
//  - an item before the first valid line digit of the text ("L7=FF" first) has no line, and is skipped;
//  - an item cut off before its high digit ("L", "L3", "L3=" at the end) writes nothing: only a line whose
//    high digit arrived is written, so a torn piece never blanks lamps the unit did not report.
void DecodeStatusFrame(std::string_view text, TStateImage& image);

} // namespace sorvan
