#pragma once

#include <optional>

namespace engine::ui {

// Margins to the edges of the parent, or a place as a fraction of its size, for the layout pass.
// An axis with nothing set keeps its position.
struct Pin {
    std::optional<float> left, right, top, bottom;
    std::optional<float> percentX, percentY;

    bool pinsX() const { return left || right || percentX; }
    bool pinsY() const { return bottom || top || percentY; }
    bool empty() const { return !pinsX() && !pinsY(); }
};

}  // namespace engine::ui
