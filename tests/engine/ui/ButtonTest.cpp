/*
 * Checks how buttons and check boxes look and measure while they are idle, pressed, disabled or
 * selected. Tests make small one-colour pictures, put widgets into the fixture's scene, and act on
 * them with the player's taps and drags. What a widget shows during a press is recorded from its
 * touch listener and judged after the drag has ended. The results are read either from the nodes'
 * properties or from single screen pixels.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

class ButtonTest : public UiTest {
protected:
    // Hands the button back so that creating, placing and keeping it fit in one expression.
    Button* place(Button* button, Vec2 at) {
        button->setPosition(at);
        scene()->addChild(button);
        return button;
    }
};

::testing::AssertionResult near(Color4B actual, Color4B expected) {
    // Two steps per channel allow for rounding in drawing. Alpha is not compared.
    auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    // The channels are bytes, which a stream would print as characters, hence the int() around
    // each.
    return ::testing::AssertionFailure() << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
}

TEST_F(ButtonTest, SizeAndAnchorComeFromTheNormalPictureAndAMissingOneKeepsTheOld) {
    Button* button = Button::create(picture("wide.png", 120, 40, kRed));
    EXPECT_EQ(button->getContentSize(), Size(120, 40));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // Loading a picture that does not exist must leave both the size and the texture of the
    // earlier one in place.
    button->loadTextureNormal("nowhere.png");
    EXPECT_EQ(button->getContentSize(), Size(120, 40));
    EXPECT_NE(button->getRendererNormal()->getTexture(), nullptr);

    button->loadTextureNormal(picture("tall.png", 30, 90, kBlue));
    EXPECT_EQ(button->getContentSize(), Size(30, 90));
    EXPECT_EQ(Button::create("nowhere.png")->getContentSize(), Size(0, 0));
}

TEST_F(ButtonTest, PressFeedbackLeavesAPulseAndAScaleFromCodeAlone) {
    std::string red = picture("red.png", 100, 60, kRed);
    Button* pressed = place(Button::create(red), {200, 480});
    // A twin with the same action but no touch. Its scale at any moment is what the pressed
    // button's must be, so no expected curve has to be worked out.
    Button* untouched = place(Button::create(red), {440, 480});
    for (Button* b : {pressed, untouched}) {
        b->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f))));
    }

    struct Seen {
        float scale, twin, zoom;
        uint8_t red;
    };
    std::vector<Seen> whilePressed;
    pressed->addTouchEventListener([&](Widget*, TouchEventType type) {
        if (type != TouchEventType::Moved) return;
        // The press zoom belongs to the display node and the darkening to the renderer. The
        // widget's own scale is recorded beside them to show that it stays free for actions and
        // code.
        whilePressed.push_back({pressed->getScaleX(), untouched->getScaleX(), pressed->getDisplayNode()->getScale(),
                                pressed->getRendererNormal()->getColor().r});
    });
    // Moving by a single unit keeps the finger on the button while half a second of Moved events
    // comes in. That is long enough to see the pulse, which takes 0.3 s each way, well under way.
    player->drag({200, 480}, {201, 481}, 0.5f);

    // An ASSERT, because back() below needs a vector that is not empty.
    ASSERT_GE(whilePressed.size(), 20u);
    for (const Seen& seen : whilePressed) {
        EXPECT_FLOAT_EQ(seen.scale, seen.twin) << "the pulse goes on as if nobody pressed";
        EXPECT_FLOAT_EQ(seen.zoom, Button::kPressedZoom);
        EXPECT_LT(seen.red, 255) << "drawn darker without a pressed picture";
    }
    EXPECT_GT(whilePressed.back().scale, 1.0f) << "the pulse was seen running";
    EXPECT_FLOAT_EQ(pressed->getDisplayNode()->getScale(), 1.0f);
    EXPECT_EQ(pressed->getRendererNormal()->getColor().r, 255);

    pressed->stopAllActions();
    // The pulse is stopped first or it would overwrite this scale. The two axes differ on purpose:
    // feedback that saved and restored one common factor would lose one of them.
    pressed->setScale(0.98f, 0.85f);
    player->tap(Vec2{200, 480});
    EXPECT_FLOAT_EQ(pressed->getScaleX(), 0.98f);
    EXPECT_FLOAT_EQ(pressed->getScaleY(), 0.85f);
}

TEST_F(ButtonTest, APressedPictureShowsInsteadOfTheNormalOneWhilePressed) {
    Button* button =
        place(Button::create(picture("up.png", 100, 60, kRed), picture("down.png", 100, 60, kBlue)), {320, 480});
    std::vector<Color4B> seen;
    button->addTouchEventListener([&](Widget*, TouchEventType type) {
        // Keeps the first Moved event only, so exactly one pixel is expected afterwards, taken
        // while the finger is down.
        if (type == TouchEventType::Moved && seen.empty()) seen.push_back(pixelAt({320, 480}));
    });
    player->drag({320, 480}, {321, 480}, 0.1f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(near(seen[0], kBlue));
    EXPECT_TRUE(near(pixelAt({320, 480}), kRed)) << "released";
}

TEST_F(ButtonTest, ADisabledButtonIsDrawnGreyOrWithItsDisabledPicture) {
    Button* plain = place(Button::create(picture("red.png", 100, 60, kRed)), {200, 480});
    // Uses the red picture again by name, so it must come after the line that makes it.
    Button* own = place(Button::create("red.png", "", picture("green.png", 100, 60, kGreen)), {440, 480});
    EXPECT_TRUE(near(pixelAt({200, 480}), kRed));
    // Its disabled picture must not show yet; otherwise the green further down would prove
    // nothing.
    EXPECT_TRUE(near(pixelAt({440, 480}), kRed));

    plain->setEnabled(false);
    own->setEnabled(false);
    // The grey of pure red by the usual luminance weights.
    constexpr uint8_t kGreyOfRed = 76;
    // Red weighs 0.299 in the luminance, and 0.299 x 255 = 76.2, the same in all three channels.
    EXPECT_TRUE(near(pixelAt({200, 480}), {kGreyOfRed, kGreyOfRed, kGreyOfRed, 255}));
    EXPECT_TRUE(near(pixelAt({440, 480}), kGreen));

    plain->setEnabled(true);
    EXPECT_TRUE(near(pixelAt({200, 480}), kRed)) << "enabled again, in colour again";
}

TEST_F(ButtonTest, ACheckBoxShowsItsPressedBackgroundWhilePressedAndItsCrossOverTheBackground) {
    // The cross is smaller than the box, so its edge shows the background that lies under it.
    CheckBox* box = CheckBox::create(picture("box.png", 100, 100, kRed), picture("box-down.png", 100, 100, kBlue),
                                     picture("cross.png", 40, 40, kGreen));
    ASSERT_NE(box, nullptr);
    box->setPosition({320, 480});
    scene()->addChild(box);
    std::vector<Color4B> seen;
    box->addTouchEventListener([&](Widget*, TouchEventType type) {
        // The box reaches from 270 to 370 across and 430 to 530 up, the cross from 300 to 340 and
        // 460 to 500. So (280, 450) is on the background and clear of the cross.
        if (type == TouchEventType::Moved && seen.empty()) seen.push_back(pixelAt({280, 450}));
    });
    player->drag({320, 480}, {321, 480}, 0.1f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(near(seen[0], kBlue)) << "the pressed background stands in for the background";

    // The drag ended on the box, so it counted as a click and selected it.
    ASSERT_TRUE(box->isSelected());
    EXPECT_TRUE(near(pixelAt({320, 480}), kGreen)) << "the cross in front";
    EXPECT_TRUE(near(pixelAt({280, 450}), kRed)) << "released, the background again";
    box->setSelected(false);
    EXPECT_TRUE(near(pixelAt({320, 480}), kRed)) << "no cross while not selected";
}

}  // namespace
