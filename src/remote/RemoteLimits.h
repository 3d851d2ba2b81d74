// Every bound the remote's server keeps, in one place: a flood from the school's network loads the remote
// thread only, and never costs the console its descriptors, its memory or its clicks.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace sorvan::remote {

using namespace std::chrono_literals;

// Sockets the server holds at once, of every kind (requests being read, WebSockets), far below the
// process's 1,024 descriptors.
inline constexpr int MaxConnections = 64;
// Connections from one address that have not authenticated yet; a new one drops the oldest.
inline constexpr int MaxUnauthenticatedPerAddress = 8;
// Request line and headers together, the blank line included.
inline constexpr std::size_t MaxRequestHeadBytes = 8 * 1024;
// Header lines in one request.
inline constexpr int MaxHeaderLines = 64;
// From the connection to a complete request line and headers.
inline constexpr auto RequestTimeout = 5s;
// One WebSocket message or frame, set on each socket as it is accepted, before its first frame.
inline constexpr std::int64_t MaxWebSocketMessageBytes = 4 * 1024;
// A WebSocket that has not authenticated (nor is waiting for the teacher's approval) by then is closed.
inline constexpr auto AuthenticationTimeout = 30s;
// A quiet WebSocket is pinged; one that has not been heard of (a message or a pong) for IdleClose is closed.
inline constexpr auto PingInterval = 15s;
inline constexpr auto IdleClose = 45s;
// How often the server looks for connections past their time.
inline constexpr auto SweepInterval = 1s;
// What a peer that does not read may leave unsent on its socket before it is dropped.
inline constexpr std::int64_t MaxUnsentBytes = 256 * 1024;
// Wishes one device may make: a steady rate and a burst (a teacher's quick taps).
inline constexpr int WishesPerSecond = 10;
inline constexpr int WishBurst = 20;
// The pairing window: how long a secret lives, and how many wrong six-digit codes it takes.
inline constexpr auto PairingLifetime = 2min;
inline constexpr int PairingCodeTries = 5;
// A device name as the phone gives it, in characters.
inline constexpr int MaxDeviceNameLength = 40;
// Paired devices kept; pairing another is refused until one is revoked.
inline constexpr int MaxPairedDevices = 64;
// The paired devices' file.
inline constexpr std::int64_t DeviceFileMaxBytes = 64 * 1024;
// A wish whose key went out counts as done for this long, or until a frame shows its effect: the same
// wish again meanwhile sends nothing (every key toggles).
inline constexpr auto WishInFlight = 3s;

} // namespace sorvan::remote
