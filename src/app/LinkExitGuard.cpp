/*
 * Keeps a list of the links that have a living guard and, at process exit, stops each and closes
 * its port. Guards add and remove their link under the same mutex the exit handler holds.
 */
#include "app/LinkExitGuard.h"

#include "link/LinkController.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace sorvan {

namespace {

std::mutex guardedMutex;
std::vector<LinkController*> guarded;

void StopAndCloseAtExit() {
    using namespace std::chrono_literals;
    std::lock_guard lock(guardedMutex);
    for (LinkController* link : guarded)
        link->StopAndClosePortNow(1000ms);
}

} // namespace

LinkExitGuard::LinkExitGuard(LinkController& link) : link_(link) {
    // The static local registers the handler once, however many guards are made.
    static const bool registered = std::atexit(StopAndCloseAtExit) == 0;
    (void)registered;
    std::lock_guard lock(guardedMutex);
    guarded.push_back(&link_);
}

LinkExitGuard::~LinkExitGuard() {
    std::lock_guard lock(guardedMutex);
    guarded.erase(std::remove(guarded.begin(), guarded.end(), &link_), guarded.end());
}

} // namespace sorvan
