#pragma once

#include "tools/effects/RestLook.h"

// The bottle: its normal sprite is the bottle, its select sprite the cap, which flips off when the bottle is
// taken up or tapped and flips back on when it returns.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

class DefaultBottleLogic_1 : public RestLook {
    TOOLS_RUNTIME(DefaultBottleLogic_1)
    DefaultBottleLogic_1() : RestLook({.look = {.normal = kShow, .select = kShow}}) {}
};

class DefaultBottleLogic_2 : public RestLook {
    TOOLS_RUNTIME(DefaultBottleLogic_2)
    DefaultBottleLogic_2() : RestLook({.look = {.normal = kShow, .select = kShow}, .normalAboveSelect = true}) {}
};

class UsingBottleLogic_1 : public Effect {
    TOOLS_RUNTIME(UsingBottleLogic_1)
    void execute(Tool* tool, bool resumed) override;
};

class AfterBottleLogic_1 : public Effect {
    TOOLS_RUNTIME(AfterBottleLogic_1)
    void execute(Tool* tool, bool resumed) override;
};

class ClickBottleLogic_1 : public Effect {
    TOOLS_RUNTIME(ClickBottleLogic_1)
    void execute(Tool* tool, bool resumed) override;
};

}  // namespace tools

#pragma GCC diagnostic pop
