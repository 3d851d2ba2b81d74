// The reply watch: a second after each teacher's key, was it answered? If not, the port is tested again,
// the key resent only on proof that the unit never acted on it, or a connect asked for.
#pragma once

#include "link/JobContext.h"
#include "link/WatchRecord.h"

#include <QString>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace sorvan {

// A key to watch, and the port to test again if it gets no frame (the one in use as the key went out).
struct WatchedKey {
    WatchRecord record;
    QString port;
};

// The keys a running watch has yet to look at. Once the watch has found it empty it is closed: a
// later key starts a new watch.
class WatchInbox {
public:
    // False when the inbox is closed.
    bool Push(const WatchedKey& key);
    std::optional<WatchedKey> Take();

private:
    std::mutex mutex_;
    std::deque<WatchedKey> keys_;
    bool closed_ = false;
};

// The keys for the reply watch slot: handed to the running watch while it takes them, else kept for the
// next one. UI thread.
class WatchQueue {
public:
    // False when the key is kept for a new watch (none runs, or it has looked at its last key).
    bool Offer(const WatchedKey& key, bool watchRunning);
    // The inbox of a new watch, holding the keys kept for it.
    std::shared_ptr<WatchInbox> NewInbox();

private:
    std::shared_ptr<WatchInbox> running_;
    std::vector<WatchedKey> waiting_;
};

// Watches every key in the inbox, in order, re-testing its port when one got no frame. Ends when the inbox
// is empty, or when a re-test found no unit (after asking for a connect).
void RunReplyWatch(JobContext& job, WatchInbox& inbox);

} // namespace sorvan
