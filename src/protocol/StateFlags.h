// The flags of the state image that are not students (students: StudentFlag in KeyTable.h).
#pragma once

namespace sorvan::StateFlag {

inline constexpr int GroupG1 = 6;
inline constexpr int GroupAll = 14;
inline constexpr int Beep = 15;
inline constexpr int GroupG2 = 22;
inline constexpr int PairMode = 32;
inline constexpr int Listen = 34; // the teacher listens to the media only
inline constexpr int Mic = 35;
inline constexpr int PlayingOn = 37;
inline constexpr int RecordingOn = 38;
inline constexpr int RecTape1 = 40;
inline constexpr int PlayPc = 41;
inline constexpr int PlayTv = 42;
inline constexpr int RecPc = 43;
inline constexpr int PlayCd = 44;
inline constexpr int RecTape2 = 45;
inline constexpr int PlayTape2 = 46;
inline constexpr int PlayTape1 = 47;

} // namespace sorvan::StateFlag
