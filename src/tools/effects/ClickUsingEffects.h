/*
 * Sets up the click and using effects on four bases: Jump and SetLook for taps, PickUp and Sticky
 * for taking a tool up. The Jump, SetLook and PickUp classes add nothing but a recipe, so the
 * fields they name are what tells them apart; the two Sticky classes override takeUp instead. A
 * look without field names lists normal, select and use in that order, so {kHide, kHide, kShow}
 * leaves only the use sprite visible. Several recipes are near copies, and each has to be changed
 * on its own.
 */
#pragma once

#include "tools/effects/Jump.h"
#include "tools/effects/PickUp.h"
#include "tools/effects/SetLook.h"
#include "tools/effects/Sticky.h"

// The stock click and using effects: how a tool answers a tap, and how it is taken up when use begins.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

class Click_1 : public Jump {
    TOOLS_RUNTIME(Click_1)
    Click_1() : Jump({.needsUseInView = true, .first = {Part::Use, Part::Use, 30, {}}}) {}
};

// The leap's look is the reverse of the starting one: normal hidden and select shown become normal
// shown and select hidden.
class Click_2 : public Jump {
    TOOLS_RUNTIME(Click_2)
    Click_2()
        : Jump({.look = {.normal = kHide, .select = kShow},
                .first = {Part::Select, Part::Use, 30, {.normal = kShow, .select = kHide}}}) {}
};

class Click_3 : public SetLook {
    TOOLS_RUNTIME(Click_3)
    Click_3() : SetLook({.look = {.normal = kOpaque}}) {}
};

// The same recipe as Click_1 under a second name.
class Click_4 : public Jump {
    TOOLS_RUNTIME(Click_4)
    Click_4() : Jump({.needsUseInView = true, .first = {Part::Use, Part::Use, 30, {}}}) {}
};

class Using_1 : public PickUp {
    TOOLS_RUNTIME(Using_1)
    Using_1() : PickUp({.look = {kHide, kHide, kShow}, .motion = Motion::MoveToTouch, .duration = 0.3f}) {}
};

// Unlike Using_1 it sets stop to false and keeps the normal sprite shown and opaque.
class Using_2 : public PickUp {
    TOOLS_RUNTIME(Using_2)
    Using_2()
        : PickUp(
              {.stop = false, .look = {kShowOpaque, kHide, kShow}, .motion = Motion::MoveToTouch, .duration = 0.3f}) {}
};

// The first use keeps the tool in the hand, its cap lifted and wobbling.
class Using_3 : public Sticky {
    TOOLS_RUNTIME(Using_3)
protected:
    // Supplies only the move into the hand; when it runs is left to Sticky.
    void takeUp(Tool* tool) override;
};

class Using_4 : public PickUp {
    TOOLS_RUNTIME(Using_4)
    Using_4()
        : PickUp({.look = {.normal = kOpaque}, .motion = Motion::Follow, .duration = 0.3f, .angleWithTouch = -90}) {}
};

// Using_4 with the angle at -45 instead of -90.
class Using_5 : public PickUp {
    TOOLS_RUNTIME(Using_5)
    Using_5()
        : PickUp({.look = {.normal = kOpaque}, .motion = Motion::Follow, .duration = 0.3f, .angleWithTouch = -45}) {}
};

// The motion and angle of Using_5, but with only the use sprite showing.
class Using_6 : public PickUp {
    TOOLS_RUNTIME(Using_6)
    Using_6()
        : PickUp({.look = {kHide, kHide, kShow}, .motion = Motion::Follow, .duration = 0.3f, .angleWithTouch = -45}) {}
};

// The select sprite gets a fade instead of a look, and the fade lasts as long as the 0.15 s
// follow.
class UsingShadow_3 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_3)
    UsingShadow_3()
        : PickUp({.look = {.normal = kShow, .use = kShow},
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -45}) {}
};

class UsingShadow_4 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_4)
    UsingShadow_4()
        : PickUp({.look = {.select = kHide, .use = kShowOpaque},
                  .fadeNormal = 0.3f,
                  .motion = Motion::MoveToTouch,
                  .duration = 0.3f}) {}
};

// PlaceAtTouch is given no duration, so the fade is the one part timed here.
class UsingShadow_5 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_5)
    UsingShadow_5()
        : PickUp({.look = {.normal = kShow, .use = kShowOpaque}, .fadeSelect = 0.15f, .motion = Motion::PlaceAtTouch}) {
    }
};

// UsingShadow_3 with the angle's sign turned round and a fade of 0.3 s, which outlasts the 0.15 s
// follow.
class UsingShadow_6 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_6)
    UsingShadow_6()
        : PickUp({.look = {.normal = kShow, .use = kShow},
                  .fadeSelect = 0.3f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 45}) {}
};

// Here the normal sprite is the one that fades, so its look is kShow while the select sprite is
// simply hidden.
class UsingShadow_7 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_7)
    UsingShadow_7()
        : PickUp({.look = {kShow, kHide, kShow},
                  .fadeNormal = 0.3f,
                  .motion = Motion::Follow,
                  .duration = 0.3f,
                  .angleWithTouch = -45}) {}
};

// UsingShadow_7 at half the times and with the opposite angle.
class UsingShadow_8 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_8)
    UsingShadow_8()
        : PickUp({.look = {kShow, kHide, kShow},
                  .fadeNormal = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 45}) {}
};

// The fade of UsingShadow_7 with the shorter follow of UsingShadow_8, so the normal sprite is
// still fading when those 0.15 s are over.
class UsingShadow_9 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_9)
    UsingShadow_9()
        : PickUp({.look = {kShow, kHide, kShow},
                  .fadeNormal = 0.3f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -120}) {}
};

// The first use keeps the tool in the hand in the middle of the screen, its cap floating above it.
class UsingShadow_10 : public Sticky {
    TOOLS_RUNTIME(UsingShadow_10)
protected:
    void takeUp(Tool* tool) override;
};

// UsingShadow_3 with the angle at -90 instead of -45.
class UsingShadow_11 : public PickUp {
    TOOLS_RUNTIME(UsingShadow_11)
    UsingShadow_11()
        : PickUp({.look = {.normal = kShow, .use = kShow},
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -90}) {}
};

// The two leaps have opposite signs, 30 for the select part and -30 for the normal part.
class ClickShadow_1 : public Jump {
    TOOLS_RUNTIME(ClickShadow_1)
    ClickShadow_1()
        : Jump({.look = {.normal = kShow, .select = kShow},
                .first = {Part::Select, Part::Use, 30, {}},
                .second = Leap{Part::Normal, Part::Use, -30, {.normal = kShow, .select = kShow}}}) {}
};

class ClickShadow_2 : public Jump {
    TOOLS_RUNTIME(ClickShadow_2)
    ClickShadow_2()
        : Jump({.needsUseInView = true,
                .first = {Part::Use, Part::Use, 30, {.normal = kOpaque}},
                .second = Leap{Part::Select, Part::Select, -30, {}}}) {}
};

// ClickShadow_1 without the second leap.
class ClickShadow_3 : public Jump {
    TOOLS_RUNTIME(ClickShadow_3)
    ClickShadow_3() : Jump({.look = {.normal = kShow, .select = kShow}, .first = {Part::Select, Part::Use, 30, {}}}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
