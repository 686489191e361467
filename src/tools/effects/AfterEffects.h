/*
 * Gives names to sets of settings: each constructor passes a recipe to SelectFliesHome,
 * UseFliesHome or SetLook, which hold the code that runs. Variants differ by a few fields, and a
 * change to one of those bases reaches the classes built on it. The named fields must keep the
 * order in which the recipe declares them, or the initializer does not compile.
 */
#pragma once

#include "tools/effects/SelectFliesHome.h"
#include "tools/effects/SetLook.h"
#include "tools/effects/UseFliesHome.h"

// The stock after effects: how a tool goes back to the tray when use ends.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

class After_4 : public SelectFliesHome {
    TOOLS_RUNTIME(After_4)
    After_4() : SelectFliesHome({.skipActive = true}) {}
};

class After_1 : public SelectFliesHome {
    TOOLS_RUNTIME(After_1)
    After_1() : SelectFliesHome({.lock = true}) {}
};

class After_2 : public UseFliesHome {
    TOOLS_RUNTIME(After_2)
    After_2() : UseFliesHome({.lock = true, .landing = {.normal = kShow, .use = kHide}}) {}
};

class After_3 : public UseFliesHome {
    TOOLS_RUNTIME(After_3)
    After_3() : UseFliesHome({.look = {.normal = kOpaque}}) {}
};

// After_3 with the lock and the upright turn added.
class After_5 : public UseFliesHome {
    TOOLS_RUNTIME(After_5)
    After_5() : UseFliesHome({.lock = true, .look = {.normal = kOpaque}, .turnUpright = true}) {}
};

// After_5 with the landing look of After_2.
class After_6 : public UseFliesHome {
    TOOLS_RUNTIME(After_6)
    After_6()
        : UseFliesHome({.lock = true,
                        .look = {.normal = kOpaque},
                        .turnUpright = true,
                        .landing = {.normal = kShow, .use = kHide}}) {}
};

// Unlike After_6 it fades the normal sprite in, over the same 0.3 s as the travel, instead of
// setting it opaque through look.
class AfterShadow_1 : public UseFliesHome {
    TOOLS_RUNTIME(AfterShadow_1)
    AfterShadow_1()
        : UseFliesHome({.lock = true,
                        .fadeInNormal = 0.3f,
                        .travel = 0.3f,
                        .turnUpright = true,
                        .landing = {.normal = kShow, .select = kShowOpaque, .use = kHide}}) {}
};

class AfterShadow_2 : public SelectFliesHome {
    TOOLS_RUNTIME(AfterShadow_2)
    AfterShadow_2()
        : SelectFliesHome({.skipActive = true,
                           .turn = 0.2f,
                           .travel = 0.2f,
                           .useTravel = 0.2f,
                           .restInTray = false,
                           .normalReturns = true}) {}
};

// After_5 plus a 0.3 s fade-in of the select sprite.
class AfterShadow_4 : public UseFliesHome {
    TOOLS_RUNTIME(AfterShadow_4)
    AfterShadow_4()
        : UseFliesHome({.lock = true, .look = {.normal = kOpaque}, .fadeInSelect = 0.3f, .turnUpright = true}) {}
};

// The one after effect here built on SetLook, so its recipe has no travel to time.
class AfterNext : public SetLook {
    TOOLS_RUNTIME(AfterNext)
    AfterNext() : SetLook({.look = {.normal = kShowOpaque, .select = {SpriteLook::Hide, 255}}, .pulse = true}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
