#pragma once

#include <functional>

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// The look a tool rests with in the tray, fixed when it is registered: which sprites show, where the use and
// select sprites sit on it, an optional idle animation; then the tool saves these places as its origins.
class RestLook : public Effect {
public:
    enum class Idle { None, FadePulse, ScalePulse, WinkEvery7s };
    using Placement = std::function<void(Tool*)>;

    struct Row {
        ToolLook look;
        Placement placeUse, placeSelect, placeNormal;
        bool normalAboveSelect = false;
        Idle idle = Idle::None;
    };

    explicit RestLook(Row row) : row_(std::move(row)) {}
    void execute(Tool* tool, bool resumed) override;

    // Placements the rows name.
    static Placement atFraction(Part part, engine::Vec2 fraction);
    // Its anchor on the tool's right edge, or `gap` points right of it, bottoms aligned.
    static Placement useOnRightEdge();
    static Placement useRightOfTool(float gap);
    // `dx` right of the tool's middle, its bottom on the tool's.
    static Placement useRightOfMiddle(float dx);
    static Placement useOnSelect();
    // Anchor and place of the use sprite.
    static Placement selectOnUse();
    static Placement normalOffUse(engine::Vec2 offset);

private:
    static void wink(Tool* tool);

    Row row_;
};

}  // namespace tools
