// While no unit is connected, ports that appear (the lost one coming back, a new adapter) start a
// connect. The port list is looked at once a second, and only while the link is down. UI thread.
#pragma once

#include "link/PortList.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <optional>

namespace sorvan {

class PortWatch final : public QObject {
    Q_OBJECT
public:
    struct Needs {
        std::function<QString()> rememberedPort;
        std::function<std::optional<std::vector<PortEntry>>()> listPorts;
        std::function<bool()> connectUnderWay;
        // A port appeared: the one to connect to (the remembered port when it is among those that did).
        std::function<void(const QString& port)> connectTo;
    };
    explicit PortWatch(Needs needs, QObject* parent = nullptr);

    void SetLinkDown(bool down);
    // A connect begins: a port that is there later and not now has appeared since.
    void ConnectBegins();
    // A lost line's port counts as gone, so that it is tried when it is there again, however soon.
    void PortLost(const QString& port);
    // The program is ending: no more looks.
    void Stop();

private:
    void Look();
    // Each present port and which device stands there.
    QHash<QString, QByteArray> PresentPorts() const;

    const Needs needs_;
    QTimer timer_;
    QHash<QString, QByteArray> seen_; // present when the last connect began, or at the last look since
    bool down_ = false;
    bool stopped_ = false;
};

} // namespace sorvan
