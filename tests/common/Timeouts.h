// How long a test waits for what should happen: generous, so that it only catches a hang, and a loaded
// machine under the sanitizers still passes.
#pragma once

namespace sorvan::test {

inline constexpr int Long = 60000;

} // namespace sorvan::test
