// What one frame leaves on the console, target by target: the state renderer's output. A target the frame
// does not touch keeps what it shows.
#pragma once

#include "console/RenderTarget.h"

#include <cstdint>
#include <vector>

namespace sorvan {

struct LabelView {
    std::int8_t shown = -1;  // 1 shown, 0 hidden, -1 untouched
    std::int8_t active = -1; // 1 navy, 0 the inactive caption colour, -1 its colour stays
    int number = 0;          // the number it shows; 0: keeps its caption
    int left = -1;           // its designed left within its panel; -1: stays where it is
    bool operator==(const LabelView&) const = default;
};

struct StateView {
    std::vector<std::int8_t> pictures; // 1 shown, 0 hidden, -1 untouched; by PictureTarget
    std::vector<LabelView> labels;     // by LabelTarget

    // Nothing touched, for a plan with so many pictures and labels.
    void Reset(std::size_t pictureCount, std::size_t labelCount) {
        pictures.assign(pictureCount, -1);
        labels.assign(labelCount, LabelView{});
    }
    // Each of these overrides what the frame said of the target before.
    void Show(PictureTarget picture, bool shown) { pictures[std::size_t(picture.index)] = shown ? 1 : 0; }
    // number 0 leaves the number as the frame last set it.
    void ShowLabel(LabelTarget label, bool shown, int number = 0) {
        LabelView& view = labels[std::size_t(label.index)];
        view.shown = shown ? 1 : 0;
        if (shown && number != 0)
            view.number = number;
    }
    void MoveLabel(LabelTarget label, int left) { labels[std::size_t(label.index)].left = left; }
    void SetActive(LabelTarget label, bool active) {
        labels[std::size_t(label.index)].active = active ? 1 : 0;
    }

    bool operator==(const StateView&) const = default;
};

} // namespace sorvan
