#include "widgets/pages/PageViewer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "support/LogCapture.h"
#include "widgets/TouchSpriteTest.h"

using engine::Vec2;
using widgets::PageViewer;

namespace {

constexpr float kMargin = 20;
constexpr Vec2 kEmptySpot{600, 90};  // on the bar, clear of every item

struct Click {
    engine::Node* item;
    int page, position;
};

// A 640 x 100 bar whose lower-left corner is the scene's, with 60 x 60 items standing on y = 20.
class PageViewerTest : public widgets_test::TouchSpriteTest {
protected:
    PageViewerTest() {
        bar = PageViewer::create(100);
        bar->setPosition(320, 50);
        scene()->addChild(bar);
        bar->setMarginBottom(kMargin);
        bar->pageChangeCallback = [this](int page) { pagesTurnedTo.push_back(page); };
    }

    engine::Sprite* item() { return engine::Sprite::create(solid("item.png", 60, 60)); }

    // Items per page, pages counted from 1 as scenes add them.
    void fill(const std::vector<int>& itemsPerPage) {
        for (std::size_t page = 0; page < itemsPerPage.size(); ++page) {
            for (int i = 0; i < itemsPerPage[page]; ++i) bar->addItem(item(), static_cast<int>(page) + 1);
        }
        bar->setItemClickDelegate([this](engine::Node* node, int page, int position) {
            clicks.push_back({node, page, position});
        });
        player.step();
    }

    float pageX(int index) const { return bar->getPages()[static_cast<std::size_t>(index)]->getPositionX(); }

    void swipe(float dx) {
        fingers.down(1, kEmptySpot);
        fingers.move(1, kEmptySpot + Vec2{dx, 0});
        fingers.up(1, kEmptySpot + Vec2{dx, 0});
    }

    engine::Ptr<PageViewer> bar;
    std::vector<Click> clicks;
    std::vector<int> pagesTurnedTo;
};

TEST_F(PageViewerTest, ItemsShareTheirPageEquallyAndAPagePastTheLastOpensANewOne) {
    fill({3, 1});
    const auto& items = bar->getPages()[0]->getChildren();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(items[0]->getPositionX(), 106.67f, 0.01f);
    EXPECT_NEAR(items[1]->getPositionX(), 320, 0.01f);
    EXPECT_NEAR(items[2]->getPositionX(), 533.33f, 0.01f);
    EXPECT_EQ(items[0]->getBoundingBox().getMinY(), kMargin);

    bar->addItem(item(), 5);
    bar->addItem(item(), -2);
    EXPECT_EQ(bar->getPageCount(), 3);
    EXPECT_EQ(bar->getItem(1, 4), bar->getPages()[0]->getChildren()[3].get());
    EXPECT_EQ(bar->getItem(3, 1), bar->getPages()[2]->getChildren()[0].get());
    EXPECT_EQ(bar->getItem(3, 2), nullptr);
    EXPECT_EQ(bar->getItem(4, 1), nullptr);
    EXPECT_EQ(bar->getItem(0, 1), nullptr);
}

TEST_F(PageViewerTest, ATappedItemDimsWhilePressedAndReportsItsZeroBasedPlace) {
    fill({2});
    engine::Node* second = bar->getItem(1, 2);
    fingers.down(1, {480, 50});
    EXPECT_EQ(second->getOpacity(), PageViewer::kPressedOpacity);
    fingers.up(1, {480, 50});
    EXPECT_EQ(second->getOpacity(), 255);
    fingers.tap({160, 50});
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].item, second);
    EXPECT_EQ(clicks[0].position, 1);
    EXPECT_EQ(clicks[1].item, bar->getItem(1, 1));
    EXPECT_EQ(clicks[1].position, 0);
    EXPECT_EQ(clicks[1].page, 0);
    EXPECT_EQ(bar->getPageItemIndex(0, item()), -1);
    EXPECT_EQ(bar->getPageItemIndex(3, second), -1);
}

TEST_F(PageViewerTest, WithoutADelegateAReleasedItemComesBackToFullOpacity) {
    bar->addItem(item(), 1);
    player.step();
    fingers.tap({320, 50});
    EXPECT_EQ(bar->getItem(1, 1)->getOpacity(), 255);
}

TEST_F(PageViewerTest, ATouchBeginningWhileAnItemIsStillRecordedIsToldToTheScene) {
    fill({1});
    int earlier = 0;
    bar->earlierPressCallback = [&] { ++earlier; };
    fingers.tap(kEmptySpot);
    EXPECT_EQ(earlier, 0);
    fingers.tap({320, 50});
    fingers.tap(kEmptySpot);
    EXPECT_EQ(earlier, 1);
}

struct Swipe {
    const char* name;
    int startPage;  // 1-based
    float dx;
    int pageAfter;  // 0-based
    std::vector<int> turnedTo;
    friend void PrintTo(const Swipe& s, std::ostream* os) { *os << s.name; }
};

class PageViewerSwipeTest : public PageViewerTest, public ::testing::WithParamInterface<Swipe> {};

TEST_P(PageViewerSwipeTest, AReleaseAfterATenthOfTheBarTurnsThePage) {
    fill({1, 1, 1});
    bar->setPage(GetParam().startPage);
    player.step();
    swipe(GetParam().dx);
    EXPECT_EQ(pagesTurnedTo, GetParam().turnedTo) << "told when the turn starts";
    player.wait(PageViewer::kTurnSeconds + 0.05f);
    EXPECT_EQ(bar->getCurPageIndex(), GetParam().pageAfter);
    EXPECT_NEAR(pageX(GetParam().pageAfter), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Releases, PageViewerSwipeTest,
                         ::testing::Values(Swipe{"LeftATenth", 1, -64, 1, {2}}, Swipe{"LeftLess", 1, -63, 0, {}},
                                           Swipe{"RightATenth", 2, 64, 0, {1}},
                                           Swipe{"RightOnTheFirstPage", 1, 100, 0, {}},
                                           Swipe{"LeftOnTheLastPage", 3, -100, 2, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageViewerTest, TheDotsChangeWhenTheTurnEnds) {
    fill({1, 1});
    bar->setIndicate(solid("dot.png", 20, 20), solid("dot_on.png", 20, 20));
    player.step();
    auto selected = [this](int dot) {
        return bar->getDots()[static_cast<std::size_t>(dot)]->getChildByTag(PageViewer::kSelectedDotTag)->isVisible();
    };
    ASSERT_EQ(bar->getDots().size(), 2u);
    EXPECT_EQ(bar->getDots()[0]->getPositionX(), 300);
    EXPECT_EQ(bar->getDots()[1]->getPositionX(), 340);
    swipe(-100);
    EXPECT_TRUE(selected(0));
    player.wait(PageViewer::kTurnSeconds + 0.05f);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));
}

TEST_F(PageViewerTest, ASecondIndicatorReplacesTheDotsOnScreen) {
    fill({1, 1});
    bar->setIndicate(solid("dot.png", 20, 20), solid("dot_on.png", 20, 20));
    bar->setIndicate(solid("big.png", 30, 30), "missing.png");
    player.step();
    int dotsOnBar = 0;
    for (const auto& child : bar->getChildren()) dotsOnBar += child->getLocalZOrder() == PageViewer::kDotZ;
    EXPECT_EQ(dotsOnBar, 2);
    EXPECT_EQ(bar->getDots()[0]->getContentSize().width, 30);
}

TEST_F(PageViewerTest, AMissingDotPictureLeavesTheBarWithoutDots) {
    support::LogCapture log;
    fill({1, 1});
    bar->setIndicate("missing.png", "missing_on.png");
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "not found img:missing.png"), 1);
    EXPECT_TRUE(bar->getDots().empty());
}

TEST_F(PageViewerTest, APressSurvivesSmallMovesAndGivesWayToALargerOne) {
    fill({1, 1});
    fingers.down(1, {320, 50});
    fingers.move(1, {310, 50});
    EXPECT_EQ(bar->getItem(1, 1)->getOpacity(), PageViewer::kPressedOpacity);
    EXPECT_EQ(pageX(0), 0);
    fingers.move(1, {299, 50});
    EXPECT_EQ(bar->getItem(1, 1)->getOpacity(), 255);
    EXPECT_EQ(pageX(0), -11);
    fingers.up(1, {299, 50});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PageViewerTest, ASinglePageDoesNotMoveButItsItemsStillClick) {
    fill({1});
    fingers.down(1, kEmptySpot);
    fingers.move(1, kEmptySpot - Vec2{200, 0});
    EXPECT_EQ(pageX(0), 0);
    fingers.up(1, kEmptySpot - Vec2{200, 0});
    fingers.tap({320, 50});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PageViewerTest, PagesOutOfRangeAreClampedWhereverTheCurrentPageIsUsed) {
    fill({1, 1});
    bar->setPage(3);
    player.step();
    EXPECT_EQ(bar->getCurPageIndex(), 1);
    EXPECT_EQ(pageX(1), 0);
    bar->setPage(-4);
    EXPECT_EQ(bar->getPositionXByIndex(1), 640);
    fingers.tap({320, 50});  // before any drawing pass: the first page's item
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].item, bar->getItem(1, 1));
}

TEST_F(PageViewerTest, AnEmptyBarTakesTouchesAndHitsNothing) {
    player.step();
    fingers.down(1, {320, 50});
    fingers.move(1, {200, 50});
    fingers.up(1, {200, 50});
    EXPECT_EQ(bar->isTouchItem({320, 50}), nullptr);
    EXPECT_EQ(bar->getCurPageIndex(), 0);
}

TEST_F(PageViewerTest, ScrollingUnderProgramControlCallsBackWhenItIsDone) {
    fill({1, 1, 1});
    std::vector<int> calls;
    bar->scrollToPage(2, 0, [&](int page) { calls.push_back(page); });
    EXPECT_EQ(calls, std::vector<int>{2});
    player.step();
    EXPECT_EQ(pageX(1), 0);

    bar->scrollToPage(3, 1, [&](int page) { calls.push_back(page); });
    bar->scrollToPage(4, 1, [&](int page) { calls.push_back(page); });
    bar->scrollToPage(1, -1, [&](int page) { calls.push_back(page); });
    player.wait(0.9f);
    EXPECT_EQ(calls, std::vector<int>{2});
    player.wait(0.2f);
    EXPECT_EQ(calls, (std::vector<int>{2, 3}));
    EXPECT_NEAR(pageX(2), 0, 0.01f);
    EXPECT_TRUE(pagesTurnedTo.empty());
}

TEST_F(PageViewerTest, AHiddenBarLetsTouchesThrough) {
    fill({1});
    bar->setVisible(false);
    fingers.tap({320, 50});
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
