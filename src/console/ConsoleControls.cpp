/*
 * Turns the rows of the control tables into widgets and painted pictures, and keeps both findable
 * by name. One pass over the rows resolves each parent by name, creates the control and decides
 * who paints it; later passes settle stacking, designed places and the picture each place starts
 * with. Presses on keys and pictures all end in the one sendKey_ callback. Widgets belong to their
 * Qt parents, while pictures and their places are owned here and only pointed to. Rows containing
 * letters are kept, so a change of language rewrites their texts without rebuilding anything.
 */
#include "console/ConsoleControls.h"

#include "console/ConsoleColours.h"
#include "console/ConsoleKeyButton.h"
#include "console/ConsoleLabel.h"
#include "console/ConsoleLayout.h"
#include "console/ConsolePanel.h"
#include "console/DesignedPlaces.h"
#include "console/KeySpokenNames.h"
#include "console/PictureLayer.h"
#include "fonts/EmbeddedFont.h"
#include "protocol/KeyTable.h"

#include <algorithm>
#include <cctype>

namespace sorvan {

namespace {

QFont LabelFont(LabelStyle style) {
    return EmbeddedSansFont(style == LabelStyle::SourceNumber ? 16 : 13, true);
}

const QColor& LabelColour(LabelStyle style) {
    switch (style) {
    case LabelStyle::GreyCaption:
        return ConsoleColours::GrayText;
    case LabelStyle::Monitor:
        return ConsoleColours::Blue;
    case LabelStyle::SourceNumber:
    case LabelStyle::Title:
        break;
    }
    return ConsoleColours::WindowText;
}

// Where a designed left/top lands in a parent: inside a panel's border line.
QPoint Origin(const QWidget* parent) {
    // Any other parent, such as the client area, has no border to clear, so its children start at
    // (0, 0).
    if (const auto* panel = qobject_cast<const ConsolePanel*>(parent))
        return panel->ChildOrigin();
    return {};
}

// A panel paints its labels below its picture layers; a label the tables put above a layer paints itself.
bool LiesAboveALayer(const ConsoleLabel* label) {
    // Needs the label's final position and size, so Build moves it first. Children stand in
    // creation order while the rows are being built: a layer found before the label lies beneath
    // it, and reaching the label itself ends the search.
    const QObjectList& siblings = label->parentWidget()->children();
    for (const QObject* sibling : siblings) {
        if (sibling == label)
            return false;
        if (const auto* layer = qobject_cast<const PictureLayer*>(sibling);
            layer && layer->geometry().intersects(label->geometry()))
            return true;
    }
    return false;
}

} // namespace

ConsoleControls::ConsoleControls(QWidget& clientArea, DesignedPlaces& places, SendKey sendKey)
    : sendKey_(std::move(sendKey)) {
    Build(clientArea, places);
}

void ConsoleControls::Build(QWidget& clientArea, DesignedPlaces& places) {
    // Entered before any row, so that a row naming the client area as its parent resolves like the
    // others.
    controls_.insert(QString::fromLatin1(ClientAreaName), &clientArea);
    const std::vector<ControlRow> rows = ConsoleControlRows();
    for (const ControlRow& row : rows) {
        // Texts with words are shown translated; numbers (students, sources, the monitor's) stay.
        if (std::any_of(row.text.begin(), row.text.end(), [](char c) { return std::isalpha(c); }))
            translatedRows_.push_back(row);
        // Controls and pictures share one set of names. A repeated name would replace the earlier
        // entry and leave that control unreachable.
        if (controls_.contains(QString::fromStdString(row.name)) ||
            pictures_.contains(QString::fromStdString(row.name)))
            qFatal("ConsoleControls: %s is in the tables twice", row.name.c_str());
        // A parent comes before its children in the tables.
        QWidget* parent = Need(row.parent.c_str());
        if (row.kind == ControlKind::Picture) {
            AddPicture(row, parent);
            continue;
        }
        QWidget* control = Create(row, parent);
        control->setObjectName(QString::fromStdString(row.name));
        control->move(Origin(parent) + row.at);
        auto* label = qobject_cast<ConsoleLabel*>(control);
        // Tested before the hidden case below: a monitor label is handed to its panel even when it
        // starts hidden, with row.shown passed along.
        if (label && InRouteMonitor(parent)) {
            // The route monitor's labels change with nearly every frame: its panels paint them.
            label->PaintWithPanel(row.shown);
            qobject_cast<ConsolePanel*>(parent)->AddPaintedLabel(label);
        } else if (!row.shown) {
            control->hide();
        } else if (auto* panel = qobject_cast<ConsolePanel*>(parent);
                   label && panel && !LiesAboveALayer(label)) {
            // Painted with its panel, as its pictures are: recolouring it costs no paint pass of its own.
            label->PaintWithPanelKeepingWidget();
            panel->AddPaintedLabel(label);
        }
        controls_.insert(control->objectName(), control);
        if (row.kind == ControlKind::Panel)
            panels_.push_back(static_cast<ConsolePanel*>(control));
    }
    // Later rows lie above earlier ones, and panels above the other controls of their parent.
    for (ConsolePanel* panel : panels_)
        panel->raise();
    // Each control's designed place in the console, parents first, for drawing the console larger.
    for (const ControlRow& row : rows) {
        // Pictures have no widget to place; they are not in controls_ either, so the lookup below
        // would give null.
        if (row.kind == ControlKind::Picture)
            continue;
        QWidget* control = controls_.value(QString::fromStdString(row.name));
        // mapTo adds up the offsets of all the parents: a child moved to (6, 6) in a panel at (10,
        // 20) is recorded at (16, 26).
        places.Add(control, QRect(control->mapTo(&clientArea, QPoint()), control->size()));
    }
    // Waits until every row is read, since a later row may still add a picture to a shared place.
    for (PicturePlace& place : places_)
        place.painted = place.Top();
}

// A picture is no widget: its panel paints it. Pictures of one panel with the same place share it.
void ConsoleControls::AddPicture(const ControlRow& row, QWidget* parent) {
    auto* panel = qobject_cast<ConsolePanel*>(parent);
    if (!panel)
        qFatal("ConsoleControls: picture %s is not on a panel", row.name.c_str());
    ConsolePicture& picture = pictureStore_.emplace_back();
    picture.name = QString::fromStdString(row.name);
    picture.role = row.picture;
    picture.hint = ShownText(row);
    picture.clickKey = row.key;
    picture.shown = row.shown;
    const QRect rect(Origin(panel) + row.at, PictureSize(row.picture));
    // Only an exactly equal rectangle shares a place; one pixel of difference makes a new one. The
    // new picture joins the panel's list further down, so it is not compared with itself here.
    for (ConsolePicture* other : panel->Pictures())
        if (other->Rect() == rect)
            picture.place = other->place;
    if (!picture.place) {
        picture.place = &places_.emplace_back();
        picture.place->rect = rect;
    }
    picture.place->pictures.push_back(&picture);
    // Key 0 means the picture sends nothing. Any other key must have a command text, checked here
    // at start rather than at the first click.
    if (picture.clickKey != 0 && KeyCommandText(picture.clickKey).empty())
        qFatal("ConsoleControls: picture %s sends key %d, which is no key", row.name.c_str(),
               picture.clickKey);
    panel->AddPicture(picture);
    pictures_.insert(picture.name, &picture);
}

QWidget* ConsoleControls::Create(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Panel: {
        auto* panel = new ConsolePanel(row.panel, catalogue_, parent);
        panel->resize(row.size);
        // The panel is the connection's context, but the lambda uses this object, which must
        // therefore outlive any click.
        QObject::connect(panel, &ConsolePanel::PictureClicked, panel,
                         [this](int key) { sendKey_(KeyCommandText(key)); });
        return panel;
    }
    case ControlKind::Label: {
        auto* label = new ConsoleLabel(parent);
        // Font and text are set before adjustSize(), which measures with both.
        label->setFont(LabelFont(row.style));
        label->SetTextColour(LabelColour(row.style));
        label->setText(ShownText(row));
        // Sized to its caption.
        label->adjustSize();
        return label;
    }
    case ControlKind::Key: {
        const ConsoleKey* key = FindConsoleKey(row.key);
        if (!key)
            qFatal("ConsoleControls: key %s sends %d, which is not in the key table", row.name.c_str(),
                   row.key);
        auto* button = new ConsoleKeyButton(*key, ShownText(row), row.hintShown, parent);
        // The constructor has already set the hint, but with no spoken name, so the hint stood in
        // as the accessible name until this call.
        button->SetHint(ShownText(row), KeySpokenName(row.name));
        button->resize(row.size);
        QObject::connect(button, &QAbstractButton::clicked, button, [this, key] { sendKey_(key->command); });
        return button;
    }
    // Build sends pictures to AddPicture before it gets here; it uses the returned widget without
    // a null check.
    case ControlKind::Picture:
        break;
    }
    return nullptr;
}

void ConsoleControls::Retranslate(DesignedPlaces& places) {
    // The stored rows are never altered, so each change of language starts again from the table's
    // text, not from the previous translation.
    for (const ControlRow& row : translatedRows_) {
        const QString text = ShownText(row);
        if (row.kind == ControlKind::Picture) {
            NeedPicture(row.name.c_str())->hint = text;
        } else if (row.kind == ControlKind::Key) {
            // The cast relies on Create making a ConsoleKeyButton for every Key row.
            static_cast<ConsoleKeyButton*>(Need(row.name.c_str()))->SetHint(text, KeySpokenName(row.name));
        } else if (ConsoleLabel* label = NeedLabel(row.name.c_str())) {
            // Every remaining kind must be a label: a panel row with letters in its text would
            // stop the program in NeedLabel.
            if (label->text() != text)
                label->SetCaption(text);
            // Placed again in the new language's width (kept clear of its panel's border).
            if (places.Has(label))
                places.Place(label);
        }
    }
}

bool ConsoleControls::InRouteMonitor(const QWidget* control) const {
    // Null until the row of Panel7 has been built, so labels made before it count as outside.
    // isAncestorOf does not include the widget itself, hence the separate comparison.
    const QWidget* monitor = controls_.value(QStringLiteral("Panel7"));
    return monitor && (control == monitor || monitor->isAncestorOf(control));
}

QWidget* ConsoleControls::Need(const char* name) const {
    // Names are stored from UTF-8 but looked up as Latin-1; the two agree only for ASCII names.
    QWidget* control = controls_.value(QString::fromLatin1(name));
    if (!control)
        qFatal("ConsoleControls: no control named %s", name);
    return control;
}

ConsoleLabel* ConsoleControls::NeedLabel(const char* name) const {
    auto* label = qobject_cast<ConsoleLabel*>(Need(name));
    if (!label)
        qFatal("ConsoleControls: %s is not a label", name);
    return label;
}

ConsolePicture* ConsoleControls::NeedPicture(const char* name) const {
    ConsolePicture* picture = pictures_.value(QString::fromLatin1(name));
    if (!picture)
        qFatal("ConsoleControls: no picture named %s", name);
    return picture;
}

} // namespace sorvan
