#pragma once

#include "tools/effects/NoEffect.h"
#include "tools/effects/Press.h"

// The stock before effects: what a tool does when the finger comes down on it.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

class BeforeEffect_None : public NoEffect {
    TOOLS_RUNTIME(BeforeEffect_None)
};

class Before_1 : public Press {
    TOOLS_RUNTIME(Before_1)
    Before_1() : Press({.look = {kHide, kShow, kShow}, .liftSelect = true, .useToFinger = true}) {}
};

class Before_2 : public Press {
    TOOLS_RUNTIME(Before_2)
    Before_2() : Press({.look = {kHide, kShow, kShow}, .liftSelect = true, .useToFinger = true}) {}
};

class BeforeEffect_3 : public Press {
    TOOLS_RUNTIME(BeforeEffect_3)
    BeforeEffect_3() : Press({.look = {kHide, kShow, kShow}, .hopUse = true}) {}
};

class Before_3 : public Press {
    TOOLS_RUNTIME(Before_3)
    Before_3() : Press({.dimWhenFresh = 150}) {}
};

class BeforeNext : public Press {
    TOOLS_RUNTIME(BeforeNext)
    BeforeNext() : Press({.look = {.normal = kHide, .select = {SpriteLook::Show, 160}}}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
