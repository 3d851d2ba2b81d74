// The one path from the console to the unit for the teacher's keys and a set-up's keys alike. It passes
// everything on to the link unchanged and notes each key it sends, so that each status frame can be
// matched with the key it answers: the unit answers every key with one frame, in order.
#pragma once

#include "linkcontrol/LinkControl.h"

#include <QElapsedTimer>

#include <deque>

namespace sorvan {

class KeyPath : public LinkControl {
public:
    explicit KeyPath(LinkControl& link);

    // LinkControl, for the windows.
    void SendCommand(std::string_view command, bool watch) override;
    void SendLinkKey() override { link_.SendLinkKey(); }
    void StartConnect() override { link_.StartConnect(); }
    void StartTestSelected() override { link_.StartTestSelected(); }
    std::optional<QStringList> ListSerialPorts() override { return link_.ListSerialPorts(); }
    QString CurrentPort() const override { return link_.CurrentPort(); }
    void SetCurrentPort(const QString& port) override { link_.SetCurrentPort(port); }

    // A set-up presses a key: sent as the teacher's keys are, watched for a reply.
    void PressForSetup(int key);

    struct Answer {
        int key = 0;        // 0: the frame answers no key this path sent
        bool setup = false; // the key was a set-up's
    };
    // A frame arrived: the key it answers. Keys unanswered for a second are the link's business (its reply
    // watch tests the port and resends a lost key) and no longer expect a frame here.
    Answer OnFrame();
    bool KeysOutstanding();

private:
    struct Sent {
        int key;
        bool setup;
        qint64 at; // ms
    };
    void Send(int key, std::string_view command, bool setup);
    void DropExpired();

    LinkControl& link_;
    QElapsedTimer clock_;
    std::deque<Sent> outstanding_;
};

} // namespace sorvan
