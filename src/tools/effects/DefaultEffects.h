/*
 * Each class is a RestLook with a row of its own and no further code. The constructor hands the
 * row over, and RestLook::execute later applies the look, runs the placements and saves the
 * origins. A placement that a row leaves out keeps that sprite where it already is.
 */
#pragma once

#include "tools/effects/RestLook.h"

// The stock default effects: the look a tool rests with in the tray.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

class Default_1 : public RestLook {
    TOOLS_RUNTIME(Default_1)
    Default_1() : RestLook({}) {}
};

// The three bare look values stand for normal, select and use in that order, so the select sprite
// is the hidden one.
class Default_2 : public RestLook {
    TOOLS_RUNTIME(Default_2)
    Default_2() : RestLook({.look = {kShow, kHide, kShow}, .placeUse = useOnRightEdge()}) {}
};

// On a tool 100 wide, a use sprite 40 wide with its anchor at 0.5 lands at x = 100 + 20 + 5 = 125,
// so its left edge is 5 points off the tool.
class Default_3 : public RestLook {
    TOOLS_RUNTIME(Default_3)
    Default_3() : RestLook({.look = {kShow, kHide, kShow}, .placeUse = useRightOfTool(5)}) {}
};

class Default_4 : public RestLook {
    TOOLS_RUNTIME(Default_4)
    Default_4() : RestLook({.look = {kShow, kHide, kShow}, .placeUse = atFraction(Part::Use, {0.5f, 0.5f})}) {}
};

class DefaultShadow_1 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_1)
    DefaultShadow_1() : RestLook({.look = {.normal = kShow, .select = kShow}}) {}
};

class DefaultShadow_3 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_3)
    DefaultShadow_3()
        : RestLook({.look = {kShow, kShow, kShow},
                    .placeUse = atFraction(Part::Use, {0.5f, 0.5f}),
                    .placeSelect = atFraction(Part::Select, {0.5f, 0.5f})}) {}
};

class DefaultShadow_4 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_4)
    DefaultShadow_4() : RestLook({.look = {.normal = kShow, .select = kShow}, .placeUse = useOnSelect()}) {}
};

// Relies on the use sprite being placed first: the select sprite then copies the anchor and
// position it finds there.
class DefaultShadow_6 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_6)
    DefaultShadow_6()
        : RestLook({.look = {kShow, kShow, kShow},
                    .placeUse = atFraction(Part::Use, {0.5f, 1}),
                    .placeSelect = selectOnUse()}) {}
};

class DefaultShadow_7 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_7)
    DefaultShadow_7()
        : RestLook({.look = {kShow, kShow, kShow},
                    .placeUse = atFraction(Part::Use, {0.5f, 0}),
                    .placeSelect = atFraction(Part::Select, {0.5f, 1})}) {}
};

// The pulse runs on the normal sprite, the one this look shows.
class DefaultNext : public RestLook {
    TOOLS_RUNTIME(DefaultNext)
    DefaultNext() : RestLook({.look = {.normal = kShow, .select = kHide}, .idle = Idle::FadePulse}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
