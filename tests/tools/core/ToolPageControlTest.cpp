/*
 * Puts a tray of pages on the screen and checks how a gesture is shared between the pages and the
 * tools on them. The manager sees the same touches, so the recorded notes tell whether a tool kept
 * the gesture, and the x position of a page tells whether the strip moved. The remaining tests
 * cover page turns, clamping, dots and locking. Each test builds its tray with makeTray, which
 * also resets the manager.
 */
#include "tools/core/ToolPageControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kWidth = 640;
constexpr float kMargin = 20;
// Tools stand with their lower edge on the margin, so this height is 30 points up from a tool's
// foot.
constexpr float kToolMiddleY = kMargin + 30;
constexpr engine::Vec2 kEmptySpot{600, 150};  // inside the tray, clear of every tool

// A tray along the bottom of the screen, 200 high, with one tool per page unless a test says otherwise.
class ToolPageControlTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        noteCallbacks();
    }

    ToolPageControl* makeTray(int pages, int toolsPerPage = 1) {
        // May be called several times in a test. The manager lets go of the old tools before their
        // tray is removed. The callbacks set in SetUp have to survive this clear, since they are
        // not installed again here.
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        if (tray) tray->removeFromParent();
        tray = ToolPageControl::create(200);
        tray->setMarginBottom(kMargin);
        tray->setIgnoreAnchorPointForPosition(false);
        tray->setAnchorPoint({0.5f, 0});
        tray->setPosition(kWidth / 2, 0);
        tray->setPageChaneCallback([this](long page) { pagesHeard.push_back(page); });
        for (int page = 0; page < pages; ++page) {
            for (int i = 0; i < toolsPerPage; ++i) {
                // Tags count page and place from 1, so "t21" is the first tool of the second page.
                // The page number given to addTool counts from 0.
                Tool* tool = makeTool("t" + std::to_string(page + 1) + std::to_string(i + 1), Phases{});
                tray->addTool(tool, page);
                manager()->registerTool(tool);
            }
        }
        ui()->addChild(tray);
        player->step();
        // Drops the notes left by building the tools, so a test sees only its own gestures.
        notes().calls.clear();
        return tray;
    }

    // The middle of a tool of page 1 as it rests.
    static engine::Vec2 toolMiddle(int index, int count) {
        // Each tool stands in the middle of an equal share of the width. With 3 tools on 640
        // points, the middles are at about 106.7, 320 and 533.3.
        return {(2.0f * static_cast<float>(index) + 1) * kWidth / (2.0f * static_cast<float>(count)), kToolMiddleY};
    }

    // Takes pages counted from 1. The page on show rests at 0, and a strip dragged to the left
    // gives negative values.
    float pageX(int page) const { return tray->getPages()[static_cast<std::size_t>(page - 1)]->getPositionX(); }
    bool heard(const std::string& call) const {
        return std::find(notes().calls.begin(), notes().calls.end(), call) != notes().calls.end();
    }

    ToolPageControl* tray = nullptr;
    std::vector<long> pagesHeard;
};

TEST_F(ToolPageControlTest, ToolsSpreadEvenlyAndAPageBeyondTheLastAppendsOne) {
    makeTray(1, 3);
    for (int i = 1; i <= 3; ++i) {
        Tool* tool = tray->getTool(1, i);
        EXPECT_NEAR(tool->getPositionX(), toolMiddle(i - 1, 3).x, 0.01f);
        EXPECT_EQ(tool->getPositionY(), kMargin);
        EXPECT_EQ(tool->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    }
    Tool* far = makeTool("far", Phases{});
    // Only page 0 exists, so asking for 2 adds a single page rather than leaving an empty one
    // between. Lookups count from 1, which makes it page 2.
    tray->addTool(far, 2);
    Tool* before = makeTool("before", Phases{});
    // A negative page falls back to the first one, where the tool becomes the fourth after the
    // three already there.
    tray->addTool(before, -1);
    EXPECT_EQ(tray->getPageCount(), 2);
    EXPECT_EQ(tray->getTool(2, 1), far);
    EXPECT_EQ(tray->getTool(1, 4), before);
    EXPECT_EQ(tray->getTool("far"), far);
    // With a page given, the search by tag stays on that page, while the form without a page looks
    // further.
    EXPECT_EQ(tray->getTool(1, "far"), nullptr);
    EXPECT_EQ(tray->getTool(3, 1), nullptr);
    EXPECT_EQ(tray->getTool(1, 5), nullptr);
}

// The finger passes 10 points: a steep move, a one-page tray, or a tool already in use keep the tool; a flat move
// in a tray of pages scrolls them and sends the tool back to rest.
TEST_F(ToolPageControlTest, TheFirstTenPointsDecideBetweenTheToolAndThePages) {
    struct Case {
        const char* what;
        int pages;
        engine::Vec2 move;
        float holdFirst;
        bool toolKeeps;
    };
    const Case cases[] = {
        {"steep", 2, {3, 12}, 0, true},
        {"flat", 2, {-12, 1}, 0, false},
        {"flat on one page", 1, {-12, 1}, 0, true},
        {"flat after holding", 2, {-12, 1}, 0.35f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeTray(c.pages);
        engine::Vec2 start = toolMiddle(0, 1);
        press(start);
        // Only the last case waits, long enough for the hold to begin use before the finger moves.
        player->wait(c.holdFirst);
        moveBy(start, c.move, 3);
        // The move that passes ten points only settles who gets the gesture. This second one gives
        // the strip some distance to scroll, so pageX can show it.
        moveBy(start + c.move, c.move, 3);
        EXPECT_EQ(heard("begin callback t11"), c.toolKeeps);
        EXPECT_EQ(heard("after t11"), !c.toolKeeps);
        EXPECT_EQ(pageX(1) < 0, !c.toolKeeps);
        release(start + c.move * 2);
        player->wait(0.5f);
    }
}

TEST_F(ToolPageControlTest, ThirtyPointsUpwardGiveAScrollingGestureBackToTheTool) {
    makeTray(2);
    engine::Vec2 at = toolMiddle(0, 1);
    press(at);
    moveBy(at, {-12, 0}, 3);
    at += engine::Vec2{-12, 0};
    moveBy(at, {-20, 0}, 2);
    at += engine::Vec2{-20, 0};
    // Only the second drag counts: the 12 points spent on the decision do not move the strip.
    EXPECT_NEAR(pageX(1), -20, 0.01f);
    // Hands the gesture back, but begins no use by itself, so the notes are still those of the
    // press and the return to rest.
    moveBy(at, {0, 30}, 3);
    at += engine::Vec2{0, 30};
    EXPECT_THAT(calls(), ElementsAre("before t11", "after t11"));
    // The manager counted 8 points before the pages took over; 5 more begin use.
    moveTo(at + engine::Vec2{0, 5});
    EXPECT_THAT(calls(), ElementsAre("before t11", "after t11", "logic down t11", "begin callback t11", "using t11"));
    player->wait(0.3f);
    // The strip has snapped back to its page although the finger is still down.
    EXPECT_EQ(pageX(1), 0);
    release(at);
}

TEST_F(ToolPageControlTest, ATenthOfTheWidthTurnsThePageAndLessSnapsBack) {
    struct Case {
        float dragLeft;
        long pageAfter;
        std::vector<long> heard;
    };
    // A tenth of 640 is 64: a drag of 70 turns to page 2 and is reported once, while 57 falls
    // short and reports nothing.
    for (const Case& c : {Case{70, 2, {2}}, Case{57, 1, {}}}) {
        SCOPED_TRACE(c.dragLeft);
        makeTray(2);
        pagesHeard.clear();
        player->drag(kEmptySpot, kEmptySpot - engine::Vec2{c.dragLeft, 0});
        player->wait(0.3f);
        EXPECT_EQ(tray->getCurPageIndex(), c.pageAfter);
        EXPECT_EQ(pagesHeard, c.heard);
        EXPECT_NEAR(pageX(static_cast<int>(c.pageAfter)), 0, 0.01f);
        EXPECT_FALSE(manager()->isToolInScroll());
    }
}

TEST_F(ToolPageControlTest, TheStripStopsHalfAPagePastTheLastAndSnapsBack) {
    makeTray(2);
    // Setting the page directly is silent; pagesHeard is still empty at the end of the test.
    tray->setPage(2);
    player->step();
    press(kEmptySpot);
    // The finger goes 500 points to the left, but the strip stops at 320, half of the width. There
    // is no third page, so it returns without reporting a page.
    moveBy(kEmptySpot, {-500, 0}, 10);
    EXPECT_NEAR(pageX(2), -kWidth / 2, 0.01f);
    release(kEmptySpot - engine::Vec2{500, 0});
    player->wait(0.3f);
    EXPECT_NEAR(pageX(2), 0, 0.01f);
    EXPECT_THAT(pagesHeard, IsEmpty());
}

TEST_F(ToolPageControlTest, APressAndReleaseOffTheToolsLeavesNoScrollFlag) {
    makeTray(2);
    press(kEmptySpot);
    // The flag goes up with the press itself, before any move, so even a release without a drag
    // has to lower it.
    EXPECT_TRUE(manager()->isToolInScroll());
    release(kEmptySpot);
    EXPECT_FALSE(manager()->isToolInScroll());
}

TEST_F(ToolPageControlTest, APageOutOfRangeIsClampedToThePagesThereAre) {
    struct Case {
        long asked;
        long shown;
    };
    // With three pages, 9 becomes 3, while -3 and 0 both become 1.
    for (Case c : {Case{9, 3}, Case{-3, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.asked);
        makeTray(3);
        tray->setPage(c.asked);
        player->step();
        EXPECT_EQ(tray->getCurPageIndex(), c.shown);
        EXPECT_EQ(pageX(static_cast<int>(c.shown)), 0);
        // Thirty points is below the turning distance of 64, so the strip must return to the
        // clamped page. This also shows that scrolling starts from the clamped page, not from the
        // number asked for.
        player->drag(kEmptySpot, kEmptySpot + engine::Vec2{30, 0});
        player->wait(0.3f);
        EXPECT_EQ(tray->getCurPageIndex(), c.shown);
    }
}

TEST_F(ToolPageControlTest, DotsShowOnePerPageCentredWithTheCurrentOneSelected) {
    makeTray(3);
    tray->setIndicate("dot.png", "dot_on.png");
    player->step();
    ASSERT_EQ(tray->getDots().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* dot = tray->getDots()[static_cast<std::size_t>(i)];
        // Dots are 30 points apart around the middle of the 640 wide tray: 290, 320 and 350.
        EXPECT_EQ(dot->getPosition(), (engine::Vec2{290.0f + 30.0f * static_cast<float>(i), 5}));
        EXPECT_EQ(dot->getChildByTag(ToolPageControl::kSelectedDotTag)->isVisible(), i == 0);
    }
    tray->setPage(3);
    player->step();
    EXPECT_TRUE(tray->getDots()[2]->getChildByTag(ToolPageControl::kSelectedDotTag)->isVisible());
    EXPECT_FALSE(tray->getDots()[0]->getChildByTag(ToolPageControl::kSelectedDotTag)->isVisible());

    makeTray(2);
    // Without the normal image there can be no dots, and the missing file is reported once.
    tray->setIndicate("nope.png", "dot_on.png");
    EXPECT_TRUE(tray->getDots().empty());
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "not found img:nope.png"), 1);
    // Without the selected image the dots are still made. The warning comes once for each dot,
    // hence 2 for two pages.
    tray->setIndicate("dot.png", "nope_on.png");
    EXPECT_EQ(tray->getDots().size(), 2u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "not found img:nope_on.png"), 2);
}

TEST_F(ToolPageControlTest, ALockedTrayScrollsNothingButItsToolsCanStillBeTaken) {
    makeTray(2);
    tray->setTouchLock(true);
    // Two hundred points would be plenty to turn the page in an unlocked tray.
    player->drag(kEmptySpot, kEmptySpot - engine::Vec2{200, 0});
    EXPECT_EQ(pageX(1), 0);
    press(toolMiddle(0, 1));
    EXPECT_THAT(calls(), ElementsAre("before t11"));
    release(toolMiddle(0, 1));
}

TEST_F(ToolPageControlTest, ATimedPageTurnCallsOnlyItsOwnCallback) {
    makeTray(3);
    std::vector<long> turned;
    auto note = [&turned](long page) { turned.push_back(page); };
    // Page 4 of three and the negative time below are both ignored: neither moves the strip nor
    // calls note.
    tray->scrollToPage(4, 0.5f, note);
    tray->scrollToPage(2, -1, note);
    tray->scrollToPage(3, 0.5f, note);
    // The turn takes 0.5 seconds, so its callback must still be silent at 0.4 and have run by 0.6.
    player->wait(0.4f);
    EXPECT_THAT(turned, IsEmpty());
    player->wait(0.2f);
    EXPECT_THAT(turned, ElementsAre(3));
    EXPECT_NEAR(pageX(3), 0, 0.01f);
    // With a time of 0 the callback runs within the call, so no wait is needed.
    tray->scrollToPage(1, 0, note);
    EXPECT_THAT(turned, ElementsAre(3, 1));
    // The tray's own page callback stays silent for all of these turns.
    EXPECT_THAT(pagesHeard, IsEmpty());
}

}  // namespace
}  // namespace tools::testing
