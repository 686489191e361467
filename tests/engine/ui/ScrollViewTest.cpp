/*
 * Drives scroll views and list views with simulated drags and taps on a virtual clock, then checks
 * where the content, the items and the callbacks end up. The scroll tests build their view with
 * column(), play a gesture, and read the inner container's y through top(). That y runs from the
 * window's height minus the content's height, when the content's top shows, up to 0, when its
 * bottom shows. settle() must run before a resting place is checked, because the content may still
 * glide or spring back after the finger lifts.
 */
#include "engine/ui/ScrollView.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

// Heavier to drag: the content follows the finger at half its speed.
class HalfSpeedScrollView : public ScrollView {
public:
    // column() calls create() on its View type and keeps the result as a View*, so this class
    // needs a create() that gives its own type.
    ENGINE_CREATE_FUNC(HalfSpeedScrollView)

protected:
    void handleMoveLogic(Touch* touch) override { scrollChildren(alongDirection(touch->getDelta()) * 0.5f); }
};

class ScrollViewTest : public UiTest {
protected:
    // A 200 x 200 window at (220, 380) onto a column 1000 points high, showing the column's top.
    template <typename View = ScrollView>
    View* column(float height = 1000) {
        View* view = View::create();
        // With its corner at (220, 380) the window covers x 220 to 420 and y 380 to 580, so drags
        // along x 320 run up its middle.
        view->setContentSize({200, 200});
        view->setInnerContainerSize({200, height});
        view->setPosition(220, 380);
        scene()->addChild(view);
        return view;
    }

    float top(ScrollView* view) const { return view->getInnerContainerPosition().y; }
    void settle() { player->wait(3); }
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndGlidesOnAfterwards) {
    ScrollView* view = column();
    EXPECT_FLOAT_EQ(top(view), -800) << "the column's top shows first";

    player->drag({320, 400}, {320, 500}, 0.25f);
    float released = top(view);
    EXPECT_NEAR(released, -700, 10);
    // Measured a quarter of a second after the release, while the glide is still under way;
    // settle() then lets it run out.
    player->wait(0.25f);
    EXPECT_GT(top(view), released + 20) << "it glides on";
    settle();
    float stopped = top(view);
    EXPECT_FALSE(view->isScrolling());
    player->wait(1);
    EXPECT_FLOAT_EQ(top(view), stopped);
    EXPECT_LT(stopped, -600);

    // The second drag starts from wherever the glide stopped, so its 100 points are added to that
    // place and not to -800.
    view->setInertiaScrollEnabled(false);
    player->drag({320, 400}, {320, 500}, 0.25f);
    EXPECT_NEAR(top(view), stopped + 100, 1e-3) << "without inertia it stops with the finger";
    player->wait(1);
    EXPECT_NEAR(top(view), stopped + 100, 1e-3);
}

TEST_F(ScrollViewTest, WithoutBounceTheContentStopsAtItsBound) {
    // Content 300 high in a window of 200 can only move between -100 and 0. The first drag of 170
    // would reach 70 and is held at 0; the second, 180 the other way, is held at -100.
    ScrollView* view = column(300);
    player->drag({320, 400}, {320, 570}, 0.25f);
    EXPECT_FLOAT_EQ(top(view), 0);
    settle();
    EXPECT_FLOAT_EQ(top(view), 0);
    player->drag({320, 570}, {320, 390}, 0.1f);
    settle();
    EXPECT_FLOAT_EQ(top(view), -100);
}

TEST_F(ScrollViewTest, WithBounceTheContentGoesPastItsBoundAndSpringsBack) {
    ScrollView* view = column(300);
    view->setBounceEnabled(true);
    // Following the finger fully would give -100 + 170 = 70, so a place between 10 and 70 shows
    // both the overshoot and the resistance.
    player->drag({320, 400}, {320, 570}, 0.25f);
    EXPECT_GT(top(view), 10) << "pulled past the bound";
    EXPECT_LT(top(view), 70) << "against a resistance";
    settle();
    EXPECT_FLOAT_EQ(top(view), 0);
    EXPECT_FALSE(view->isScrolling());
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndCancelsThePress) {
    ScrollView* view = column();
    Button* button = Button::create(picture("red.png", 100, 60, kRed));
    button->setPosition(100, 900);  // near the column's top, in view at (320, 480)
    view->addChild(button);
    std::vector<int> phases;
    int clicks = 0;
    button->addTouchEventListener([&](Widget*, TouchEventType type) {
        // Moved is left out because the number of moves depends on how many steps the drag is
        // played in.
        if (type != TouchEventType::Moved) phases.push_back(static_cast<int>(type));
    });
    button->addClickEventListener([&](Widget*) { ++clicks; });

    player->tap(Vec2{320, 480});
    EXPECT_THAT(phases, ElementsAre(0, 2));
    EXPECT_FLOAT_EQ(top(view), -800) << "a tap scrolls nothing";

    phases.clear();
    view->setInertiaScrollEnabled(false);
    player->drag({320, 480}, {320, 540}, 0.25f);
    // 0 is the press and 3 the cancel. The button never gets its end phase (2), so the click count
    // stays at the 1 from the tap.
    EXPECT_THAT(phases, ElementsAre(0, 3));
    EXPECT_EQ(clicks, 1);
    // Movement up to the threshold may be used up before the view takes the touch over, so the
    // content may trail the finger's 60 points by that much, with 5 points of slack.
    EXPECT_GT(top(view), -800 + 60 - ScrollView::kChildDragThreshold - 5);
}

TEST_F(ScrollViewTest, ASubclassChangesHowTheContentFollowsTheFinger) {
    ScrollView* view = column<HalfSpeedScrollView>();
    view->setInertiaScrollEnabled(false);
    player->drag({320, 400}, {320, 500}, 0.25f);
    EXPECT_NEAR(top(view), -750, 1e-3);
}

TEST_F(ScrollViewTest, ListItemsStandInOrderAndTheInnerSizeFollowsThem) {
    ListView* list = ListView::create();
    list->setContentSize({200, 300});
    list->setItemsMargin(10);
    auto item = [](float w, float h) {
        Panel* panel = Panel::create();
        panel->setContentSize({w, h});
        return panel;
    };
    for (int i = 0; i < 3; ++i) list->pushBackCustomItem(item(100, 100));
    // Three items of 100 and two margins of 10 make 320. Places count from the bottom: 320 - 100 =
    // 220 for the first, then 110 and 0, with (200 - 100) / 2 = 50 across.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 320));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(50, 220)) << "first at the top, centred across";
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(50, 110));
    EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(50, 0));

    Node* last = list->getItem(2);
    list->removeItem(1);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getIndex(last), 1);
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300)) << "never smaller than the view";
    // The two items need only 210, but they hang from the top of the 300: the first at 200, this
    // one at 200 - 10 - 100 = 90.
    EXPECT_EQ(last->getPosition(), Vec2(50, 90));
    // An index past the end is ignored.
    list->removeItem(5);
    EXPECT_EQ(list->getItems().size(), 2u);

    list->setDirection(ScrollDirection::Horizontal);
    list->removeAllItems();
    list->pushBackCustomItem(item(150, 40));
    list->pushBackCustomItem(item(80, 40));
    // Sideways the widths add up, 150 + 10 + 80 = 240, and items are centred in height: (300 - 40)
    // / 2 = 130.
    EXPECT_EQ(list->getInnerContainerSize(), Size(240, 300));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 130));
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(160, 130));
}

TEST_F(ScrollViewTest, TouchingAListItemSelectsItAndTellsWhenTheTouchEnds) {
    ListView* list = ListView::create();
    list->setContentSize({200, 300});
    list->setPosition(220, 330);
    scene()->addChild(list);
    // Three holders of 100 fill the list exactly, so on screen the middle one covers y 430 to 530
    // and the top one 530 to 630.
    for (int i = 0; i < 3; ++i) {
        Panel* holder = Panel::create();
        holder->setContentSize({200, 100});
        if (i == 1) {
            Button* button = Button::create(picture("red.png", 100, 60, kRed));
            button->setPosition(100, 50);
            holder->addChild(button);
        }
        list->pushBackCustomItem(holder);
    }
    std::vector<std::string> heard;
    list->addEventListener([&](ListView* sender, ListViewEventType type) {
        // The index is read inside the callback, so it must already be set when the start event is
        // sent.
        heard.push_back((type == ListViewEventType::SelectedItemStart ? "start " : "end ") +
                        std::to_string(sender->getCurSelectedIndex()));
    });
    EXPECT_EQ(list->getCurSelectedIndex(), -1);

    player->tap(Vec2{320, 480});  // on the button of the middle item
    player->tap(Vec2{320, 580});  // on the top item, which has nothing that takes touches
    EXPECT_THAT(heard, ElementsAre("start 1", "end 1", "start 0", "end 0"));
}

}  // namespace
