// The connect job (test a port, else search every listed port) and the port test a teacher asks for.
#pragma once

#include "link/JobContext.h"
#include "link/PortList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sorvan {

struct ConnectOrder {
    QString port;           // tested first
    bool search = false;    // if it fails: every listed port in turn
    QString rememberedPort; // where the link returns when nothing answers (named to the teacher)
    std::function<std::optional<std::vector<PortEntry>>()> listPorts; // called on the job's thread
};

class KeysHeldForConnect;

// The port that answered, if any. keys: held since the job was asked for, let go after its first test.
std::optional<QString> RunConnect(JobContext& job, const ConnectOrder& order, KeysHeldForConnect& keys);

// Every listed port in turn, skipping Bluetooth ones, until one answers: that port.
std::optional<QString> SearchPorts(JobContext& job, const std::optional<std::vector<PortEntry>>& entries,
                                   std::vector<RefusedPort>& refused);

// A connect or port test holds the teacher's keys from the moment it is asked for, not only once its
// thread has started and the gate is free: a key clicked in between would find the port closed and
// raise the error dialog just before the link stood connected again. Begun on the UI thread, ended by
// the job once its first port test has ended (nested, so the keys wait throughout), or when the job
// ends without one. Both are posted to the port thread, in order with the job's port calls.
class KeysHeldForConnect {
public:
    explicit KeysHeldForConnect(PortSession& session);
    ~KeysHeldForConnect() { End(); }
    KeysHeldForConnect(const KeysHeldForConnect&) = delete;
    KeysHeldForConnect& operator=(const KeysHeldForConnect&) = delete;
    // Only the job's own thread ends it (or the destructor, after the job).
    void End();

private:
    PortSession& session_;
    bool ended_ = false;
};

} // namespace sorvan
