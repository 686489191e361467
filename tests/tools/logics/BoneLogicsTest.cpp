/*
 * Drives the logics that work on armature bones by calling their touch methods directly, so a test
 * sets the exact points of a stroke while the player moves time on. Tools come from the shared
 * fixture's toolWith, and logicOf casts the logic to the class under test. What a logic did is
 * then read from three places: the alpha of the bone's canvas, the nodes in its results, and the
 * event strings gathered in `events`. The rinsing logics get no model; their nodes are handed to
 * them with addNode.
 */
#include <gtest/gtest.h>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/logics/Logic_1.h"
#include "tools/logics/Logic_10.h"
#include "tools/logics/Logic_2.h"
#include "tools/logics/Logic_3.h"
#include "tools/logics/Logic_4.h"
#include "tools/logics/Logic_7.h"
#include "tools/logics/LogicsTest.h"
#include "tools/logics/OperateLogic_rect.h"

namespace {

using engine::Vec2;
using scribble::ScribbleArmatureNode;
using tools::Tool;

// The doll stands at the origin, so a touch at (0, 0) is the middle of a bone's 32 x 32 picture,
// and the tests look for its paint at canvas pixel (16, 16).
class BoneLogicsTest : public tools::testing::LogicsTest {
protected:
    void SetUp() override {
        LogicsTest::SetUp();
        writePicture("paint.png", 32, 32);
        writePicture("bubble.png", 8, 8);
        doll = armature();
    }

    // Null while the bone still shows its plain picture, since the cast fails then; the tests use
    // this to tell a canvas from no canvas. The bone itself must exist, as it is not checked.
    ScribbleArmatureNode* canvasOn(const std::string& bone) const {
        return dynamic_cast<ScribbleArmatureNode*>(doll->getBone(bone)->getDisplayRenderNode());
    }

    engine::Armature* doll = nullptr;
};

// The first down only swaps the bone's picture for a canvas and leaves no result; a second down
// and a move are needed before there is paint to count.
TEST_F(BoneLogicsTest, TheFirstDownMakesTheBoneCanvasAndTheNextOnesPaintOnIt) {
    Tool* tool = toolWith("Logic_1", doll, "nose", "paint.png");
    auto* logic = logicOf<tools::Logic_1>(tool);
    logic->touchDown({0, 0});
    ScribbleArmatureNode* canvas = canvasOn("nose");
    ASSERT_NE(canvas, nullptr) << "the canvas is the bone's display";
    EXPECT_TRUE(logic->getLogicResults().empty());
    logic->touchEnd({0, 0});

    logic->touchDown({0, 0});
    // The stroke runs from 4 points left of the middle to 4 points right of it, so the 10 x 10
    // brush passes over pixel (16, 16).
    logic->touchMove({-4, 0}, {4, 0});
    EXPECT_EQ(logic->getLogicResults().size(), 1u);
    EXPECT_GT(alphaAt(canvas->getCanvas(), 16, 16), 200);

    logic->clearResults();
    // Clearing takes time, so the fade has to run out before the alpha and the results are read.
    player->wait(0.5f);
    EXPECT_TRUE(logic->getLogicResults().empty());
    EXPECT_EQ(alphaAt(canvas->getCanvas(), 16, 16), 0);
    EXPECT_EQ(canvasOn("nose"), canvas) << "an emptied canvas stays on its bone";
}

// Here the clear comes 0.1 seconds after the end of a stroke, while the fade of that stroke still
// runs. Both work on the one sprite that shows the canvas, so the test looks at that sprite as
// well as at the pixels.
TEST_F(BoneLogicsTest, ClearingWhileAStrokeStillFadesLeavesNoFadeFrozenHalfWay) {
    Tool* tool = toolWith("Logic_9", doll, "nose", "paint.png");
    auto* logic = logicOf<tools::Logic_9>(tool);
    // Two downs with no end between them: the first is there for the canvas, the second starts the
    // stroke.
    logic->touchDown({0, 0});
    logic->touchDown({0, 0});
    logic->touchMove({-4, 0}, {4, 0});
    ScribbleArmatureNode* canvas = canvasOn("nose");
    ASSERT_GT(alphaAt(canvas->getCanvas(), 16, 16), 200);
    logic->touchEnd({4, 0});
    player->wait(0.1f);
    logic->clearResults();
    player->wait(0.5f);

    // The sprite's opacity is separate from the canvas pixels. If it stayed below 255, the canvas
    // would be empty and yet show the next stroke too faint.
    engine::Sprite* shown = canvas->getCanvas()->getSprite();
    EXPECT_EQ(alphaAt(canvas->getCanvas(), 16, 16), 0);
    EXPECT_EQ(shown->getOpacity(), 255);
    EXPECT_EQ(shown->getNumberOfRunningActions(), 0u) << "a frozen fade would cut the next clear short";
}

// No picture is written under the name missing.png. Each kind must still take a whole gesture
// without a canvas, and the bone must keep its plain display, which canvasOn reports as null.
TEST_F(BoneLogicsTest, WithoutItsPictureABoneLogicMakesNoCanvasAndStillWorks) {
    for (const char* kind : {"Logic_1", "Logic_10", "Logic_12", "Logic_2"}) {
        Tool* tool = toolWith(kind, doll, "nose", "missing.png");
        tool->getLogic()->touchDown({0, 0});
        tool->getLogic()->touchMove({0, 0}, {4, 0});
        tool->getLogic()->touchEnd({4, 0});
        EXPECT_EQ(canvasOn("nose"), nullptr) << kind;
    }
}

// The two tools share the target "cheek" but paint on different bones, so their canvases can be
// compared. MyLogic_4 shows what the picked colour looks like at once, and Logic_10 must match it
// only after its next down.
TEST_F(BoneLogicsTest, ColourPicksWaitForTheNextDownUnlessTheLogicTakesThemAtOnce) {
    picture("makeup/cheek/1.png", 32, 32, [](int, int) { return engine::Color4B{255, 0, 0, 255}; });
    picture("makeup/cheek/2.png", 32, 32, [](int, int) { return engine::Color4B{0, 0, 255, 255}; });
    auto* later = logicOf<tools::Logic_10>(toolWith("Logic_10", doll, "cheek_a", "cheek"));
    auto* atOnce = logicOf<tools::MyLogic_4>(toolWith("MyLogic_4", doll, "cheek_b", "cheek"));
    // Logic_10 has its canvas before any touch, unlike Logic_1, so its first colour can be read
    // here.
    ASSERT_NE(canvasOn("cheek_a"), nullptr);

    later->updateIndex(2L);
    atOnce->updateIndex(2);
    // Textures are compared by pointer, which works because both canvases use the same texture for
    // the same picture file.
    auto target = [this](const char* bone) { return canvasOn(bone)->getScribble()->getTarget()->getTexture(); };
    engine::Texture2D* first = target("cheek_b");
    EXPECT_NE(target("cheek_a"), first) << "Logic_10 keeps its first colour until the next down";
    later->touchDown({0, 0});
    EXPECT_EQ(target("cheek_a"), first);
    EXPECT_EQ(later->getTargetPath(), "makeup/cheek/2.png");
}

// Follows the alpha of one pixel through a gesture: unchanged after a bare down, lower after a
// move, lower still after half a second of rest, and steady again once the finger is lifted.
TEST_F(BoneLogicsTest, ARestingEraserKeepsRubbingItsLastStroke) {
    Tool* painter = toolWith("Logic_1", doll, "nose", "paint.png");
    painter->getLogic()->touchDown({0, 0});
    painter->getLogic()->touchDown({0, 0});
    painter->getLogic()->touchMove({-8, 0}, {8, 0});
    ScribbleArmatureNode* canvas = canvasOn("nose");
    ASSERT_GT(alphaAt(canvas->getCanvas(), 16, 16), 200);

    Tool* eraser = toolWith("Logic_2", doll, "nose", "missing.png");
    eraser->getLogic()->touchDown({0, 0});
    player->wait(0.2f);
    EXPECT_GT(alphaAt(canvas->getCanvas(), 16, 16), 200) << "a down without a move rubs nothing";
    eraser->getLogic()->touchMove({-4, 0}, {4, 0});
    player->wait(0.1f);
    // Taken early, while there is still paint left, so that the longer rest below has something to
    // take away.
    int rubbed = alphaAt(canvas->getCanvas(), 16, 16);
    player->wait(0.5f);
    EXPECT_LT(alphaAt(canvas->getCanvas(), 16, 16), rubbed) << "holding still keeps rubbing";
    eraser->getLogic()->touchEnd({4, 0});
    int lifted = alphaAt(canvas->getCanvas(), 16, 16);
    player->wait(0.3f);
    EXPECT_EQ(alphaAt(canvas->getCanvas(), 16, 16), lifted);
    // One begin and one done are heard for the whole scene: neither the move nor the repeated
    // rubbing while at rest sends an event.
    EXPECT_EQ(events, (std::vector<std::string>{"logic_begin nose", "logic_done nose"}));
}

// The eraser is made while neither of its bones has a canvas. It must find the nose's canvas
// later, and cheek_a, which never gets one, must not stop it.
TEST_F(BoneLogicsTest, AMultiBoneEraserTakesUpCanvasesAsTheyAppear) {
    Tool* eraser = toolWith("Logic_11", doll, "{cheek_a,nose}");
    Tool* painter = toolWith("Logic_1", doll, "nose", "paint.png");
    painter->getLogic()->touchDown({0, 0});
    painter->getLogic()->touchDown({0, 0});
    painter->getLogic()->touchMove({-8, 0}, {8, 0});

    eraser->getLogic()->touchDown({0, 0});
    eraser->getLogic()->touchMove({-8, 0}, {8, 0});
    eraser->getLogic()->touchEnd({8, 0});
    EXPECT_EQ(alphaAt(canvasOn("nose")->getCanvas(), 16, 16), 0);
    // The event carries the bone list as it was given, braces included, not the name of the bone
    // that was rubbed.
    EXPECT_EQ(events.back(), "logic_done {cheek_a,nose}");
}

TEST_F(BoneLogicsTest, BubblesComeOnlyOverTheOpaqueHalfAndAtMostOneIn20Ms) {
    Tool* tool = toolWith("Logic_3", doll, "nose", "bubble.png");
    auto* logic = logicOf<tools::Logic_3>(tool);
    logic->touchDown({-8, 0});
    logic->touchMove({8, 0}, {9, 0});
    EXPECT_TRUE(logic->getLogicResults().empty()) << "the right half is transparent";
    // Two moves over the opaque half with no time between them give one bubble.
    logic->touchMove({-8, 0}, {-7, 0});
    logic->touchMove({-7, 0}, {-6, 0});
    EXPECT_EQ(logic->getLogicResults().size(), 1u);
    // Two frames take the clock past the 20 ms gap, so the next move may leave a bubble again.
    player->step(2);
    logic->touchMove({-6, 0}, {-5, 0});
    EXPECT_EQ(logic->getLogicResults().size(), 2u);
    logic->touchEnd({-5, 0});
    EXPECT_EQ(events.back(), "logic_done nose");
}

// No time passes between these 160 moves and each still counts, so the 20 ms gap does not hold for
// this kind. The last nine moves add nothing. Clearing drops the results at once and the count
// starts from zero.
TEST_F(BoneLogicsTest, TheCappedBubblerStopsAt151AndStartsAgainAfterAClear) {
    auto* logic = logicOf<tools::Logic_3>(toolWith("Logic_1_ext", doll, "nose", "bubble.png"));
    for (int i = 0; i < 160; ++i) logic->touchMove({-8, 0}, {-8, 1});
    EXPECT_EQ(logic->getLogicResults().size(), 151u);
    logic->clearResults();
    logic->touchMove({-8, 0}, {-8, 1});
    EXPECT_EQ(logic->getLogicResults().size(), 1u);
}

// Each tick pops every other node, rounded up, but ten at most. Of 15 nodes 8 go, leaving 7, then
// 4, 2 and 1. Of 25 nodes 13 would go, but ten is the limit; the 15 left then go as in the first
// case.
TEST_F(BoneLogicsTest, TheRinseWalkPopsEveryOtherNodeUpToTenATick) {
    struct Rinse {
        int bubbles;
        std::vector<int> poppedPerTick;
    };
    for (const Rinse& rinse : {Rinse{15, {8, 4, 2, 1}}, Rinse{25, {10, 8, 4, 2, 1}}}) {
        auto* logic = logicOf<tools::Logic_4>(toolWith("Logic_4", nullptr, ""));
        tools::Rinse::Nodes bubbles;
        for (int i = 0; i < rinse.bubbles; ++i) {
            // All bubbles lie on the same spot, so only their number decides how many go in a
            // tick.
            engine::Sprite* bubble = engine::Sprite::create("bubble.png");
            bubble->setPosition(96, 196);  // on the 45-degree line through the finger at (100, 200)
            content()->addChild(bubble);
            bubbles.emplace_back(bubble);
        }
        logic->addNode(bubbles);
        logic->touchDown({100, 200});
        std::vector<int> popped;
        // The count is taken anew after each wait, which is long enough for one tick. The loop
        // ends when no node is held, so it relies on each tick popping at least one.
        for (std::size_t held = logic->getLogicResults().size(); held > 0;) {
            player->wait(0.3f);
            popped.push_back(static_cast<int>(held - logic->getLogicResults().size()));
            held = logic->getLogicResults().size();
        }
        logic->touchEnd({100, 200});
        EXPECT_EQ(popped, rinse.poppedPerTick) << rinse.bubbles;
    }
}

TEST_F(BoneLogicsTest, TheSpaRinsePopsWithinFiftyPointsOfTheFinger) {
    auto* logic = logicOf<tools::MyLogic_2_Rect>(toolWith("MyLogic_2_Rect", nullptr, ""));
    tools::Rinse::Nodes bubbles;
    // The finger comes down at x 300, so the bubbles lie 49 and 51 points from it, one on each
    // side of the limit. The one left over must be the one at 351.
    for (float dx : {49.0f, 51.0f}) {
        engine::Sprite* bubble = engine::Sprite::create("bubble.png");
        bubble->setPosition(Vec2{300 + dx, 300});
        content()->addChild(bubble);
        bubbles.emplace_back(bubble);
    }
    logic->addNode(bubbles);
    EXPECT_EQ(bubbles.size(), 2u) << "the spa's rinse leaves the given list alone";
    logic->touchDown({300, 300});
    player->wait(0.15f);
    ASSERT_EQ(logic->getLogicResults().size(), 1u);
    EXPECT_FLOAT_EQ(logic->getLogicResults()[0]->getPositionX(), 351);
    logic->touchEnd({300, 300});
}

// Both logics take over the nodes they are given, but only MyLogic_2 empties the caller's list.
TEST_F(BoneLogicsTest, OnlyTheGamesCopyOfTheRinsingEraserEmptiesTheListItAdopts) {
    auto bubbles = [] {
        tools::Rinse::Nodes list;
        for (int i = 0; i < 3; ++i) list.emplace_back(engine::Sprite::create("bubble.png"));
        return list;
    };
    tools::Rinse::Nodes kept = bubbles(), emptied = bubbles();
    logicOf<tools::Logic_2_ext>(toolWith("Logic_2_ext", nullptr, ""))->addNode(kept);
    auto* game = logicOf<tools::MyLogic_2>(toolWith("MyLogic_2", nullptr, ""));
    game->addNode(emptied);
    // A copy is handed back, because this addNode empties the list it is given. The three nodes
    // are already held, so the count stays at three.
    tools::Rinse::Nodes again = game->getLogicResults();
    game->addNode(again);
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_TRUE(emptied.empty());
    EXPECT_EQ(game->getLogicResults().size(), 3u) << "each node is adopted once";
}

// The listener calls abandonUse from inside touchDown, while the begin event is still being sent.
// The rinse must not start after that, though the bubble lies right under the finger.
TEST_F(BoneLogicsTest, ARinseDroppedAsItReportsItsDownRinsesNoMore) {
    auto* logic = logicOf<tools::MyLogic_2_Rect>(toolWith("MyLogic_2_Rect", nullptr, ""));
    engine::Sprite* bubble = engine::Sprite::create("bubble.png");
    bubble->setPosition(300, 300);
    content()->addChild(bubble);
    logic->addNode({engine::Ptr<engine::Node>(bubble)});
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* dropper = dispatcher->addCustomEventListener(tools::kLogicBeginEvent,
                                                       [logic](engine::EventCustom*) { logic->abandonUse(); });
    logic->touchDown({300, 300});
    // Taken off before time moves on; the listener holds a bare pointer to the logic and must not
    // outlive this test.
    dispatcher->removeEventListener(dropper);
    player->wait(0.35f);
    EXPECT_EQ(logic->getLogicResults().size(), 1u) << "the bubble under the finger stays";
}

// Moves are counted, and each 42nd takes a fifth of 255, which is 51: 204, 153, 102, 51, 0.
TEST_F(BoneLogicsTest, RubbingARectangleFadesItsPictureInFifthsToNothing) {
    auto* logic = logicOf<tools::Logic_8>(toolWith("Logic_8", doll, "cheek_a"));
    engine::Node* picture = doll->getBone("cheek_a")->getDisplayRenderNode();
    for (int move = 1; move <= 41; ++move) logic->touchMove({0, 0}, {1, 1});
    EXPECT_TRUE(events.empty());
    logic->touchMove({0, 0}, {1, 1});
    EXPECT_EQ(picture->getOpacity(), 204);
    // These moves are enough for six more steps, but four bring the picture from 204 to 0. The two
    // left over must send no event, which makes five in all.
    for (int move = 0; move < 42 * 6; ++move) logic->touchMove({0, 0}, {1, 1});
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(events, std::vector<std::string>(5, "logic_done cheek_a"));
}

// The name "cheek" stands for both cheek bones, whose rectangles cover each other. Logic_5 is done
// with cheek_a after one move and goes on to cheek_b, while Logic_6 answers cheek_a each time.
TEST_F(BoneLogicsTest, RectangleLogicsAnswerOnceOrEveryMove) {
    auto* once = logicOf<tools::Logic_5>(toolWith("Logic_5", doll, "cheek"));
    auto* every = logicOf<tools::Logic_6>(toolWith("Logic_6", doll, "cheek"));
    EXPECT_EQ(once->isInRect({0, 0}), "cheek_a") << "of two rectangles holding the point, the first by name";
    EXPECT_EQ(once->isInRect({40, 0}), "no_rect");
    for (int i = 0; i < 2; ++i) once->touchMove({0, 0}, {1, 0});
    for (int i = 0; i < 2; ++i) every->touchMove({0, 0}, {1, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"logic_done cheek_a", "logic_done cheek_b", "logic_done cheek_a",
                                                "logic_done cheek_a"}));
    EXPECT_EQ(doll->getBone("cheek_a")->getDisplayRenderNode()->getOpacity(), 0);
}

// The doll is moved before the logic is made. The nose's rectangle must go with it, so the origin,
// its old middle, is now outside.
TEST_F(BoneLogicsTest, BoneRectanglesLieWhereTheModelStands) {
    doll->setPosition(100, 200);
    auto* logic = logicOf<tools::OperateLogic_rect>(toolWith("Logic_6", doll, "nose"));
    EXPECT_EQ(logic->isInRect({100, 200}), "nose");
    EXPECT_EQ(logic->isInRect({0, 0}), "no_rect");
}

TEST_F(BoneLogicsTest, TheReportingLogicTellsEveryPhase) {
    Tool* tool = toolWith("Logic_7", doll, "nose");
    tool->getLogic()->touchDown({0, 0});
    tool->getLogic()->touchMove({0, 0}, {1, 0});
    tool->getLogic()->touchEnd({1, 0});
    tool->getLogic()->touchClick({1, 0});
    EXPECT_EQ(events,
              (std::vector<std::string>{"logic_begin nose", "logic_move nose", "logic_done nose", "logic_click nose"}));
}

// This goes through real presses, so the tool decides what reaches the logic.
TEST_F(BoneLogicsTest, ByTouchATapReportsOnlyItsTapAndADragItsWholeUse) {
    Tool* tool = toolWith("Logic_7", doll, "nose");
    Vec2 at = tool->getPosition();
    press(at);
    release(at);
    EXPECT_EQ(events, std::vector<std::string>{"logic_click nose"});

    events.clear();
    press(at);
    // Forty points in four moves: the first, at ten points, is not yet past the limit, the second
    // begins the use, and the last two are reported as moves.
    moveBy(at, {40, 0}, 4);
    release(at + Vec2{40, 0});
    // Use begins on the move past ten points, which itself moves nothing.
    EXPECT_EQ(events,
              (std::vector<std::string>{"logic_begin nose", "logic_move nose", "logic_move nose", "logic_done nose"}));
}

// The use is dropped with no touchEnd. The three frames get past the 20 ms gap, so a second bubble
// shows that the next down starts afresh; the first bubble is kept.
TEST_F(BoneLogicsTest, ABubblerDroppedInMidStrokeBubblesAgainNextTime) {
    auto* logic = logicOf<tools::Logic_3>(toolWith("Logic_3", doll, "nose", "bubble.png"));
    logic->touchDown({-8, 0});
    logic->touchMove({-8, 0}, {-7, 0});
    logic->abandonUse();
    player->step(3);
    logic->touchDown({-8, 0});
    logic->touchMove({-8, 0}, {-7, 0});
    EXPECT_EQ(logic->getLogicResults().size(), 2u);
}

}  // namespace
