// The one path from the console to the unit for the teacher's keys and a set-up's keys alike. It passes
// everything on to the link unchanged, and tells a set-up at work which keys the teacher pressed, so that
// the set-up leaves those functions to the teacher.
#pragma once

#include "linkcontrol/LinkControl.h"

#include <functional>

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
    void OnKeyFate(std::function<void(std::string_view command, KeyFate fate)> listener) override {
        link_.OnKeyFate(std::move(listener));
    }
    QString CurrentPort() const override { return link_.CurrentPort(); }
    void SetCurrentPort(const QString& port) override { link_.SetCurrentPort(port); }

    // A set-up presses a key: sent as the teacher's keys are, watched for a reply.
    void PressForSetup(int key);
    // Who hears of each console key the teacher sends, just before it goes to the link.
    void OnTeacherKey(std::function<void(int key)> listener) { teacherKey_ = std::move(listener); }

private:
    LinkControl& link_;
    std::function<void(int)> teacherKey_;
};

} // namespace sorvan
