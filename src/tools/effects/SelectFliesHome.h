#pragma once

#include "tools/core/Effect.h"

namespace tools {

// Use ends: the use sprite is hidden and slides home while the select sprite turns upright and flies back to
// its origin; the sticky tool in the hand is left where it is when the row says so.
class SelectFliesHome : public Effect {
public:
    struct Row {
        bool lock = false;
        bool skipActive = false;
        float turn = 0.3f, travel = 0.5f, useTravel = 0.3f;
        // At the end the select sprite hides and the normal one shows.
        bool restInTray = true;
        // The normal sprite slides back to its origin and fades in meanwhile.
        bool normalReturns = false;
    };

    explicit SelectFliesHome(Row row) : row_(row) {}
    void execute(Tool* tool, bool resumed) override;

private:
    Row row_;
};

}  // namespace tools
