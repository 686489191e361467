#pragma once

#include <limits>

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// Use begins: the tool's look changes, the parts left in the tray may fade, and the use sprite goes to the
// finger, turning as it goes, or is placed there at once.
class PickUp : public Effect {
public:
    enum class Motion { None, Follow, MoveToTouch, PlaceAtTouch };
    // Without a touch the use sprite turns to the angle it takes with one.
    static constexpr float kSameAngle = std::numeric_limits<float>::quiet_NaN();

    struct Row {
        bool stop = true;
        ToolLook look;
        float fadeNormal = 0;  // seconds of the fade-out; 0: none
        float fadeSelect = 0;
        Motion motion = Motion::None;
        float duration = 0;
        float angleWithTouch = 0;
        float angleWithout = kSameAngle;
    };

    explicit PickUp(Row row) : row_(row) {}
    void execute(Tool* tool, bool resumed) override;

private:
    void moveUse(Tool* tool) const;

    Row row_;
};

}  // namespace tools
