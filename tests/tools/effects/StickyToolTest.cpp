#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolsTest.h"

namespace {

using engine::Vec2;
using tools::Tool;

// A tool that stays in the hand: it is taken up by Using_3 and goes home with After_4, which leaves the tool in
// the hand alone.
class StickyToolTest : public tools::testing::ToolsTest {
protected:
    static constexpr Vec2 kToolAt{200, 300};
    static constexpr Vec2 kLiftedCap{200, 320};  // the select sprite, lifted 20 points while in the hand

    void SetUp() override {
        ToolsTest::SetUp();
        writePicture("select.png", 20, 20);
        tool = Tool::create("tool.png", "select.png", "use.png");
        tool->setDefaultState(manager()->addDefaultEffect("Default_1"));
        tool->setBeforeState(manager()->addBeforeEffect("BeforeEffect_None"));
        tool->setUsingState(manager()->addUsingEffect("Using_3"));
        tool->setAfterState(manager()->addAfterEffect("After_4"));
        tool->setClickState(manager()->addClickEffect("Click_3"));
        tool->setLogicCode(manager()->addLogic("NoteLogic"));
        tool->setPosition(kToolAt);
        content()->addChild(tool, 1);
        manager()->registerTool(tool);
    }

    void hold(Vec2 at) {
        press(at);
        player->wait(0.4f);
        release(at);
        player->wait(1.0f);
    }

    Tool* tool = nullptr;
};

TEST_F(StickyToolTest, ItStaysInTheHandUntilTouchedAgain) {
    hold(kToolAt + Vec2{10, 15});
    EXPECT_TRUE(manager()->isActive(tool));
    EXPECT_TRUE(tool->getUseSprite()->isVisible()) << "the after effect leaves the tool in the hand";

    hold({500, 700});
    EXPECT_TRUE(manager()->isActive(tool)) << "a touch on no tool goes on with it";

    hold(kLiftedCap);
    EXPECT_FALSE(manager()->isActive(tool));
    EXPECT_FALSE(tool->getUseSprite()->isVisible());
    EXPECT_TRUE(tool->getNormalSprite()->isVisible()) << "put away, it lies in the tray again";
}

}  // namespace
