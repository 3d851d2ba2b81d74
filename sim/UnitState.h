// The simulated control unit's lamps and how its keys change them.
#pragma once

#include "protocol/StatusFrame.h"

#include <string>
#include <string_view>
#include <vector>

namespace sorvan::sim {

class UnitState {
public:
    // Keys toggle their function; a player or recorder key selects that source alone among its kind;
    // the link key and unknown keys change nothing.
    void PressKey(int key);
    const TStateImage& Image() const { return image_; }
    void SetImage(const TStateImage& image) { image_ = image; }
    // The status frame of the state: "L0=HL;" ... "L5=HL;", upper-case hex.
    std::string Frame() const;

private:
    TStateImage image_{};
};

// The frame text of six line bytes.
std::string FrameOfLines(const std::array<int, 6>& lines);

// Finds key commands ("STnnD STnnU" with the same digits twice) in a received byte stream. Bytes that
// cannot begin a command are skipped; a command cut across two reads is found once its end arrives.
class CommandReader {
public:
    std::vector<int> Append(std::string_view bytes);

private:
    std::string pending_;
};

} // namespace sorvan::sim
