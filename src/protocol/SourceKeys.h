// The media source keys: a player or recorder key selects that source alone among its kind.
#pragma once

#include "protocol/StateFlags.h"

#include <array>

namespace sorvan {

struct SourceKey {
    int key;  // key number
    int flag; // the lamp that shows the source selected
};

inline constexpr std::array<SourceKey, 5> PlayerKeys{{
    {41, StateFlag::PlayTape1},
    {42, StateFlag::PlayCd},
    {43, StateFlag::PlayPc},
    {44, StateFlag::PlayTape2},
    {45, StateFlag::PlayTv},
}};
inline constexpr std::array<SourceKey, 3> RecorderKeys{{
    {46, StateFlag::RecTape1},
    {47, StateFlag::RecPc},
    {48, StateFlag::RecTape2},
}};

} // namespace sorvan
