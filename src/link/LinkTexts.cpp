/*
 * Brings the link's texts to the view. A call made on the UI thread reaches it at once; one from
 * another thread is posted with its own copy of the text.
 */
#include "link/LinkTexts.h"

#include <QThread>

namespace sorvan {

namespace {

QString Text(std::string_view text) {
    // Latin-1 turns each byte into one character, so a buffer with bytes above 127 keeps its
    // length. The size is passed because a view need not end in a null.
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

void LinkTexts::ToView(std::function<void(LinkView&)> call) {
    if (QThread::currentThread() == uiThread_.thread())
        call(view_);
    else
        uiThread_.Post([&view = view_, call = std::move(call)] { call(view); });
}

void LinkTexts::SetPanel(int panel, const QString& text) {
    ToView([panel, text](LinkView& view) { view.SetStatusText(panel, text); });
}

void LinkTexts::Log(std::function<QString()> compose) {
    ToView([compose = std::move(compose)](LinkView& view) {
        view.SetStatusLine(2, compose);
        if (view.IsPortDialogShowing())
            view.AddLogLine(compose());
    });
}

void LinkTexts::Tx(std::string_view command) {
    if (!debugMode_)
        return;
    SetPanel(0, QStringLiteral("Tx:") + Text(command));
    SetPanel(1, QString());
}

void LinkTexts::Received(LinkClock::time_point lastWrite, const std::string& rxBuffer) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(LinkClock::now() - lastWrite);
    // With "OK" received 35.9 ms after the write, the panel shows "(35ms)OK": the cast drops the
    // fraction.
    SetPanel(1, QStringLiteral("(%1ms)").arg(ms.count()) + Text(rxBuffer));
}

void LinkTexts::ClearLog() {
    ToView([](LinkView& view) {
        if (view.IsPortDialogShowing())
            view.ClearLog();
    });
}

} // namespace sorvan
