#pragma once

#include "tools/core/Effect.h"

namespace tools {

// An effect that changes nothing, for phases a tool sits out.
class NoEffect : public Effect {
public:
    void execute(Tool*, bool) override {}
};

}  // namespace tools
