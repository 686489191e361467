/*
 * Taps and drags on real widgets at known screen points and checks which callbacks hear the touch,
 * in what order, and whether the touch goes on to what lies behind. Most tests use the fixture's
 * button, whose listeners write to phases and clicks, while listenBehind() adds a catcher that
 * counts the touches let through. These records add up over a test, so a test clears them between
 * gestures when it needs each one alone. The panel drawing test reads pixels instead.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Vec2 kMiddle{320, 480};

class WidgetTest : public UiTest {
protected:
    // A 100 x 60 button centred on the middle of the screen, its phases and clicks written down.
    Button* button(Node* parent) {
        // The picture is written before the button is created from its name, and writing it again
        // on a later call does no harm to the loop that builds several buttons.
        Button* b = Button::create(picture("button.png", 100, 60, kRed));
        // The place is relative to the parent, so the button is in the middle of the screen only
        // under a parent that stands at the origin.
        b->setPosition(kMiddle);
        parent->addChild(b);
        // Phases are kept as numbers: 0 began, 1 moved, 2 ended, 3 cancelled.
        b->addTouchEventListener([this](Widget*, TouchEventType type) { phases.push_back(static_cast<int>(type)); });
        b->addClickEventListener([this](Widget*) { ++clicks; });
        return b;
    }

    // A node behind everything that takes every touch the widgets let through.
    void listenBehind() {
        auto* behind = Node::create();
        scene()->addChild(behind, -100);
        auto* listener = EventListenerTouchOneByOne::create();
        // Returning true claims the touch, but the count goes up first, so it tells how many
        // touches got this far.
        listener->onTouchBegan = [this](Touch*, Event*) {
            ++heardBehind;
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
    }

    std::vector<int> phases;
    int clicks = 0;
    int heardBehind = 0;
};

TEST_F(WidgetTest, ATapIsBeganThenEndedAndADragOffTheButtonIsCancelled) {
    button(scene());

    player->tap(kMiddle);
    EXPECT_THAT(phases, ElementsAre(0, 2));
    EXPECT_EQ(clicks, 1);

    phases.clear();
    // The button ends at y 510, so a finger lifted at 700 is well outside it.
    player->drag(kMiddle, {320, 700}, 0.1f);
    // At least one move must lie between the first and last phase, or the loop below would check
    // nothing.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), 0);
    EXPECT_EQ(phases.back(), 3) << "released outside";
    for (std::size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ContentRectangleHitsOnItsEdgesAndNotPastThem) {
    button(scene());
    struct Case {
        Vec2 point;
        bool hits;
    };
    // The button covers x 270..370 and y 450..510.
    const Case cases[] = {{{270, 450}, true},  {{370, 510}, true},  {{270, 510}, true},
                          {{269, 480}, false}, {{371, 480}, false}, {{320, 511}, false}};
    // Points exactly on an edge or corner count as hits, while one point further, such as x 371 or
    // y 511, misses.
    for (const Case& c : cases) {
        phases.clear();
        player->tap(c.point);
        EXPECT_EQ(!phases.empty(), c.hits) << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST_F(WidgetTest, TouchesPassThroughAWidgetThatIsHiddenDisabledOrCollapsed) {
    listenBehind();
    struct Case {
        const char* what;
        std::function<void(Node* holder, Button* b)> spoil;
    };
    const Case cases[] = {
        {"hidden itself", [](Node*, Button* b) { b->setVisible(false); }},
        {"under a hidden ancestor", [](Node* holder, Button*) { holder->setVisible(false); }},
        {"not touch-enabled", [](Node*, Button* b) { b->setTouchEnabled(false); }},
        {"disabled", [](Node*, Button* b) { b->setEnabled(false); }},
        {"under an ancestor of scale 0", [](Node* holder, Button*) { holder->setScale(0); }},
    };
    for (const Case& c : cases) {
        Node* holder = Node::create();
        scene()->addChild(holder);
        // The button is built as an argument, so it already stands in the holder when spoil runs
        // and changes one of the two.
        c.spoil(holder, button(holder));
        phases.clear();
        heardBehind = 0;
        player->tap(kMiddle);
        EXPECT_THAT(phases, IsEmpty()) << c.what;
        EXPECT_EQ(heardBehind, 1) << c.what;
        // The holder goes with its button, so a later case has only its own button under the
        // finger.
        holder->removeFromParent();
    }

    // The counterpart to the cases above: the same tap on an unspoilt button must not reach the
    // catcher, which shows that the earlier counts came from what was spoiled.
    button(scene());
    heardBehind = 0;
    player->tap(kMiddle);
    EXPECT_EQ(heardBehind, 0) << "a button that takes the touch swallows it";
}

TEST_F(WidgetTest, PanelsSwallowNothingWhileOtherWidgetsSwallowWhatTheyTake) {
    button(scene());
    int overButton = 0;
    auto cover = [&](Widget* widget) {
        widget->setContentSize({640, 960});
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([&](Widget*, TouchEventType type) {
            // Counting only the began phase makes one tap count once.
            if (type == TouchEventType::Began) ++overButton;
        });
        scene()->addChild(widget);
    };

    Panel* panel = Panel::create();
    cover(panel);
    player->tap(kMiddle);
    EXPECT_EQ(overButton, 1);
    EXPECT_EQ(clicks, 1) << "the button under the panel still hears the tap";

    // The panel has to go first, or it would hear the next tap too and blur the count.
    panel->removeFromParent();
    ImageView* image = ImageView::create();
    // The cover is placed at the origin. With a centred anchor its 640 x 960 would reach only to
    // (320, 480), so the anchor moves to the corner to cover the whole screen.
    image->setAnchorPoint({0, 0});
    cover(image);
    player->tap(kMiddle);
    EXPECT_EQ(overButton, 2);
    EXPECT_EQ(clicks, 1) << "an image view that takes the touch keeps it";
}

TEST_F(WidgetTest, ACallbackSetAgainReplacesTheOldOneAndMayRemoveItsWidget) {
    Button* b = button(scene());
    int first = 0, second = 0;
    // Both listeners here replace the one from button(), and the second also replaces the first,
    // so phases stays empty and first stays 0.
    b->addTouchEventListener([&](Widget*, TouchEventType) { ++first; });
    b->addTouchEventListener([&](Widget* sender, TouchEventType type) {
        ++second;
        if (type == TouchEventType::Ended) sender->removeFromParent();
    });
    player->tap(kMiddle);
    EXPECT_EQ(first, 0);
    // One call for began and one for ended. The widget is removed during the second, yet its click
    // listener must still run, so it has to outlive its removal until the touch is dealt with.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    EXPECT_EQ(clicks, 1) << "the click comes after the touch callback, removal or not";
}

TEST_F(WidgetTest, CheckBoxHearsTheTouchBeforeItTogglesAndCodeSelectsSilently) {
    CheckBox* box = CheckBox::create(picture("box.png", 80, 80, kRed), "", picture("cross.png", 60, 60, kRed));
    ASSERT_NE(box, nullptr);
    box->setPosition(kMiddle);
    scene()->addChild(box);
    std::vector<std::string> heard;
    box->addTouchEventListener([&](Widget*, TouchEventType type) {
        // Reads the state from inside the touch callback, which shows that the box has not toggled
        // yet when the touch ends.
        if (type == TouchEventType::Ended)
            heard.push_back(box->isSelected() ? "touch while selected" : "touch while not");
    });
    box->addEventListener([&](CheckBox* sender, CheckBoxEventType type) {
        heard.push_back(std::string(type == CheckBoxEventType::Selected ? "selected" : "unselected") +
                        (sender->isSelected() ? ", is selected" : ", is not"));
    });

    EXPECT_EQ(box->getContentSize(), Size(80, 80)) << "the background gives the size";
    player->tap(kMiddle);
    player->tap(kMiddle);
    // Each tap gives two entries: the touch with the old state, then the event with the new one.
    // The second tap undoes the first, so the cross ends hidden.
    EXPECT_THAT(heard,
                ElementsAre("touch while not", "selected, is selected", "touch while selected", "unselected, is not"));
    EXPECT_FALSE(box->getRendererFrontCross()->isVisible());

    heard.clear();
    box->setSelected(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(box->getRendererFrontCross()->isVisible()) << "the cross shows while selected";
}

TEST_F(WidgetTest, APanelDrawsItsBackgroundAndClipsItsChildrenWhenAsked) {
    Panel* panel = Panel::create();
    panel->setContentSize({100, 100});
    panel->setPosition(100, 100);
    panel->setBackgroundColor({0, 0, 255, 255});
    scene()->addChild(panel);
    ImageView* wide = ImageView::create(picture("green.png", 300, 20, {0, 255, 0, 255}));
    // Centred at (150, 180) on screen, the strip covers x 0 to 300 and y 170 to 190. The panel
    // ends at x 200, so (250, 180) lies on the strip but outside the panel.
    wide->setPosition(50, 80);
    panel->addChild(wide);

    EXPECT_EQ(pixelAt({150, 120}), (Color4B{0, 0, 255, 255})) << "the background";
    EXPECT_EQ(pixelAt({150, 180}), (Color4B{0, 255, 0, 255})) << "the child over it";
    EXPECT_EQ(pixelAt({250, 180}), (Color4B{0, 255, 0, 255})) << "unclipped, the child reaches out";
    panel->setClippingEnabled(true);
    EXPECT_EQ(pixelAt({250, 180}), (Color4B{0, 0, 0, 255})) << "clipped, it does not";
    EXPECT_EQ(pixelAt({150, 180}), (Color4B{0, 255, 0, 255}));
}

TEST_F(WidgetTest, AWidgetOutsideItsClippingPanelTakesNoTouches) {
    Panel* window = Panel::create();
    window->setContentSize({200, 100});
    window->setPosition(220, 300);
    window->setClippingEnabled(true);
    scene()->addChild(window);
    button(window)->setPosition(100, 180);  // at (320, 480) on screen, above the window
    player->tap(kMiddle);
    EXPECT_THAT(phases, IsEmpty());

    // The same tap now lands, so it was the clipping and not the button's place that kept the
    // touch away.
    window->setClippingEnabled(false);
    player->tap(kMiddle);
    EXPECT_THAT(phases, ElementsAre(0, 2));
}

}  // namespace
