// A LinkView that records what the link shows, for tests without windows.
#pragma once

#include "link/LinkView.h"

#include <QStringList>
#include <array>
#include <functional>

namespace sorvan::test {

class FakeLinkView final : public LinkView {
public:
    void SetStatusText(int panel, const QString& text) override {
        panels.at(std::size_t(panel)) = text;
        if (panel == 2) {
            statusTexts << text;
            if (onStatusText)
                onStatusText(text);
        }
        if (panel == 1)
            panel1History << text;
    }
    bool IsPortDialogShowing() const override { return portDialogShowing; }
    void AddLogLine(const QString& line) override { log << line; }
    void ClearLog() override {
        log.clear();
        ++logClears;
    }
    void ShowPortProblems(const QString& remembered, const std::vector<RefusedPort>& refused) override {
        rememberedPort = remembered;
        const QStringList shown = DescribeRefusals(refused);
        problems = shown;
        if (!shown.isEmpty())
            problemHistory << shown;
    }
    bool IsErrorDialogShowing() const override { return errorDialogShowing; }
    void ShowErrorDialogModal() override {
        ++errorDialogShown;
        if (onErrorDialog)
            onErrorDialog();
    }

    // How many status texts equal text.
    int CountStatus(const QString& text) const { return int(statusTexts.count(text)); }

    std::array<QString, 3> panels;
    QStringList statusTexts; // every panel 2 text, in order
    QStringList panel1History;
    QStringList log;
    QString rememberedPort;     // as the last problems named it
    QStringList problems;       // as shown now, one sentence a reason
    QStringList problemHistory; // every problem shown, in order
    int logClears = 0;
    bool portDialogShowing = false;
    bool errorDialogShowing = false;
    int errorDialogShown = 0;
    std::function<void()> onErrorDialog;
    std::function<void(const QString& text)> onStatusText; // a status text has just been shown
};

} // namespace sorvan::test
