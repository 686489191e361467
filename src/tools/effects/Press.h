#pragma once

#include "tools/core/Effect.h"
#include "tools/effects/ToolLook.h"

namespace tools {

// The finger comes down on a usable tool: its actions stop, it takes the pressed look, and the row may lift
// and wobble the select sprite, send the use sprite to the finger, hop it, or dim a freshly touched tool.
class Press : public Effect {
public:
    struct Row {
        ToolLook look;
        bool liftSelect = false;
        bool useToFinger = false;
        bool hopUse = false;
        int dimWhenFresh = -1;  // opacity of the normal sprite on a touch that does not resume the tool
    };

    explicit Press(Row row) : row_(row) {}
    void execute(Tool* tool, bool resumed) override;

    // The select sprite rises 20 points in 0.5 s and then wobbles: the tool is in the hand.
    static void liftAndWobble(Tool* tool);

private:
    Row row_;
};

}  // namespace tools
