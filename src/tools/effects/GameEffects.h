/*
 * Describes the game's phase effects mainly as rows handed to a shared base class, whose execute
 * does the work. Rest looks place the sprites and save their origins, pick-ups bring the use
 * sprite to the finger, and jumps land on the saved origins, so a tool's rest look has to run
 * before its jumps. The eye-mask effects and MyUsingShadow_9 have code of their own instead of a
 * row.
 */
#pragma once

#include "tools/effects/Jump.h"
#include "tools/effects/NoEffect.h"
#include "tools/effects/PickUp.h"
#include "tools/effects/RestLook.h"
#include "tools/effects/SetLook.h"
#include "tools/effects/Sticky.h"
#include "tools/effects/UseFliesHome.h"

// The game's own phase effects, beside the stock ones. Mind the names: MyUsingShadow_3, _8 and _11 are not
// the stock UsingShadow_3, _8 and _11.
// A row names only the fields that differ from their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

// On a tool 100 wide the use sprite's anchor goes to x = 50 + 30 = 80; the select sprite, placed
// after it, takes the same anchor and spot.
class DefaultShadow_8 : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_8)
    DefaultShadow_8()
        : RestLook({.look = {kShow, kShow, kShow}, .placeUse = useRightOfMiddle(30), .placeSelect = selectOnUse()}) {}
};

// The placements form a chain: select copies use, and normal is set off from use. On a tool 100
// wide, use sits at x = 55 and normal at x = 40, 60 points higher. The wink hops back to the
// origins saved from these places.
class DefaultShadow_8_action : public RestLook {
    TOOLS_RUNTIME(DefaultShadow_8_action)
    DefaultShadow_8_action()
        : RestLook({.look = {kShow, kShow, kShow},
                    .placeUse = useRightOfMiddle(5),
                    .placeSelect = selectOnUse(),
                    .placeNormal = normalOffUse({-15, 60}),
                    .idle = Idle::WinkEvery7s}) {}
};

// Two eye-mask pieces lie on the tool (tags 1 and 2); each new tool gets the next of three mask sets.
class DefaultEyeMask : public Effect {
    TOOLS_RUNTIME(DefaultEyeMask)
    void execute(Tool* tool, bool resumed) override;
    // Static, so the count runs on from tool to tool; it holds 1 to 3 and names the set that the
    // next tool gets.
    static int maskSet;
};

// The piece under the finger, left or right half, leaves the tool.
class UsingEyeMask : public Effect {
    TOOLS_RUNTIME(UsingEyeMask)
    void execute(Tool* tool, bool resumed) override;
};

// Both pieces lie on the tool again.
class AfterEyeMask : public Effect {
    TOOLS_RUNTIME(AfterEyeMask)
    void execute(Tool* tool, bool resumed) override;
};

// The pieces still on the tool hop onto the use origin.
class ClickEyeMask : public Effect {
    TOOLS_RUNTIME(ClickEyeMask)
    void execute(Tool* tool, bool resumed) override;
};

// The same look as DefaultNext, with a pulse in scale instead of opacity.
class DefaultNext_Scale : public RestLook {
    TOOLS_RUNTIME(DefaultNext_Scale)
    DefaultNext_Scale() : RestLook({.look = {.normal = kShow, .select = kHide}, .idle = Idle::ScalePulse}) {}
};

// Both leaps start together, each sprite onto its own origin, with heights of opposite sign. The
// second one carries the unlock and the look that shows all three sprites.
class ClickShadow_1_1 : public Jump {
    TOOLS_RUNTIME(ClickShadow_1_1)
    ClickShadow_1_1()
        : Jump({.look = {kShow, kHide, kShow},
                .first = {Part::Use, Part::Use, 30, {}},
                .second = Leap{Part::Normal, Part::Normal, -30, {kShow, kShow, kShow}}}) {}
};

// The use sprite must be in view at the start; it is then hidden while the select sprite jumps
// onto the use origin, and shown again on landing. Being the sole leap, this one also unlocks the
// tool.
class ClickShadow_2_1 : public Jump {
    TOOLS_RUNTIME(ClickShadow_2_1)
    ClickShadow_2_1()
        : Jump({.needsUseInView = true,
                .look = {.use = kHide},
                .first = {Part::Select, Part::Use, 30, {.use = kShow}}}) {}
};

// Inherits an empty execute, so it neither changes a sprite nor locks the tool.
class Click_Switch_1 : public NoEffect {
    TOOLS_RUNTIME(Click_Switch_1)
};

// The use sprite turns to 5 degrees with a touch and to 30 without one. The select sprite fades
// within the same 0.15 s.
class MyUsingShadow_3 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_3)
    MyUsingShadow_3()
        : PickUp({.look = {.normal = kShow, .use = kShow},
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 5,
                  .angleWithout = 30}) {}
};

// Names its sprite states under landing, not look; AfterShadow_4_ext does the reverse.
class MyAfterShadow_4 : public UseFliesHome {
    TOOLS_RUNTIME(MyAfterShadow_4)
    MyAfterShadow_4()
        : UseFliesHome({.lock = true,
                        .turnUpright = true,
                        .landing = {.normal = kOpaque, .use = kHide},
                        .landingFadeInSelect = 0.3f}) {}
};

// Names no angleWithout, so the 30 degrees hold with or without a touch. Both tray sprites fade.
class MyUsingShadow_3_ext : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_3_ext)
    MyUsingShadow_3_ext()
        : PickUp({.look = {.use = kShow},
                  .fadeNormal = 0.15f,
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 30}) {}
};

// The normal sprite gets its state at once from the look, with no fade; only the select sprite
// fades.
class MyUsingShadow_11 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_11)
    MyUsingShadow_11()
        : PickUp({.look = {.normal = kClear, .use = kShow},
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -90}) {}
};

// Names no motion, so the use sprite is shown where it already is and does not go to the finger.
class MyUsingShadow_12 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_12)
    MyUsingShadow_12() : PickUp({.look = {.select = kClear, .use = kShow}, .fadeNormal = 0.5f}) {}
};

class MyAfterShadow_12 : public UseFliesHome {
    TOOLS_RUNTIME(MyAfterShadow_12)
    MyAfterShadow_12()
        : UseFliesHome(
              {.lock = true, .landing = {.use = kHide}, .landingFadeInNormal = 0.3f, .landingFadeInSelect = 0.3f}) {}
};

// The use and select sprites both land on the use origin, from arcs of opposite sign; the select
// sprite's landing unlocks the tool.
class MyClickShadow_1 : public Jump {
    TOOLS_RUNTIME(MyClickShadow_1)
    MyClickShadow_1()
        : Jump({.look = {.normal = kShow, .select = kShow},
                .first = {Part::Use, Part::Use, 30, {}},
                .second = Leap{Part::Select, Part::Use, -30, {.normal = kShow, .select = kShow}}}) {}
};

// The select sprite's fade lasts 0.3 s, twice as long as the 0.15 s follow, so it is still fading
// when that ends.
class MyUsingShadow_6 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_6)
    MyUsingShadow_6()
        : PickUp({.look = {.normal = kShow, .use = kShow},
                  .fadeSelect = 0.3f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 45}) {}
};

// The select sprite is hidden at once and needs no fade, while the normal one is shown first and
// then fades. The angle changes sign without a touch.
class MyUsingShadow_8 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_8)
    MyUsingShadow_8()
        : PickUp({.look = {kShow, kHide, kShow},
                  .fadeNormal = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -45,
                  .angleWithout = 45}) {}
};

// An angle of 0 is a real angle, not a missing one; as angleWithout is left out, 0 serves without
// a touch too.
class MyUsingShadow_13 : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_13)
    MyUsingShadow_13()
        : PickUp({.look = {kShow, kHide, kShow},
                  .fadeNormal = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = 0}) {}
};

// Like AfterShadow_4, but the normal sprite keeps the opacity it faded to.
class AfterShadow_4_ext : public UseFliesHome {
    TOOLS_RUNTIME(AfterShadow_4_ext)
    AfterShadow_4_ext()
        : UseFliesHome({.lock = true, .look = {.normal = kShow}, .fadeInSelect = 0.3f, .turnUpright = true}) {}
};

// Differs from MyUsingShadow_3_ext in its angles: -30 with a touch, 30 without.
class MyUsingShadow_3_e : public PickUp {
    TOOLS_RUNTIME(MyUsingShadow_3_e)
    MyUsingShadow_3_e()
        : PickUp({.look = {.use = kShow},
                  .fadeNormal = 0.15f,
                  .fadeSelect = 0.15f,
                  .motion = Motion::Follow,
                  .duration = 0.15f,
                  .angleWithTouch = -30,
                  .angleWithout = 30}) {}
};

// The first use keeps the tool in the hand in the middle of the screen.
class MyUsingShadow_9 : public Sticky {
    TOOLS_RUNTIME(MyUsingShadow_9)
protected:
    void takeUp(Tool* tool) override;
};

// Has no placements, so the origins saved are the places the sprites already have.
class MyDefault_9 : public RestLook {
    TOOLS_RUNTIME(MyDefault_9)
    MyDefault_9() : RestLook({.look = {kShow, kHide, kHide}}) {}
};

// With skipActive, SetLook returns before it stops or changes anything on the active tool, so this
// look reaches other tools only.
class MyAfter_9 : public SetLook {
    TOOLS_RUNTIME(MyAfter_9)
    MyAfter_9() : SetLook({.skipActive = true, .look = {kShow, kShow, kHide}}) {}
};

}  // namespace tools

#pragma GCC diagnostic pop
