// The console's panels, labels, keys and pictures, built from the control tables (ConsoleLayout) and found
// by their control names.
#pragma once

#include "console/ConsoleLayout.h"
#include "console/ConsolePicture.h"
#include "console/PictureCatalogue.h"

#include <QHash>
#include <QString>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

class QWidget;

namespace sorvan {

class ConsoleLabel;
class ConsolePanel;
class DesignedPlaces;

class ConsoleControls {
public:
    // What a key or a clickable picture does: hand its command on.
    using SendKey = std::function<void(std::string_view command)>;

    // Builds every control of the tables inside clientArea and records each one's designed place.
    ConsoleControls(QWidget& clientArea, DesignedPlaces& places, SendKey sendKey);
    ConsoleControls(const ConsoleControls&) = delete;
    ConsoleControls& operator=(const ConsoleControls&) = delete;

    // A panel, label or key by its name, or nullptr.
    QWidget* Control(const QString& name) const { return controls_.value(name); }
    // A picture by its name, or nullptr.
    ConsolePicture* Picture(const QString& name) const { return pictures_.value(name); }
    // The same where the tables and the code must agree: a missing one is a build fault, found at start.
    QWidget* Need(const char* name) const;
    ConsoleLabel* NeedLabel(const char* name) const;
    ConsolePicture* NeedPicture(const char* name) const;

    // Every picture, in the order of the tables.
    const std::deque<ConsolePicture>& Pictures() const { return pictureStore_; }
    const std::vector<ConsolePanel*>& Panels() const { return panels_; }
    // Every control by name, the client area too.
    const QHash<QString, QWidget*>& All() const { return controls_; }

    // Every caption and hint in the language in use; labels are placed again in their new width.
    void Retranslate(DesignedPlaces& places);

private:
    void Build(QWidget& clientArea, DesignedPlaces& places);
    QWidget* Create(const ControlRow& row, QWidget* parent);
    void AddPicture(const ControlRow& row, QWidget* parent);
    bool InRouteMonitor(const QWidget* control) const;

    PictureCatalogue catalogue_;
    SendKey sendKey_;
    QHash<QString, QWidget*> controls_;
    std::deque<ConsolePicture> pictureStore_; // never moved: the panels and the renderer point into it
    std::deque<PicturePlace> places_;
    QHash<QString, ConsolePicture*> pictures_;
    std::vector<ConsolePanel*> panels_;
    std::vector<ControlRow> translatedRows_;
};

} // namespace sorvan
