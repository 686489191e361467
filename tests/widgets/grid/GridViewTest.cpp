/*
 * Drives a grid on a running scene with fingers and drags, frame by frame, and checks where items
 * land, which presses become clicks, which touches reach a layer underneath and how the content
 * scrolls. makeGrid builds the grid with its adapter, and the callbacks it installs append to
 * clicks and presses, which the tests read afterwards. Item positions start at 1. Scroll offsets
 * are 0 at the start of the content and grow away from it, negative in a horizontal grid and
 * positive in a vertical one. The scrolling tests count frames, so a step added or dropped shifts
 * the numbers they expect.
 */
#include "widgets/grid/GridView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"
#include "widgets/Fingers.h"
#include "widgets/grid/IAPAdapterM.h"
#include "widgets/touch/TouchLayer.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using widgets::GridView;
using widgets::IAPAdapterM;

namespace {

// A sixtieth of a second: the slide test below counts 48 of them as 0.8 s.
constexpr float kFrame = support::Player::kFrame;
// The grid's lower-left corner on screen, and its view.
constexpr Vec2 kCorner{100, 300};
// Holds three cells of 100 side by side. Scroll ranges follow from it: ten such cells in a row are
// 1000 wide, which leaves 700 to scroll.
constexpr Size kView{300, 200};

support::Player::Options emptyScene() {
    support::Player::Options options;
    options.firstScene = [] { return engine::Scene::create(); };
    return options;
}

class GridViewTest : public ::testing::Test {
protected:
    GridView* makeGrid(int direction, int count, int items, Size itemSize = {100, 100}) {
        grid = GridView::create(kView);
        // The position names the middle of the grid, so half the view is added: (250, 400) puts
        // the lower-left corner at (100, 300).
        grid->setPosition(kCorner.x + kView.width / 2, kCorner.y + kView.height / 2);
        grid->setDirection(direction, count);
        grid->setOnItemClick([this](GridView*, long index) { clicks.push_back(index); });
        adapter = IAPAdapterM::createM(grid, "");
        // The node is turned into its position while the event is delivered, so the record holds
        // what the adapter knew at that moment; a node it does not know gives -1.
        adapter->itemTouchCallback = [this](Node* node, IAPAdapterM::TouchEventType type) {
            presses.push_back({adapter->getIndexByNode(node), type});
        };
        adapter->setData(cells(items, itemSize), "tops");
        player.runningScene()->addChild(grid);
        // A frame passes with the grid in the scene before a test asks for the place of a cell.
        player.step();
        return grid;
    }

    static std::vector<Node*> cells(int count, Size size) {
        std::vector<Node*> nodes;
        for (int i = 0; i < count; ++i) {
            // The clipping test reads the red value 230 back from the screen, so the two must
            // change together. Alpha 255 is the opacity the press tests expect an item to return
            // to.
            auto* cell = engine::LayerColor::create({230, 60, 90, 255});
            cell->setContentSize(size);
            nodes.push_back(cell);
        }
        return nodes;
    }

    // The centre of item `index` (1-based) on screen.
    Vec2 centreOf(long index) const {
        // Null for a position without an item, so ask only for items that exist. The point moves
        // with the content, so take it again after a scroll.
        Node* item = grid->getItemNode(index);
        const Size& size = item->getContentSize();
        return item->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    uint8_t opacityOf(long index) const { return grid->getItemNode(index)->getOpacity(); }

    struct Press {
        long index;
        IAPAdapterM::TouchEventType type;
        // Lets ElementsAre compare a whole press, position and event type together.
        bool operator==(const Press&) const = default;
    };

    // The order matters: fingers keeps a reference to player, so player must be built first.
    // Members are destroyed in reverse, so the grid and the adapter are let go while the player
    // still exists.
    support::Player player{emptyScene()};
    widgets_test::Fingers fingers{player};
    engine::Ptr<GridView> grid;
    engine::Ptr<IAPAdapterM> adapter;
    std::vector<long> clicks;
    std::vector<Press> presses;
};

// A grid and the layout expected of it. In a horizontal grid items stack down a column by their
// own heights: in the mixed case the second centre is at 4 + 50 + 5 + 35 = 94, straight under the
// 50 high first item, although the next column holds one 90 high. Columns start after the widest
// item: 140 + 10 + 40 = 190 for the third.
struct LayoutCase {
    const char* name;
    int direction;
    // Rows of a horizontal grid or columns of a vertical one. The other number follows from the
    // items: five items in 2 rows need 3 columns.
    int count;
    std::vector<Size> sizes;
    int rows, columns;
    std::vector<Vec2> centres;  // in the container, top-left origin of the content
    // Filled up to the view where the items need less: two rows of 80 with their gap and the top
    // margin make 169, yet the height is 200.
    Size content;
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class GridLayoutTest : public GridViewTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GridLayoutTest, PlacesItemsInOrder) {
    const LayoutCase& c = GetParam();
    grid = GridView::create(kView);
    grid->setDirection(c.direction, c.count);
    // Four different values, so that one used in another's place shows up. In the first case the
    // width is 3 x 100 + 2 x 10 + 6 = 326 and the second row's centre is 4 + 80 + 5 + 40 = 129
    // from the top.
    grid->setHSpace(10);
    grid->setVSpace(5);
    grid->setMarginTop(4);
    grid->setMarginRight(6);
    adapter = IAPAdapterM::createM(grid, "");
    std::vector<Node*> nodes;
    for (Size size : c.sizes) nodes.push_back(cells(1, size)[0]);
    adapter->setDatas(nodes);
    player.runningScene()->addChild(grid);
    player.step();

    EXPECT_EQ(grid->getRows(), c.rows);
    EXPECT_EQ(grid->getColumns(), c.columns);
    const Size& content = grid->getContainer()->getContentSize();
    EXPECT_EQ(content, c.content);
    for (std::size_t i = 0; i < c.centres.size(); ++i) {
        // Node positions count upwards from the bottom, so the height of the content turns the
        // table's y over: 64 from the top of 249 is 185.
        Vec2 expected{c.centres[i].x, content.height - c.centres[i].y};
        EXPECT_EQ(grid->getItemNode(static_cast<long>(i) + 1)->getPosition(), expected) << "item " << i + 1;
    }
    // Positions run from 1 to the number of items; one step outside at either end gives null.
    EXPECT_EQ(grid->getItemNode(0), nullptr);
    EXPECT_EQ(grid->getItemNode(static_cast<long>(c.sizes.size()) + 1), nullptr);
}

// Centres are given from the content's top-left corner, y down, to read like the grid on screen.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayoutTest,
    ::testing::Values(
        LayoutCase{"HorizontalFillsColumnsTopToBottom",
                   GridView::HORIZONTAL,
                   2,
                   {{100, 80}, {100, 80}, {100, 80}, {100, 80}, {100, 80}},
                   2,
                   3,
                   {{50, 44}, {50, 129}, {160, 44}, {160, 129}, {270, 44}},
                   {326, 200}},
        LayoutCase{"VerticalFillsRowsLeftToRight",
                   GridView::VERTICAL,
                   3,
                   {{90, 120}, {90, 120}, {90, 120}, {90, 120}, {90, 120}},
                   2,
                   3,
                   {{45, 64}, {145, 64}, {245, 64}, {45, 189}, {145, 189}},
                   {300, 249}},
        // The widest item sets its column's width; the others stay at its left edge.
        LayoutCase{"MixedSizesAlignLeftAndTop",
                   GridView::HORIZONTAL,
                   2,
                   {{60, 50}, {140, 70}, {80, 90}},
                   2,
                   2,
                   {{30, 29}, {70, 94}, {190, 49}},
                   {300, 200}},
        LayoutCase{
            "CountBelowOneIsOne", GridView::VERTICAL, 0, {{50, 50}, {50, 50}}, 2, 1, {{25, 29}, {25, 84}}, {300, 200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridViewTest, TapDimsTheItemAndClicksItsPosition) {
    makeGrid(GridView::HORIZONTAL, 1, 3);
    fingers.down(1, centreOf(2));
    // 150 is the opacity of a pressed item. The neighbour is checked as well, so dimming the whole
    // grid would not pass.
    EXPECT_EQ(opacityOf(2), 150);
    EXPECT_EQ(opacityOf(1), 255);
    fingers.up(1, centreOf(2));
    EXPECT_EQ(opacityOf(2), 255);
    EXPECT_THAT(clicks, ElementsAre(2));
    EXPECT_THAT(presses, ElementsAre(Press{2, IAPAdapterM::DOWN}, Press{2, IAPAdapterM::UP}));
}

struct SlopCase {
    const char* name;
    std::vector<Vec2> moves;  // one a frame, each from the last
    // Kept apart from the moves, because a lift can come somewhere else than the last move. The
    // last case lifts 250 below the press, under the grid's lower edge, and still clicks: only
    // moves use up the ten points.
    Vec2 lift;                // from the press
    bool clicks;
    friend void PrintTo(const SlopCase& c, std::ostream* os) { *os << c.name; }
};

class GridSlopTest : public GridViewTest, public ::testing::WithParamInterface<SlopCase> {};

TEST_P(GridSlopTest, APressClicksOnlyWhileItTravelledTenPointsAtMost) {
    const SlopCase& c = GetParam();
    makeGrid(GridView::HORIZONTAL, 1, 3);
    Vec2 start = centreOf(1);
    fingers.down(1, start);
    Vec2 at = start;
    // The argument also advances the running point, so each step starts where the one before
    // ended.
    for (Vec2 move : c.moves) fingers.move(1, at = at + move);
    fingers.up(1, start + c.lift);

    EXPECT_EQ(opacityOf(1), 255);
    if (c.clicks) {
        EXPECT_THAT(clicks, ElementsAre(1));
        EXPECT_THAT(presses, ElementsAre(Press{1, IAPAdapterM::DOWN}, Press{1, IAPAdapterM::UP}));
    } else {
        EXPECT_THAT(clicks, IsEmpty());
        // A cancelled press reports CANCEL once, and the lift that follows adds neither an UP nor
        // a click.
        EXPECT_THAT(presses, ElementsAre(Press{1, IAPAdapterM::DOWN}, Press{1, IAPAdapterM::CANCEL}));
    }
}

// A horizontal grid: the moves across its axis count as much as those along it.
INSTANTIATE_TEST_SUITE_P(Presses, GridSlopTest,
                         ::testing::Values(SlopCase{"TenPointsStillClick", {{0, 6}, {0, 4}}, {0, 10}, true},
                                           SlopCase{"JustOverTenCancels", {{0, 6}, {0, 4.5f}}, {0, 10.5f}, false},
                                           SlopCase{"DiagonalCountsItsLength", {{6, 8}}, {6, 8}, true},
                                           SlopCase{"DiagonalThenMoreCancels", {{6, 8}, {1, 0}}, {7, 8}, false},
                                           SlopCase{"LiftFarAwayStillClicks", {}, {0, -250}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridViewTest, ASecondFingerEndsTheFirstPressAndOnlyOneClickFollows) {
    makeGrid(GridView::HORIZONTAL, 1, 3);
    fingers.down(1, centreOf(1));
    // The first press ends here, before its finger lifts, so item 1 is bright again while item 3
    // dims.
    fingers.down(2, centreOf(3));
    EXPECT_EQ(opacityOf(1), 255);
    EXPECT_EQ(opacityOf(3), 150);
    // The first finger lifts over its own item, where a press still alive would click. Only the
    // second finger's click may arrive.
    fingers.up(1, centreOf(1));
    fingers.up(2, centreOf(3));
    EXPECT_THAT(clicks, ElementsAre(3));
    EXPECT_EQ(opacityOf(3), 255);
}

TEST_F(GridViewTest, ReplacingTheItemsDuringAPressCancelsItWithoutAClick) {
    makeGrid(GridView::HORIZONTAL, 1, 3);
    // Holds the node after the grid drops it, so its opacity can still be read at the end.
    engine::Ptr<Node> pressed = grid->getItemNode(2);
    fingers.down(1, centreOf(2));
    // Drops the DOWN, which leaves only what the replacement causes.
    presses.clear();
    // Compares the node itself instead of asking the adapter for its position, so the result does
    // not depend on which list the adapter holds when the cancel comes.
    adapter->itemTouchCallback = [&](Node* node, IAPAdapterM::TouchEventType type) {
        presses.push_back({node == pressed.get() ? 2 : -1, type});
    };
    adapter->setData(cells(2, {100, 100}), "shoes");
    // Item 2 is a different node by now, so the point is counted from the corner. The lift must
    // not click an item of the new list.
    fingers.up(1, {kCorner.x + 150, kCorner.y + 50});

    EXPECT_EQ(pressed->getOpacity(), 255);
    EXPECT_THAT(presses, ElementsAre(Press{2, IAPAdapterM::CANCEL}));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(grid->getItemCount(), 2u);
}

TEST_F(GridViewTest, ACancelledTouchRestoresTheItemAndClicksNothing) {
    makeGrid(GridView::HORIZONTAL, 1, 3);
    fingers.down(1, centreOf(1));
    fingers.cancel(1, centreOf(1));
    EXPECT_EQ(opacityOf(1), 255);
    EXPECT_THAT(clicks, IsEmpty());
}

// A tap and who hears it: the layer behind the grid, or the grid with the clicks listed. A tap on
// an empty place inside the view is heard by neither, since the grid keeps it from the layer
// without a click.
struct PassCase {
    const char* name;
    Vec2 point;
    bool gridVisible;
    bool heardBelow;
    std::vector<long> clicks;
    friend void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }
};

class GridPassTest : public GridViewTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(GridPassTest, TouchesOutsideTheViewOrOnAHiddenGridGoBelow) {
    const PassCase& c = GetParam();
    auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
    below->setPosition(320, 480);
    int heard = 0;
    below->setTouchEventCallBack([&](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
        if (type == widgets::TouchLayer::BEGAN) ++heard;
    });
    // Added before makeGrid adds the grid, so the grid lies in front and gets the touch first.
    player.runningScene()->addChild(below);
    // Six cells are 600 wide, so the fourth, from 300 to 400, starts just where the view ends.
    makeGrid(GridView::HORIZONTAL, 1, 6);
    grid->setVisible(c.gridVisible);
    fingers.tap(c.point);
    EXPECT_EQ(heard, c.heardBelow ? 1 : 0);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, GridPassTest,
    ::testing::Values(PassCase{"OnACell", {kCorner.x + 50, kCorner.y + 150}, true, false, {1}},
                      PassCase{"InsideBetweenCells", {kCorner.x + 150, kCorner.y + 20}, true, false, {}},
                      // The fourth cell lies there, scrolled out of sight.
                      PassCase{"OnACellOutsideTheView", {kCorner.x + 350, kCorner.y + 150}, true, true, {}},
                      PassCase{"OnAHiddenGrid", {kCorner.x + 50, kCorner.y + 150}, false, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridViewTest, CellsAreClippedToTheView) {
    makeGrid(GridView::HORIZONTAL, 1, 6);
    // At 250 lies the third cell, inside the view; at 350 the fourth, which would show the same
    // red if it were not clipped.
    engine::Ptr<engine::Image> inside = player.readPixels({{kCorner.x + 250, kCorner.y + 150}, {1, 1}});
    engine::Ptr<engine::Image> outside = player.readPixels({{kCorner.x + 350, kCorner.y + 150}, {1, 1}});
    ASSERT_TRUE(inside && outside);
    EXPECT_EQ(inside->getData()[0], 230);
    EXPECT_EQ(outside->getData()[0], 0);
}

TEST_F(GridViewTest, ADragPastTheStartSpringsBackInAStraightLine) {
    // Two cells are narrower than the view, so there is nothing to scroll and 0 is the only
    // resting place.
    makeGrid(GridView::HORIZONTAL, 1, 2);
    player.drag({kCorner.x + 50, kCorner.y + 100}, {kCorner.x + 110, kCorner.y + 100});
    float released = grid->getContentOffset();
    EXPECT_GT(released, 0);
    // Ten frames must find the content on its way, and twenty must find it exactly at 0 with the
    // scrolling over.
    player.step(10);
    float halfway = grid->getContentOffset();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, released);
    player.step(10);
    EXPECT_EQ(grid->getContentOffset(), 0);
    EXPECT_FALSE(grid->isAutoScrolling());
}

TEST_F(GridViewTest, ReportsTheScrollingAsItGoes) {
    makeGrid(GridView::HORIZONTAL, 1, 2);
    std::vector<GridView::ScrollState> states;  // repeats folded
    // Starts at a value the end cannot have, so the last check fails if the callback never ran.
    float lastOffset = -1;
    grid->scrollStateCallback = [&](GridView::ScrollState state, float offset) {
        // DRAGGING and AUTO_SCROLLING may come once a frame. Folding repeats keeps the test on the
        // order of the states and not on the number of frames.
        if (states.empty() || states.back() != state) states.push_back(state);
        lastOffset = offset;
    };
    player.drag({kCorner.x + 50, kCorner.y + 100}, {kCorner.x + 110, kCorner.y + 100});
    // Longer than the return, which is over within 20 frames, so AUTO_END is in the list.
    player.wait(0.5f);
    EXPECT_THAT(states, ElementsAre(GridView::DRAG_START, GridView::DRAGGING, GridView::RELEASED, GridView::AUTO_START,
                                    GridView::AUTO_SCROLLING, GridView::AUTO_END));
    EXPECT_EQ(lastOffset, 0);
}

TEST_F(GridViewTest, ATouchStopsTheReturnWhereItIs) {
    makeGrid(GridView::HORIZONTAL, 1, 2);
    player.drag({kCorner.x + 50, kCorner.y + 100}, {kCorner.x + 110, kCorner.y + 100});
    player.step(5);
    fingers.down(1, {kCorner.x + 150, kCorner.y + 100});
    float held = grid->getContentOffset();
    // More frames than a whole return takes, so a return that merely slowed down would be noticed.
    player.step(30);
    EXPECT_EQ(grid->getContentOffset(), held);
    EXPECT_GT(held, 0);
    fingers.up(1, {kCorner.x + 150, kCorner.y + 100});
    // The lift lets the return start again from where it was held.
    player.step(25);
    EXPECT_EQ(grid->getContentOffset(), 0);
}

// The finger leaves the view past the start, which starts the return, and comes back 25 points to the left: the
// return still goes its own 40 points, from there, with no jump at its end.
TEST_F(GridViewTest, AReturnThatTheFingerPushesGoesOnlyTheRestOfItsWay) {
    makeGrid(GridView::HORIZONTAL, 1, 2);
    fingers.down(1, {kCorner.x + 250, kCorner.y + 100});
    fingers.move(1, {kCorner.x + 290, kCorner.y + 100});
    // The content follows the finger point for point. The rest of the trace builds on this 40, so
    // the test stops if it differs.
    ASSERT_EQ(grid->getContentOffset(), 40);
    // 320 is beyond the view's width of 300. Leaving the view starts the return while the finger
    // is still down.
    fingers.move(1, {kCorner.x + 320, kCorner.y + 100});
    ASSERT_TRUE(grid->isAutoScrolling());
    fingers.move(1, {kCorner.x + 295, kCorner.y + 100});
    player.wait(0.5f);
    EXPECT_FALSE(grid->isAutoScrolling());
    // 40 from the drag, less 25 from the finger, less the return's own 40, gives -25. The
    // tolerance allows for rounding over the frames.
    EXPECT_NEAR(grid->getContentOffset(), -25, 0.01f);

    // The lift brings the content back from the far side of the start.
    fingers.up(1, {kCorner.x + 295, kCorner.y + 100});
    player.wait(0.5f);
    EXPECT_EQ(grid->getContentOffset(), 0);
}

TEST_F(GridViewTest, AFlingGlidesOnAndComesToRestWithinTheEnds) {
    makeGrid(GridView::HORIZONTAL, 1, 12);
    // Fifteen moves of 6.7 points: the glide adds about 50 more.
    player.drag({kCorner.x + 250, kCorner.y + 100}, {kCorner.x + 150, kCorner.y + 100});
    // Two seconds, after which the glide has to be over; the ten further frames below prove that
    // it rests and does not creep. Twelve cells allow offsets down to -900, so the end plays no
    // part.
    player.step(120);
    float rest = grid->getContentOffset();
    EXPECT_LT(rest, -140);
    EXPECT_GT(rest, -160);
    player.step(10);
    EXPECT_EQ(grid->getContentOffset(), rest);
}

// The scenes' entrance: show the far end, then slide back to the start.
TEST_F(GridViewTest, TheEntranceSlideJumpsOnTheThirdUpdateAndArrivesOnTime) {
    makeGrid(GridView::HORIZONTAL, 1, 10);
    ASSERT_EQ(grid->getMaxOffset(), -700);
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(0.8f, true);
    player.step(2);
    // The requests wait: for two updates the grid still shows its start.
    EXPECT_EQ(grid->getContentOffset(), 0);
    player.step();
    // The third update makes the jump and the first frame of the slide together: 700 / 48 is about
    // 14.6, so the offset is about -685.4.
    EXPECT_FLOAT_EQ(grid->getContentOffset(), -700 + 700 * kFrame / 0.8f);
    // Up to frame 47 of the slide, about 14.6 points before its end.
    player.step(46);
    EXPECT_LT(grid->getContentOffset(), 0);
    player.step();  // the 48th frame of the slide: 0.8 s
    EXPECT_EQ(grid->getContentOffset(), 0);
    EXPECT_FALSE(grid->isAutoScrolling());

    // A later request waits for two updates only.
    grid->scrollToRightAndBottom(0.5f, false);
    player.step();
    EXPECT_EQ(grid->getContentOffset(), 0);
    player.step();
    EXPECT_LT(grid->getContentOffset(), 0);
}

// A grid asked to slide before it was ever drawn still knows how far its cells reach.
TEST_F(GridViewTest, ASlideBeforeTheFirstDrawingMeasuresTheCellsFirst) {
    makeGrid(GridView::VERTICAL, 1, 0);
    // Hidden before the cells arrive, so they are not drawn before the slide is asked for.
    grid->setVisible(false);
    adapter->setData(cells(5, {100, 100}), "hats");
    grid->scrollToLeftAndTop(0.5f, true);
    player.step(3);
    // Five cells are 500 high in a view of 200, so the far end is at 300. One frame of a 30 frame
    // slide takes off 10, leaving 290. A wrong measure of the cells would change both numbers.
    EXPECT_FLOAT_EQ(grid->getContentOffset(), 300 - 300 * kFrame / 0.5f);
    player.wait(0.6f);
    EXPECT_EQ(grid->getContentOffset(), 0);
}

TEST_F(GridViewTest, ASlideOfNoDurationJumpsStraightToItsEnd) {
    makeGrid(GridView::VERTICAL, 1, 5);
    grid->scrollToRightAndBottom(0, false);
    // Three updates, because a first request acts on the third, as in the entrance slide.
    player.step(3);
    EXPECT_EQ(grid->getContentOffset(), 300);
    EXPECT_FALSE(grid->isAutoScrolling());
}

}  // namespace
