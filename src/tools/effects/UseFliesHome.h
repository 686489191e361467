#pragma once

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// Use ends: the use sprite flies back to its origin, turning upright on the way when asked, and when it lands
// the tool takes its resting look. A locking row keeps the tool untouchable until the landing.
class UseFliesHome : public Effect {
public:
    struct Row {
        bool lock = false;
        ToolLook look;           // at once, after the tool's actions were stopped
        float fadeInNormal = 0;  // seconds; 0: none
        float fadeInSelect = 0;
        float travel = 0.5f;
        bool turnUpright = false;
        ToolLook landing;
        float landingFadeInNormal = 0;
        float landingFadeInSelect = 0;
    };

    explicit UseFliesHome(Row row) : row_(row) {}
    void execute(Tool* tool, bool resumed) override;

private:
    static void land(Tool* tool, const Row& row);

    Row row_;
};

}  // namespace tools
