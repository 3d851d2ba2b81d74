// When the display goes away under the program, the windowing layer ends the process with exit() from deep
// inside a library: no destructor runs and no shutdown takes place. This guard registers an exit-time
// handler that, for every link alive at that moment, stops its jobs and closes its port in one call on
// the port thread, so no search opens another port in the last milliseconds and no lock file outlives us.
#pragma once

namespace sorvan {

class LinkController;

class LinkExitGuard {
public:
    explicit LinkExitGuard(LinkController& link);
    ~LinkExitGuard();
    LinkExitGuard(const LinkExitGuard&) = delete;
    LinkExitGuard& operator=(const LinkExitGuard&) = delete;

private:
    LinkController& link_;
};

} // namespace sorvan
