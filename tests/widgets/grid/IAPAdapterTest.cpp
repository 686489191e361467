/*
 * Checks how the adapters fill a grid, decorate its cells and remember one chosen item for each
 * category. setData swaps in the items of a named category, defaultChoose then brings back its
 * choice, or item 1 on a first visit, and setChoose changes it. The tests read the result from the
 * markers hung on the cells, found by tag. The fixture puts an empty grid in the scene and leaves
 * the adapter to each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"
#include "widgets/grid/IAPAdapterM.h"

using engine::Node;
using engine::Size;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using widgets::GridView;
using widgets::IAPAdapter;
using widgets::IAPAdapterExt;
using widgets::IAPAdapterM;

namespace {

constexpr const char* kFrame = "ui/item_border.png";

support::Player::Options emptyScene(const std::string& contentFolder = "") {
    support::Player::Options options;
    options.firstScene = [] { return engine::Scene::create(); };
    options.contentFolder = contentFolder;
    return options;
}

// Gives owning pointers, so a test can show a category, replace it and show the same nodes again.
std::vector<engine::Ptr<Node>> icons(int count, Size size = {110, 110}) {
    std::vector<engine::Ptr<Node>> nodes;
    for (int i = 0; i < count; ++i) {
        auto* icon = engine::Sprite::create();
        icon->setContentSize(size);
        nodes.emplace_back(icon);
    }
    return nodes;
}

// The pointers are only borrowed: something else, the list passed in or the grid, has to keep the
// nodes alive.
std::vector<Node*> raw(const std::vector<engine::Ptr<Node>>& nodes) {
    return {nodes.begin(), nodes.end()};
}

// A vertical grid of one column, the way the make-up and dress scenes show their icons.
class IAPAdapterTest : public ::testing::Test {
protected:
    IAPAdapterTest() : IAPAdapterTest(emptyScene()) {}
    // Lets a derived fixture start the player with other options. The scene must be running before
    // the grid is added, which holds because player is initialised ahead of this body.
    explicit IAPAdapterTest(support::Player::Options options) : player(std::move(options)) {
        grid = GridView::create({130, 600});
        grid->setPosition(200, 500);
        grid->setDirection(GridView::VERTICAL, 1);
        grid->setVSpace(10);
        player.runningScene()->addChild(grid);
    }

    // Positions, 1-based, of the cells whose marker shows.
    std::vector<long> markedCells() const {
        std::vector<long> marked;
        for (std::size_t i = 0; i < grid->getItemCount(); ++i) {
            Node* marker = grid->getItemNode(static_cast<long>(i) + 1)->getChildByTag(IAPAdapter::kMarkerTag);
            // A cell may carry a marker that is hidden, so finding one is not enough.
            if (marker && marker->isVisible()) marked.push_back(static_cast<long>(i) + 1);
        }
        return marked;
    }

    // Counts hidden markers too, which shows whether a cell was decorated twice.
    static int markersOn(Node* cell) {
        int count = 0;
        for (const auto& child : cell->getChildren()) count += child->getTag() == IAPAdapter::kMarkerTag;
        return count;
    }

    Vec2 centreOf(long index) const {
        Node* item = grid->getItemNode(index);
        const Size& size = item->getContentSize();
        return item->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    support::Player player;
    widgets_test::Fingers fingers{player};
    engine::Ptr<GridView> grid;
};

TEST_F(IAPAdapterTest, EachCategoryKeepsItsChosenItem) {
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    // The click reaches the adapter only through this handler; tapping alone would not move the
    // marker.
    grid->setOnItemClick([adapter](GridView*, long index) { adapter->setChoose(index); });
    auto tops = icons(4), shoes = icons(2);
    adapter->setData(raw(tops), "tops");
    // setData alone marks nothing; the choice appears with defaultChoose.
    EXPECT_THAT(markedCells(), IsEmpty());
    adapter->defaultChoose();
    EXPECT_THAT(markedCells(), ElementsAre(1));

    // A frame passes with the new cells in the grid before their place on screen is used for the
    // tap.
    player.step();
    fingers.tap(centreOf(3));
    EXPECT_THAT(markedCells(), ElementsAre(3));

    adapter->setData(raw(shoes), "shoes");
    adapter->defaultChoose();
    EXPECT_THAT(markedCells(), ElementsAre(1));
    EXPECT_EQ(adapter->getType(), "shoes");

    adapter->setData(raw(tops), "tops");
    adapter->defaultChoose();
    EXPECT_THAT(markedCells(), ElementsAre(3));
    // The tops went through setData twice and must still have one marker each.
    for (const auto& top : tops) EXPECT_EQ(markersOn(top), 1);
}

TEST_F(IAPAdapterTest, TheFrameSitsBehindTheItemAtItsCentre) {
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(1);
    adapter->setData(raw(tops), "tops");
    Node* marker = tops[0]->getChildByTag(IAPAdapter::kMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_LT(marker->getLocalZOrder(), 0);
    EXPECT_EQ(marker->getPosition(), (Vec2{55, 55}));
    // 120 against the icon's 110: the frame shows 5 points on each side.
    EXPECT_EQ(marker->getContentSize(), (Size{120, 120}));
}

struct ChooseCase {
    const char* name;
    long index;
    std::vector<long> marked;
    friend void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }
};

class IAPChooseTest : public IAPAdapterTest, public ::testing::WithParamInterface<ChooseCase> {};

// The first defaultChoose marks item 1, so the cases 0, -1 and 5 must take that mark away. After
// the visit to the shoes, a choice that was ignored instead of kept would show as item 1 again.
TEST_P(IAPChooseTest, AChoiceShowsOnItsCellAndSurvivesAVisitElsewhere) {
    const ChooseCase& c = GetParam();
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(4), shoes = icons(2);
    adapter->setData(raw(tops), "tops");
    adapter->defaultChoose();
    adapter->setChoose(c.index);
    EXPECT_EQ(markedCells(), c.marked);
    adapter->setData(raw(shoes), "shoes");
    adapter->setData(raw(tops), "tops");
    adapter->defaultChoose();
    EXPECT_EQ(markedCells(), c.marked);
}

INSTANTIATE_TEST_SUITE_P(Choices, IAPChooseTest,
                         ::testing::Values(ChooseCase{"Last", 4, {4}}, ChooseCase{"None", 0, {}},
                                           ChooseCase{"Negative", -1, {}}, ChooseCase{"PastTheEnd", 5, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IAPAdapterTest, WithoutAChooseImageNothingIsMarkedOrRemembered) {
    IAPAdapterExt* adapter = IAPAdapterExt::create(grid, "");
    adapter->setData(raw(icons(3, {40, 40})), "polish");
    adapter->setChoose(2);
    adapter->defaultChoose();
    EXPECT_THAT(markedCells(), IsEmpty());
    // The choice of 2 was not kept: 1 is also what a category that was never shown answers.
    EXPECT_EQ(adapter->getChooseIndex("polish"), 1);
    EXPECT_EQ(markersOn(grid->getItemNode(1)), 0);
}

TEST_F(IAPAdapterTest, AMissingNodeInTheListIsPassedOver) {
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(2);
    adapter->setData({tops[0], nullptr, tops[1]}, "tops");
    adapter->defaultChoose();
    // Choices count places in the list as given, gap included: 3 is the second icon, though the
    // grid holds only two cells.
    adapter->setChoose(3);
    EXPECT_EQ(grid->getItemCount(), 2u);
    EXPECT_FALSE(tops[0]->getChildByTag(IAPAdapter::kMarkerTag)->isVisible());
    EXPECT_TRUE(tops[1]->getChildByTag(IAPAdapter::kMarkerTag)->isVisible());
}

TEST_F(IAPAdapterTest, IndexByNode) {
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(3);
    // Before setData the adapter knows no nodes, so even an icon it will show later gives -1, as
    // do a stranger and null.
    EXPECT_EQ(adapter->getIndexByNode(tops[0]), -1);
    adapter->setData(raw(tops), "tops");
    EXPECT_EQ(adapter->getIndexByNode(tops[2]), 3);
    EXPECT_EQ(adapter->getIndexByNode(icons(1)[0]), -1);
    EXPECT_EQ(adapter->getIndexByNode(nullptr), -1);
}

TEST_F(IAPAdapterTest, AddedItemsFollowTheOnesThereAndAreDecoratedToo) {
    IAPAdapterM* adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(3);
    adapter->setData({tops[0]}, "tops");
    adapter->addDatas({tops[1], tops[2]});
    EXPECT_EQ(adapter->getCount(), 3);
    EXPECT_EQ(grid->getItemNode(3), tops[2].get());
    // Items added later get their marker as well, not only those given to setData.
    EXPECT_EQ(markersOn(tops[2]), 1);
}

// This adapter puts each item inside a cell of its own, so the node in the grid is the cell and
// the item is its child.
TEST_F(IAPAdapterTest, SmallCellsWrapTheirItemOverTheBack) {
    IAPAdapterExt* adapter = IAPAdapterExt::create(grid, "content/box1.png");
    auto polish = icons(3, {40, 40});
    std::vector<std::pair<engine::Sprite*, int>> downs;
    adapter->setItemDownDelegate([&](engine::Sprite* item, int position) { downs.emplace_back(item, position); });
    adapter->setData(raw(polish), "polish");
    adapter->defaultChoose();

    Node* cell = adapter->getItem(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), (Size{83, 83}));
    EXPECT_EQ(polish[1]->getParent(), cell);
    // Half a point off the cell's middle, 41.5, where the back picture sits.
    EXPECT_EQ(polish[1]->getPosition(), (Vec2{42, 42}));
    EXPECT_EQ(cell->getChildByTag(IAPAdapterExt::kItemTag), polish[1].get());
    // Negative order draws a child behind its parent's other content; the back has to be there, or
    // it would cover the item.
    auto behind = std::find_if(cell->getChildren().begin(), cell->getChildren().end(),
                               [](const auto& child) { return child->getLocalZOrder() < 0; });
    ASSERT_NE(behind, cell->getChildren().end());
    EXPECT_EQ((*behind)->getContentSize(), (Size{80, 80}));
    EXPECT_EQ((*behind)->getPosition(), (Vec2{41.5f, 41.5f}));
    EXPECT_THAT(markedCells(), ElementsAre(1));
    EXPECT_EQ(adapter->getItem(4), nullptr);
    EXPECT_EQ(adapter->getChooseIndex("glitter"), 1);

    player.step();
    fingers.down(1, centreOf(3));
    EXPECT_EQ(grid->getItemNode(3)->getOpacity(), 150);
    ASSERT_EQ(downs.size(), 1u);
    // The delegate gets the item and not the cell around it, and counts from 0: the third item
    // arrives as 2, while the grid calls it 3.
    EXPECT_EQ(downs[0].first, polish[2].get());
    EXPECT_EQ(downs[0].second, 2);
    fingers.up(1, centreOf(3));
}

TEST_F(IAPAdapterTest, AnAdapterKeptPastItsGridStillTakesItems) {
    // Owned by the test, so the adapter can outlive the grid it was made for.
    engine::Ptr<IAPAdapterM> adapter = IAPAdapterM::createM(grid, kFrame);
    auto tops = icons(2);
    adapter->setData(raw(tops), "tops");
    grid->removeFromParent();
    grid = nullptr;
    // The grid has left the scene and the test's pointer is cleared; after a frame the adapter
    // must report no grid.
    player.step();
    EXPECT_EQ(adapter->getGrid(), nullptr);
    // Without a grid the items have nowhere to show, but the list and its count still have to
    // change.
    adapter->setData(raw(icons(3)), "shoes");
    adapter->setChoose(2);
    EXPECT_EQ(adapter->getCount(), 3);
}

// A pack without the cell pictures: the cells still show and the choice is still kept.
class IAPAdapterWithoutPicturesTest : public IAPAdapterTest {
protected:
    IAPAdapterWithoutPicturesTest() : IAPAdapterTest(emptyScene(folder.path())) {}
    // Static because its path is passed to the base constructor, which runs before ordinary
    // members of this class exist. Nothing is written into it, so no picture can be found there.
    static inline support::TempFolder folder;
};

TEST_F(IAPAdapterWithoutPicturesTest, MissingDecorationsAreSkipped) {
    IAPAdapterExt* adapter = IAPAdapterExt::create(grid, "content/box1.png");
    adapter->setData(raw(icons(2, {40, 40})), "polish");
    adapter->setChoose(2);
    EXPECT_EQ(grid->getItemCount(), 2u);
    EXPECT_EQ(grid->getItemNode(1)->getChildrenCount(), 1u);  // the item alone
    // The choice is remembered although there is no marker to show it.
    EXPECT_EQ(adapter->getChooseIndex("polish"), 2);
}

}  // namespace
