/*
 * Tests the logics that paint, rub, pluck and lather on the slots of a skeleton. Unlike bone
 * canvases, slot canvases are kept in a static cache by slot name, and that is how separate tools
 * come to work on the same one. Many tests therefore use one tool to paint and another to change
 * the paint, then read the middle pixel through the cache. The last ones check who may take a
 * canvas out of the cache and when.
 */
#include <gtest/gtest.h>

#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/Tool.h"
#include "tools/logics/LogicsTest.h"
#include "tools/logics/MySpineLogic_Pop.h"
#include "tools/logics/SpineLogic.h"
#include "tools/logics/SpineLogic2.h"
#include "tools/logics/SpineLogicSpa.h"
#include "tools/logics/SpineLogic_Ext.h"
#include "tools/logics/SpineLogic_Rect.h"

namespace {

using engine::Vec2;
using scribble::ScribbleSpineNode;
using tools::Tool;

class SlotLogicsTest : public tools::testing::LogicsTest {
protected:
    void SetUp() override {
        LogicsTest::SetUp();
        writePicture("makeup/lip/1.png", 32, 32);
        writePicture("makeup/brow/1.png", 32, 32);
        writePicture("makeup/mouth/1.png", 32, 32);
        writePicture("content/111.png", 4, 4);
        writePicture("soft/1.png", 32, 32);
        writePicture("bubble.png", 8, 8);
        model = skeleton();
        player->step();
    }

    // Reads whatever canvas the cache holds under the slot's name, whichever tool made it. The
    // answer is -1 when there is none, so a missing canvas is not mistaken for an empty one.
    static int alphaOf(const char* slot) {
        ScribbleSpineNode* canvas = ScribbleSpineNode::getScribbleNodeIncache(slot);
        return canvas ? alphaAt(canvas->getCanvas(), 16, 16) : -1;
    }

    // One whole gesture, 16 points wide with `at` in its middle, so the brush passes over the
    // pixel that alphaOf reads.
    static void stroke(Tool* tool, Vec2 at) {
        tool->getLogic()->touchDown(at);
        tool->getLogic()->touchMove(at - Vec2{8, 0}, at + Vec2{8, 0});
        tool->getLogic()->touchEnd(at + Vec2{8, 0});
    }

    engine::SkeletonNode* model = nullptr;
};

// The second tool is of another kind and still gets the first one's canvas. The results belong to
// the tool that painted.
TEST_F(SlotLogicsTest, ToolsOnOneSlotShareItsCanvasAndEachPaintsOnIt) {
    Tool* first = toolWith("SpineLogic", model, "lip", "lip");
    Tool* second = toolWith("SpineLogic1", model, "lip", "lip");
    auto* canvas = logicOf<tools::SpineLogic>(first)->getCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(logicOf<tools::SpineLogic>(second)->getCanvas(), canvas);
    EXPECT_EQ(canvas->getLocalZOrder(), -1000) << "behind the model";
    player->step();
    stroke(second, kLip);
    EXPECT_GT(alphaOf("lip"), 200);
    EXPECT_EQ(second->getLogic()->getLogicResults().size(), 1u);
}

// The skeleton has no slot "chin". That is logged once, though a whole stroke follows, and the
// logic goes on without a canvas.
TEST_F(SlotLogicsTest, ABareSlotNameIsLoggedAndTheToolPaintsNothing) {
    Tool* tool = toolWith("SpineLogic", model, "chin", "lip");
    stroke(tool, kLip);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "chin"), 1);
    EXPECT_EQ(logicOf<tools::SpineLogic>(tool)->getCanvas(), nullptr);
}

// Three tools work on one canvas in turn. The last stroke must paint over a spot that was painted
// and then rubbed bare, and it leaves no entry in the results of the lip tool.
TEST_F(SlotLogicsTest, TheLipColourPaintsAgainAfterAnEraserPassed) {
    Tool* painter = toolWith("SpineLogic", model, "lip", "lip");
    Tool* lips = toolWith("SpineLogic_Ext", model, "lip", "lip");
    Tool* eraser = toolWith("SpineLogic2", model, "{lip}");
    player->step();
    stroke(painter, kLip);
    ASSERT_GT(alphaOf("lip"), 200);
    stroke(eraser, kLip);
    ASSERT_EQ(alphaOf("lip"), 0);
    stroke(lips, kLip);
    EXPECT_GT(alphaOf("lip"), 200);
    EXPECT_TRUE(lips->getLogic()->getLogicResults().empty());
}

TEST_F(SlotLogicsTest, TheSlotEraserTakesUpTheCanvasesPaintLogicsMakeLater) {
    Tool* browPainter = toolWith("SpineLogic", model, "brow", "brow");
    // When the eraser is made only brow has a canvas. The name given twice counts once, and lip is
    // kept as pending until a canvas turns up.
    Tool* eraser = toolWith("SpineLogic2", model, "{lip,brow,brow}");
    auto* wipes = logicOf<tools::SpineLogic2>(eraser);
    EXPECT_EQ(wipes->getCanvases().canvases().size(), 1u);
    EXPECT_EQ(wipes->getCanvases().pending(), std::vector<std::string>{"lip"});

    Tool* lipPainter = toolWith("SpineLogic", model, "lip", "lip");
    player->step();
    stroke(lipPainter, kLip);
    stroke(browPainter, kBrow);
    // The down is the moment when pending names are looked up again, so the eraser now holds two
    // canvases.
    eraser->getLogic()->touchDown(kLip);
    EXPECT_EQ(wipes->getCanvases().canvases().size(), 2u);
    eraser->getLogic()->touchMove(kLip - Vec2{8, 0}, kLip + Vec2{8, 0});
    eraser->getLogic()->touchEnd(kLip);
    EXPECT_EQ(alphaOf("lip"), 0);
    EXPECT_GT(alphaOf("brow"), 200);
    // Only the eraser is heard here: the two painters' strokes send no events.
    EXPECT_EQ(events, (std::vector<std::string>{"logic_begin {lip,brow,brow}", "logic_done {lip,brow,brow}"}));
}

// Time alone rubs nothing; it takes a move first, and from then on the paint fades while the
// finger rests. The early reading in `once` leaves paint for the longer rest to take away.
TEST_F(SlotLogicsTest, TheSoftEraserFadesWhereTheFingerRests) {
    Tool* painter = toolWith("SpineLogic", model, "lip", "lip");
    Tool* soft = toolWith("SpineLogic_Soft", model, "lip", "soft");
    player->step();
    stroke(painter, kLip);
    ASSERT_GT(alphaOf("lip"), 200);

    soft->getLogic()->touchDown(kLip);
    player->wait(0.3f);
    EXPECT_GT(alphaOf("lip"), 200) << "a hold that never moved rubs nothing";
    soft->getLogic()->touchMove(kLip - Vec2{8, 0}, kLip + Vec2{8, 0});
    player->wait(0.1f);
    int once = alphaOf("lip");
    player->wait(0.5f);
    EXPECT_LT(alphaOf("lip"), once);
    soft->getLogic()->touchEnd(kLip);
    EXPECT_EQ(events.back(), "logic_done lip");
}

TEST_F(SlotLogicsTest, SlotRectanglesGrowRightAndUpAndAreKept) {
    Tool* tool = toolWith("SpineLogic_Rect", model, "{lip,brow}");
    auto* logic = logicOf<tools::SpineLogic_Rect>(tool);
    // The lip is 32 wide around (180, 250), so its corner is at (180 - 16, 250 - 16).
    engine::Rect slot = model->findSlot("lip")->getCorners().toRect();
    ASSERT_EQ(slot, (engine::Rect{164, 234, 32, 32}));
    logic->touchDown({0, 0});
    // The model leaves after the down, but the moves below still answer to the old place: the
    // rectangles are taken once and kept.
    model->setPosition(0, 0);
    player->step();
    // This point is 49 points past the right and the top edge and still counts as the lip. It is
    // too far right for the brow, whose own edge is at 156.
    logic->touchMove({0, 0}, {164 + 32 + 49, 234 + 32 + 49});
    // One point below the bottom edge at 234 is already outside, so this move sends nothing.
    logic->touchMove({0, 0}, {170, 233});
    logic->touchEnd({170, 240});
    EXPECT_EQ(events, (std::vector<std::string>{"logic_move lip", "logic_done lip"}));
}

TEST_F(SlotLogicsTest, TweezersPluckOnceASecondWhereTheFingerRests) {
    // The first name has no slot: the flags must still follow the rectangles.
    Tool* tool = toolWith("SpineLogic_8", model, "{chin,lip,brow}");
    auto* tweezers = logicOf<tools::SpineLogic_8>(tool);
    tweezers->touchDown(kLip);
    tweezers->touchMove(kLip, kLip + Vec2{1, 0});
    // One pluck a second gives two in 2.1 seconds.
    player->wait(2.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"logic_move lip", "logic_move lip"}));
    tweezers->touchEnd(kLip);

    events.clear();
    // This hold has no move, so a point remembered from the last gesture would show up here as a
    // pluck on the lip.
    tweezers->touchDown({400, 400});
    player->wait(1.5f);
    EXPECT_TRUE(events.empty()) << "a new hold does not pluck where the last gesture cut";
    tweezers->touchEnd({400, 400});

    // Marks the lip as finished. The same hold as before now plucks nothing, and only the end is
    // reported.
    tweezers->setLogicUse("lip");
    tweezers->touchDown(kLip);
    tweezers->touchMove(kLip, kLip + Vec2{1, 0});
    player->wait(1.5f);
    tweezers->touchEnd(kLip);
    EXPECT_EQ(events, std::vector<std::string>{"logic_done lip"}) << "a finished slot is plucked no more";
}

// The mask picture goes by the slot's name and is opaque on its left half only. No wait is needed
// between two bubbles here.
TEST_F(SlotLogicsTest, LatherBubblesFollowTheMaskAndAreCountedUntilCleared) {
    picture("content/spa/lip.png", 32, 32, [](int x, int) {
        return x < 16 ? engine::Color4B{255, 255, 255, 255} : engine::Color4B{0, 0, 0, 0};
    });
    Tool* tool = toolWith("MySpineLogic_Pop", model, "lip", "bubble.png");
    auto* lather = logicOf<tools::MySpineLogic_Pop>(tool);
    lather->touchDown(kLip);
    lather->touchMove(kLip + Vec2{8, 0}, kLip + Vec2{9, 0});
    EXPECT_TRUE(lather->getBubbles().empty()) << "the right half of the mask is clear";
    // The next three moves all end on the slot's middle, so where they start makes the difference:
    // two start on the opaque half and give a bubble, and the one from (600, 600) starts outside
    // and gives none.
    lather->touchMove(kLip - Vec2{8, 0}, kLip);
    lather->touchMove(kLip - Vec2{8, 2}, kLip);
    lather->touchMove({600, 600}, kLip);
    lather->touchEnd(kLip);
    EXPECT_EQ(lather->getBubbles().size(), 2u);
    EXPECT_EQ(events.back(), "logic_done lip");

    lather->forceClearResult();
    EXPECT_EQ(lather->getBubbles().size(), 2u) << "bubbles handed to the rinse still count";
    lather->clearResults();
    EXPECT_TRUE(lather->getBubbles().empty());
}

// The tool is really picked up and then cleared away with the finger still down. The wait is long
// enough for two plucks, so neither the timer nor the looping sound may live on.
TEST_F(SlotLogicsTest, TweezersLeftInMidDragPluckNoMore) {
    Tool* tool = toolWith("SpineLogic_8", model, "{lip}");
    Vec2 at = tool->getPosition();
    press(at);
    player->wait(0.4f);
    tool->getLogic()->touchMove(kLip, kLip + Vec2{1, 0});
    manager()->clear(true);
    player->wait(2.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(player->loopingEffects().empty());
}

TEST_F(SlotLogicsTest, TheSpaCanvasLiesAboveTheModelAndPaintsOnlyWhileAllowed) {
    writePicture("spa/1.png", 32, 32);
    Tool* tool = toolWith("SpineLogic1_Spa", model, "lip", "spa");
    auto* spa = logicOf<tools::SpineLogicSpa>(tool);
    ASSERT_NE(spa->getCanvas(), nullptr);
    EXPECT_EQ(spa->getCanvas()->getLocalZOrder(), 1000);
    EXPECT_EQ(spa->getTargetPath(), "spa/1.png");
    player->step();
    // With the flag off the stroke leaves the pixel empty, but the canvas is there, so alphaOf
    // gives 0 and not -1.
    spa->paintFlag = false;
    stroke(tool, kLip);
    EXPECT_EQ(alphaOf("lip"), 0);
    EXPECT_EQ(tool->getLogic()->getLogicResults().size(), 1u) << "the down still counts the canvas";
    spa->paintFlag = true;
    stroke(tool, kLip);
    EXPECT_GT(alphaOf("lip"), 200);
}

// The canvas is filled before any touch, with a picture of the logic's own and not the one from
// its target. Once the tool is gone, the cache must not hold the canvas any more.
TEST_F(SlotLogicsTest, TheDarkCirclesStartFilledAndLeaveTheCacheWithTheirTool) {
    writePicture("circles/1.png", 32, 32);
    writePicture("content/spa/dark_circles/dark_circles.png", 32, 32);
    Tool* tool = toolWith("SpineLogic2_Ext", model, "lip", "circles");
    EXPECT_GT(alphaOf("lip"), 200) << "the new canvas is filled with the whole picture";
    EXPECT_EQ(logicOf<tools::SpineLogic>(tool)->getTargetPath(), "content/spa/dark_circles/dark_circles.png");
    manager()->clear(true);
    tool->removeFromParent();
    player->step();
    EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("lip"), nullptr);
}

TEST_F(SlotLogicsTest, ALogicFreedLateLeavesTheCanvasOfTheNextSceneInTheCache) {
    writePicture("circles/1.png", 32, 32);
    writePicture("content/spa/dark_circles/dark_circles.png", 32, 32);
    struct Late {
        const char* logic;
        const char* target;
    };
    for (auto [logic, target] : {Late{"SpineLogic_Soft", "soft"}, Late{"SpineLogic2_Ext", "circles"}}) {
        // This reference keeps the old tool and its logic alive after the manager is cleared and
        // the tool has left its parent.
        engine::Ptr<Tool> old(toolWith(logic, model, "lip", target));
        ASSERT_NE(ScribbleSpineNode::getScribbleNodeIncache("lip"), nullptr) << logic;
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        ScribbleSpineNode::clearScribbleNodeInCache("");
        // The new canvas is cached under the same slot name as the old one. When the old logic is
        // freed it must go by the canvas and not by the name, or it would take this one out.
        toolWith("SpineLogic", model, "lip", "lip");
        ScribbleSpineNode* fresh = ScribbleSpineNode::getScribbleNodeIncache("lip");
        ASSERT_NE(fresh, nullptr);
        old->removeFromParent();
        old = nullptr;
        player->step();
        EXPECT_EQ(ScribbleSpineNode::getScribbleNodeIncache("lip"), fresh) << logic;
        // Leaves the manager registered and the cache cleared for the second kind, which starts by
        // making a canvas of its own.
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        ScribbleSpineNode::clearScribbleNodeInCache("");
    }
}

// The target is "lip", yet the first picture comes from the mouth folder; only a later pick is
// taken from the lip folder.
TEST_F(SlotLogicsTest, TheLipsStartFromTheFirstMouthPictureAndTakePicksAtOnce) {
    writePicture("makeup/lip/2.png", 32, 32);
    auto* lips = logicOf<tools::SpineLogic_Ext>(toolWith("SpineLogic_Ext", model, "lip", "lip"));
    ASSERT_NE(lips->getCanvas(), nullptr);
    EXPECT_EQ(lips->getTargetPath(), "makeup/mouth/1.png");
    lips->updateIndex(2L);
    EXPECT_EQ(lips->getTargetPath(), "makeup/lip/2.png");
    // The cache gives back the texture already loaded for this path, so comparing pointers shows
    // whether the canvas paints with the picked picture.
    engine::Texture2D* picked = engine::Director::getInstance()->getTextureCache()->addImage("makeup/lip/2.png");
    EXPECT_EQ(lips->getCanvas()->getScribble()->getTarget()->getTexture(), picked) << "taken before any down";
}

}  // namespace
