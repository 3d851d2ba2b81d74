// Tells ThreadSanitizer of an order that Qt's own locks make: Debian's Qt is not instrumented, so a hand-over
// through its event queue (a queued or blocking queued call) looks like a race without these. They do
// nothing unless the build has SORVAN_TSAN (cmake -DSORVAN_TSAN=ON).
#pragma once

#if defined(SORVAN_TSAN)
extern "C" {
void __tsan_acquire(void* addr);
void __tsan_release(void* addr);
}
#endif

namespace sorvan {

// The thread that hands work over calls TsanRelease(address) before; the one that takes it calls
// TsanAcquire(address) after, with the same address.
inline void TsanRelease([[maybe_unused]] void* address) {
#if defined(SORVAN_TSAN)
    __tsan_release(address);
#endif
}

inline void TsanAcquire([[maybe_unused]] void* address) {
#if defined(SORVAN_TSAN)
    __tsan_acquire(address);
#endif
}

} // namespace sorvan
