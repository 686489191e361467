/*
 * Checks a single tool from close by: which touches it takes, which sprites and children count as
 * part of it, and how the points on its use sprite follow the finger. Most tests put a tool on the
 * content layer with addTool and call its touch methods directly with a made-up touch, past the
 * engine's touch dispatch. What the logic hears is read from the shared notes.
 */
#include "tools/core/Tool.h"

#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/input/Touch.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

constexpr engine::Vec2 kAt{200, 300};  // the tool's middle; its box is 170..230 x 270..330

class ToolTest : public ToolsTest {
protected:
    // Both points are the same, so a move made with this touch has equal previous and current
    // positions.
    static engine::Ptr<engine::Touch> touchAt(engine::Vec2 point) { return engine::Touch::create(1, point, point); }
    static bool takes(Tool* tool, engine::Vec2 point) { return tool->toolTouchBegin(touchAt(point), nullptr); }
};

// A touch child counts by its local z, strictly inside the bands around the sprites, and by its plain box.
TEST_F(ToolTest, TouchChildrenCountByTheirBandAndTheirUnscaledBox) {
    // One child and one touch on it. A z of 15 lies between the bounds 10 and 20 and counts, while
    // the bounds themselves do not.
    struct Case {
        int z;
        bool visible;
        float scale;
        engine::Vec2 touch;
        bool hit;
    };
    constexpr engine::Vec2 kInChild{260, 280};     // the child sits at 250..270 x 270..290
    // The child starts at x 250 and is 20 wide. At scale 2 it is drawn over 250..290, so x 285 is
    // on the picture but outside the plain box 250..270.
    constexpr engine::Vec2 kScaledOnly{285, 280};  // inside it only if its scale counted
    const Case cases[] = {
        {-1, true, 1, kInChild, false},   {0, true, 1, kInChild, true},     {5, false, 1, kInChild, false},
        {10, true, 1, kInChild, false},   {15, true, 1, kInChild, true},    {20, true, 1, kInChild, false},
        {25, true, 1, kInChild, true},    {30, true, 1, kInChild, false},   {500, true, 1, kInChild, true},
        {1000, true, 1, kInChild, false}, {5, true, 2, kScaledOnly, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        Tool* tool = addTool("t", kAt);
        engine::Node* child = engine::Node::create();
        child->setContentSize({20, 20});
        child->setPosition(80, 0);
        child->setScale(c.scale);
        child->setVisible(c.visible);
        tool->addSlefChild(child, true);
        // Set after the child is added, so that the z of the case is the one in force when the
        // touch comes.
        child->setLocalZOrder(c.z);
        EXPECT_EQ(takes(tool, c.touch), c.hit);
        tool->removeFromParent();
        // Cleared and registered again in the order SetUp uses, because the next round adds
        // another tool with the tag t.
        manager()->clear(true);
        manager()->registerManager(content(), 0);
    }
}

TEST_F(ToolTest, ALockedDisabledOrHiddenToolRefusesTouches) {
    struct Case {
        const char* what;
        std::function<void(Tool*)> spoil;
    };
    const Case cases[] = {
        {"locked", [](Tool* tool) { tool->setActionLock(true); }},
        {"disabled", [](Tool* tool) { tool->setEnable(false); }},
        {"hidden", [](Tool* tool) { tool->setVisible(false); }},
        {"in a hidden page", [](Tool* tool) { tool->getParent()->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last case hides the tool's parent, which is the content layer itself. Showing it
        // again each round lets the cases stand in any order.
        content()->setVisible(true);
        Tool* tool = addTool("t", kAt);
        // Shows that the tool takes the touch until it is spoiled, so the refusal below can only
        // come from the spoiling.
        ASSERT_TRUE(takes(tool, kAt));
        c.spoil(tool);
        EXPECT_FALSE(takes(tool, kAt));
        tool->removeFromParent();
    }
}

TEST_F(ToolTest, TheUseSpriteOfTheActiveToolIsNotPartOfIt) {
    Tool* tool = addTool("t", kAt);
    engine::Sprite* use = tool->getUseSprite();
    use->setVisible(true);
    use->setPosition(tool->convertToNodeSpace({400, 500}));
    // The point is far outside the tool's own box, 170..230 x 270..330, so only the use sprite can
    // take it.
    EXPECT_TRUE(takes(tool, {410, 510}));
    manager()->enterActive(tool);
    EXPECT_FALSE(takes(tool, {410, 510}));
    EXPECT_TRUE(takes(tool, kAt));
}

TEST_F(ToolTest, ToolsWithoutSelectOrUsePicturesWorkAndNeedANormalOne) {
    Tool* bare = Tool::create("tool.png", "", "");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), (engine::Size{kToolSide, kToolSide}));
    EXPECT_EQ(bare->getSelectSprite()->getContentSize(), (engine::Size{0, 0}));
    EXPECT_FALSE(bare->getSelectSprite()->isVisible());
    EXPECT_FALSE(bare->getUseSprite()->isVisible());
    EXPECT_EQ(Tool::create("", "tool.png", "use.png"), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "normal image shold not be nullptr!"), 1);
    bare->setToolTag("");
    EXPECT_EQ(bare->getToolTag(), "tag");
}

// With drag point (0.5, 0) the bottom middle of the use sprite follows the finger; the logic hears the response
// point and its particle sits on the action point.
TEST_F(ToolTest, ThePointsOnTheUseSpriteFollowTheFinger) {
    Tool* tool = addTool("t", kAt);
    tool->setDragPoint({0.5f, 0});
    tool->setResponsePoint({0.5f, 0});
    tool->setActionPoint({0.5f, 1});
    constexpr engine::Vec2 kFinger{300, 600};
    tool->toolTouchMove(touchAt(kFinger), nullptr);
    EXPECT_EQ(tool->getReponsePos(), kFinger);
    // The drag point is the sprite's bottom middle and the action point its top middle. The sprite
    // is 80 high, so the action point is 80 above the finger.
    EXPECT_EQ(tool->getActionPos(), (kFinger + engine::Vec2{0, 80}));
    tool->executeLogicMove(touchAt(kFinger));
    EXPECT_EQ(notes().lastPrevious, kFinger);
    EXPECT_EQ(notes().lastCurrent, kFinger);
}

TEST_F(ToolTest, ALogicOutlivingItsToolForgetsTheToolAndTheBean) {
    Tool* tool = addTool("t", kAt);
    // This pointer keeps the logic alive on its own. The tool has to lose its parent, the manager
    // and the pool before it goes, and the raw pointer to it must not be used after the step.
    engine::Ptr<OperateLogic> logic = tool->getLogic();
    ASSERT_EQ(logic->getBean(), &tool->getToolBean());
    tool->removeFromParent();
    manager()->clear(true);
    player->step();  // the pool lets the tool go
    EXPECT_EQ(logic->getBean(), nullptr);
    EXPECT_EQ(logic->getTool(), nullptr);
}

}  // namespace
}  // namespace tools::testing
