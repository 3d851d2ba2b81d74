// Close requests that Qt would not pass on. While a modal dialog is open, Qt drops the window manager's
// close request for the main window (the window is blocked), and a main window destroyed from outside
// (by another X client) is never reported at all. Both still mean "end the run": this watch sees them in
// the X event stream before Qt does. Other platforms need nothing of it and leave it idle.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace sorvan {

class CloseRequestWatch : public QAbstractNativeEventFilter {
public:
    // endRun is called once a close request or the destruction of window is seen.
    CloseRequestWatch(QWidget& window, std::function<void()> endRun);
    ~CloseRequestWatch() override;

    CloseRequestWatch(const CloseRequestWatch&) = delete;
    CloseRequestWatch& operator=(const CloseRequestWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> endRun_;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t deleteWindowAtom_ = 0;
    bool active_ = false;
};

} // namespace sorvan
