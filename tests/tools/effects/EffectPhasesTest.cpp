/*
 * Runs each listed effect in the phase it belongs to and checks how it leaves the tool. A row of
 * kCases names the effect, the phase and the expected end state. addToolFor builds a tool with
 * that effect in its slot and note-taking effects in the others, playPhase makes the gesture that
 * leads to the phase and waits for the movements to end, and the test body compares sprites,
 * position, angle, opacity, lock and active state with the row. Positions in the rows are in the
 * tool's own space, and world() turns them into scene points for the touches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"
#include "tools/core/ToolsTest.h"

namespace {

using engine::Vec2;
using tools::Tool;

// Decides two things for a row: which slot of the tool gets the effect and which gesture is
// played.
enum class Phase { Default, Before, Using, After, Click };

// Where a tool's use sprite ends, in the tool's space. The tool is 60 x 60 at (200, 300); the use sprite is
// 40 x 80 on anchor (0, 0), the select sprite 20 x 20 on its middle, both first on the tool's middle.
constexpr Vec2 kHome{30, 30};
// In the scene this is (210, 315), inside the tool's box, so the press lands on the tool.
constexpr Vec2 kFinger{40, 45};    // where the finger comes down and is held
constexpr Vec2 kAway{130, -70};    // where the use sprite was dragged before release
// In the scene this is 200 - 30 + 150 = 320 and 300 - 30 + 210 = 480.
constexpr Vec2 kMiddle{150, 210};  // the middle of the window
// Half of the 40 x 80 sprite taken from the tool's middle: 30 - 20 = 10 and 30 - 40 = -10.
constexpr Vec2 kCentred{10, -10};  // the use sprite centred on the tool
// Marks an angle that is not checked. Zero and negative angles are real expectations, so no
// ordinary number could serve; and as NaN is not equal even to itself, it has to be recognised
// with std::isnan.
constexpr float kAnyAngle = std::numeric_limits<float>::quiet_NaN();

// Rows are filled by position, so the order of the fields is part of the table. A row that sets a
// late field must spell out those before it: Using_3 writes kAnyAngle and -1 only to reach active.
struct Case {
    const char* effect;
    Phase phase;
    // The sprites shown at the end: normal, select, use.
    bool normal, select, use;
    // Left empty, the position is not compared at all.
    std::optional<Vec2> useAt = std::nullopt;
    float useAngle = kAnyAngle;
    // A negative value means the opacity is not checked; 0 is a real expectation, as in
    // UsingShadow_4.
    int normalOpacity = -1;
    // Compared for every row, so a row that leaves it out demands that the tool is not the active
    // one.
    bool active = false;
    // The default effect the tool starts with in the other phases.
    const char* start = "Default_1";
};

// GoogleTest finds this by the type of its argument and prints the effect's name for a failed row;
// without it the struct would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.effect;
}

// clang-format off
const Case kCases[] = {
    {"Default_1", Phase::Default, true, false, false, kHome},
    {"Default_2", Phase::Default, true, false, true, Vec2{60, 0}},
    {"Default_3", Phase::Default, true, false, true, Vec2{65, 0}},
    {"Default_4", Phase::Default, true, false, true, kCentred},
    {"DefaultShadow_1", Phase::Default, true, true, false, kHome},
    {"DefaultShadow_3", Phase::Default, true, true, true, kCentred},
    {"DefaultShadow_4", Phase::Default, true, true, false, kHome},
    {"DefaultShadow_6", Phase::Default, true, true, true, Vec2{10, -20}},
    {"DefaultShadow_7", Phase::Default, true, true, true, Vec2{10, 0}},
    {"DefaultNext", Phase::Default, true, false, false, kHome},
    {"DefaultBottleLogic_1", Phase::Default, true, true, false, kHome},
    {"DefaultBottleLogic_2", Phase::Default, true, true, false, kHome},
    {"DefaultShadow_8", Phase::Default, true, true, true, Vec2{60, 0}},
    {"DefaultShadow_8_action", Phase::Default, true, true, true, Vec2{35, 0}},
    {"DefaultNext_Scale", Phase::Default, true, false, false, kHome},
    {"MyDefault_9", Phase::Default, true, false, false, kHome},
    {"DefaultEyeMask", Phase::Default, true, true, false, kHome},
    {"DefaultEyeMask_1", Phase::Default, true, true, false, kHome},

    {"BeforeEffect_None", Phase::Before, true, false, false, kHome},
    {"Before_1", Phase::Before, false, true, true, kFinger},
    {"Before_2", Phase::Before, false, true, true, kFinger},
    {"BeforeEffect_3", Phase::Before, false, true, true, kHome},
    {"Before_3", Phase::Before, true, false, false, kHome, kAnyAngle, 150},
    {"BeforeNext", Phase::Before, false, true, false, kHome},

    {"Using_1", Phase::Using, false, false, true, kFinger},
    {"Using_2", Phase::Using, true, false, true, kFinger, kAnyAngle, 255},
    {"Using_3", Phase::Using, false, true, true, kFinger, kAnyAngle, -1, true},
    {"Using_4", Phase::Using, true, false, false, kFinger, -90, 255},
    {"Using_5", Phase::Using, true, false, false, kFinger, -45, 255},
    {"Using_6", Phase::Using, false, false, true, kFinger, -45},
    {"UsingShadow_3", Phase::Using, true, false, true, kFinger, -45, 255},
    {"UsingShadow_4", Phase::Using, true, false, true, kFinger, kAnyAngle, 0},
    {"UsingShadow_5", Phase::Using, true, false, true, kFinger, 0},
    {"UsingShadow_6", Phase::Using, true, false, true, kFinger, 45},
    {"UsingShadow_7", Phase::Using, true, false, true, kFinger, -45, 0},
    {"UsingShadow_8", Phase::Using, true, false, true, kFinger, 45, 0},
    {"UsingShadow_9", Phase::Using, true, false, true, kFinger, -120, 0},
    {"UsingShadow_10", Phase::Using, true, true, true, kMiddle, kAnyAngle, 0, true},
    {"UsingShadow_11", Phase::Using, true, false, true, kFinger, -90, 255},
    {"MyUsingShadow_3", Phase::Using, true, false, true, kFinger, 5, 255},
    {"MyUsingShadow_3_ext", Phase::Using, true, false, true, kFinger, 30, 0},
    {"MyUsingShadow_3_e", Phase::Using, true, false, true, kFinger, -30, 0},
    {"MyUsingShadow_6", Phase::Using, true, false, true, kFinger, 45},
    {"MyUsingShadow_8", Phase::Using, true, false, true, kFinger, -45, 0},
    {"MyUsingShadow_11", Phase::Using, true, false, true, kFinger, -90, 0},
    {"MyUsingShadow_12", Phase::Using, true, false, true, kHome, 0, 0},
    {"MyUsingShadow_13", Phase::Using, true, false, true, kFinger, 0, 0},
    {"MyUsingShadow_9", Phase::Using, false, true, true, kMiddle, kAnyAngle, -1, true},
    {"UsingBottleLogic_1", Phase::Using, false, false, true, kFinger, -15},
    {"UsingEyeMask", Phase::Using, true, false, false, kFinger, kAnyAngle, 255},
    {"UsingEyeMask_1", Phase::Using, true, false, false, kHome},

    {"After_1", Phase::After, true, false, false, kHome},
    {"After_2", Phase::After, true, false, false, kHome},
    {"After_3", Phase::After, true, false, false, kHome, kAnyAngle, 255},
    {"After_4", Phase::After, true, false, false, kHome},
    {"After_5", Phase::After, true, false, false, kHome, 0, 255},
    {"After_6", Phase::After, true, false, false, kHome, 0, 255},
    {"AfterShadow_1", Phase::After, true, true, false, kHome, 0, 255},
    {"AfterShadow_2", Phase::After, true, false, false, kHome, kAnyAngle, 255},
    {"AfterShadow_4", Phase::After, true, false, false, kHome, 0, 255},
    {"AfterNext", Phase::After, true, false, false, kAway, kAnyAngle},
    {"AfterBottleLogic_1", Phase::After, true, false, false, kHome, 0},
    {"AfterShadow_4_ext", Phase::After, true, false, false, kHome, 0},
    {"MyAfterShadow_4", Phase::After, true, false, false, kHome, 0, 255},
    {"MyAfterShadow_12", Phase::After, true, false, false, kHome, kAnyAngle, 255},
    {"MyAfter_9", Phase::After, true, true, false, kAway},
    {"AfterEyeMask", Phase::After, true, false, false, kHome, kAnyAngle, 255},
    {"AfterEyeMask_1", Phase::After, true, false, false, kHome},

    // Tapped with the use sprite shown, the jumps land on the origins and let the tool go.
    {"Click_1", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"Click_2", Phase::Click, true, false, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"Click_3", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"Click_4", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickShadow_1", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickShadow_2", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickShadow_3", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickShadow_1_1", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickShadow_2_1", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"MyClickShadow_1", Phase::Click, true, true, true, kCentred, kAnyAngle, 255, false, "DefaultShadow_3"},
    {"ClickBottleLogic_1", Phase::Click, true, true, true, kCentred, kAnyAngle, -1, false, "DefaultShadow_3"},
    {"ClickEyeMask", Phase::Click, true, true, true, kCentred, kAnyAngle, -1, false, "DefaultShadow_3"},
    {"Click_Switch_1", Phase::Click, true, true, true, kCentred, kAnyAngle, -1, false, "DefaultShadow_3"},
    // Tapped with the use sprite hidden, nothing jumps and the tool is not left locked for good.
    {"Click_1", Phase::Click, true, false, false, kHome, kAnyAngle, 255},
    {"Click_4", Phase::Click, true, false, false, kHome, kAnyAngle, 255},
    {"ClickShadow_2", Phase::Click, true, false, false, kHome, kAnyAngle, 255},
    {"ClickShadow_2_1", Phase::Click, true, false, false, kHome, kAnyAngle, 255},
    {"ClickEyeMask", Phase::Click, true, false, false, kHome},
    {"Effect", Phase::Click, true, false, false, kHome},
};
// clang-format on

class EffectPhasesTest : public tools::testing::ToolsTest, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr Vec2 kToolAt{200, 300};

    void SetUp() override {
        // The base starts the engine and makes the common pictures; the select picture is needed
        // only here, because makeTool gives its tools none.
        ToolsTest::SetUp();
        writePicture("select.png", 20, 20);
    }

    // Phases starts with the note-taking effects, which do not touch the sprites. Only the row's
    // effect and the default effect can therefore account for the end state. The second Click_1
    // row, for example, gets Default_1 at the start, Click_1 for the tap and notes for the rest.
    Tool* addToolFor(const Case& c) {
        Phases phases;
        // In the Default phase the effect under test is itself the starting effect, and c.start is
        // not used.
        phases.defaultEffect = c.phase == Phase::Default ? c.effect : c.start;
        if (c.phase == Phase::Before) phases.before = c.effect;
        if (c.phase == Phase::Using) phases.using_ = c.effect;
        if (c.phase == Phase::After) phases.after = c.effect;
        if (c.phase == Phase::Click) phases.click = c.effect;
        Tool* tool = Tool::create("tool.png", "select.png", "use.png");
        tool->setToolTag(c.effect);
        tool->setDefaultState(manager()->addDefaultEffect(phases.defaultEffect));
        tool->setBeforeState(manager()->addBeforeEffect(phases.before));
        tool->setUsingState(manager()->addUsingEffect(phases.using_));
        tool->setAfterState(manager()->addAfterEffect(phases.after));
        tool->setClickState(manager()->addClickEffect(phases.click));
        tool->setLogicCode(manager()->addLogic(phases.logic));
        tool->setPosition(kToolAt);
        content()->addChild(tool, 1);
        // Comes last, when the effects, the logic, the position and the parent are all set. The
        // Default phase needs no more than this: playPhase only waits for it.
        manager()->registerTool(tool);
        return tool;
    }

    // The tool's middle less half its side is its lower left corner, (170, 270), and the point is
    // counted from there. kAway becomes (300, 200).
    static Vec2 world(Vec2 inTool) { return kToolAt - Vec2{30, 30} + inTool; }

    // Ends with the finger still down for Before and Using, and with it lifted for After and
    // Click.
    void playPhase(Phase phase) {
        switch (phase) {
            case Phase::Default:
                break;
            case Phase::Before:
                // The finger stays down through the final wait, so the using phase can follow
                // within this case. It is NoteUsing then, which leaves the sprites as the before
                // effect put them.
                press(world(kFinger));
                break;
            case Phase::Using:
                press(world(kFinger));
                player->wait(0.4f);
                break;
            case Phase::After:
                press(world(kFinger));
                // Holding the finger brings the tool into use. Without this wait the gesture would
                // start like the tap of the Click case, and the after effect would have no use to
                // end.
                player->wait(0.4f);
                // Goes from (210, 315) to (300, 200) in five frames, so the use sprite is away
                // from home when the finger lifts and the after effect has to bring it back, or
                // leave it at kAway as AfterNext does.
                moveBy(world(kFinger), world(kAway) - world(kFinger), 5);
                release(world(kAway));
                break;
            case Phase::Click:
                // No frame passes between press and release, which makes this a tap and not a use.
                press(world(kFinger));
                release(world(kFinger));
                break;
        }
        // Gives timed movements and fades time to finish, since the checks are about the end state
        // and not the way to it. An effect that runs longer would be caught halfway.
        player->wait(1.5f);
    }
};

// Visibility, the lock and the active state are checked for every row; position, angle and opacity
// only where the row states them.
TEST_P(EffectPhasesTest, LeavesTheToolAsItsRowSays) {
    const Case& c = GetParam();
    Tool* tool = addToolFor(c);
    playPhase(c.phase);

    EXPECT_EQ(tool->getNormalSprite()->isVisible(), c.normal);
    EXPECT_EQ(tool->getSelectSprite()->isVisible(), c.select);
    EXPECT_EQ(tool->getUseSprite()->isVisible(), c.use);
    if (c.useAt) {
        // Half a unit of tolerance, because a position reached by a movement need not be exact to
        // the last digit.
        EXPECT_NEAR(tool->getUseSprite()->getPositionX(), c.useAt->x, 0.5f);
        EXPECT_NEAR(tool->getUseSprite()->getPositionY(), c.useAt->y, 0.5f);
    }
    if (!std::isnan(c.useAngle)) {
        EXPECT_NEAR(tool->getUseSprite()->getRotation(), c.useAngle, 0.01f);
    }
    if (c.normalOpacity >= 0) {
        EXPECT_EQ(tool->getNormalSprite()->getOpacity(), c.normalOpacity);
    }
    // No row can opt out of this: whatever an effect locks while it runs must be unlocked again by
    // the end of the wait.
    EXPECT_FALSE(tool->isActionLock()) << "a tool left locked can never be touched again";
    EXPECT_EQ(manager()->isActive(tool), c.active);
}

INSTANTIATE_TEST_SUITE_P(EveryEffect, EffectPhasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The index keeps the names unique, which GoogleTest requires, as
                             // some effects have two rows: Click_1 appears as Click_1_68 and
                             // Click_1_81. It is the row's place in kCases, so a new row in the
                             // middle renames the tests after it. Effect names may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.effect) + "_" + std::to_string(info.index);
                         });

}  // namespace
