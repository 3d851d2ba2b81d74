// The port test: open a port, probe the unit with the link key, and keep the port when the unit answers.
#pragma once

#include "link/JobContext.h"
#include "link/ResendDecision.h"
#include "link/WatchRecord.h"

#include <QString>
#include <vector>

namespace sorvan {

// Tests port: " -> opening", then " -> connected and tested" or " -> failed" (after any error of the
// open or the close). Ports that refused to open are added to refused. True when the unit answered.
bool TestPort(JobContext& job, const QString& port, std::vector<RefusedPort>& refused);

// A reply watch's re-test of port for the watched key: first whether a frame came after the key after
// all; if none did, the port test, then what the resend decision needs. The key is resent here, before
// the test ends, when the decision says so, so that keys clicked during the test go out after the resend.
WatchEvidence RetestForKey(JobContext& job, const QString& port, const WatchRecord& watched);

} // namespace sorvan
