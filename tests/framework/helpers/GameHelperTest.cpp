/*
 * Tests the GameHelper singleton inside a running scene: the touch lock, random numbers, photos of
 * nodes, delayed calls, armature skins and scaled sprites. The fixture's player supplies frames
 * and taps, and what was drawn is checked by reading single pixels back from the screen. Nodes
 * made here are owned by the scene or by a Ptr, or else are used before the next step can free
 * them.
 */
#include "framework/helpers/GameHelper.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <climits>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/CMVisibleRect.h"

using engine::Color4B;
using engine::Size;
using engine::Vec2;
using framework::GameHelper;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class GameHelperTest : public FrameworkTest {
protected:
    GameHelper* helper() const { return GameHelper::getInstance(); }

    // Allows a difference of 3 per channel, so that rounding in drawing does not count as a wrong
    // colour. Alpha is not compared.
    bool same(Color4B a, Color4B b) const {
        auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
        return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b);
    }
};

TEST_F(GameHelperTest, TheLockIsOneClearLayerOnTopThatTakesEveryTouch) {
    int taps = 0;
    auto* button = engine::ui::Button::create(picture("ui/b.png", 80, 80, kRed));
    button->setPosition(200, 200);
    button->addClickEventListener([&](engine::ui::Widget*) { ++taps; });
    scene()->addChild(button);

    // Unlocking with no lock in place must do no harm. The two locks that follow leave one layer,
    // so a single unlock further down is enough; locks are not counted.
    helper()->unLockScreen();
    helper()->lockScreen();
    helper()->lockScreen();
    int locks = 0;
    for (const auto& child : scene()->getChildren()) locks += child->getTag() == GameHelper::kLockTag;
    EXPECT_EQ(locks, 1);
    // INT_MAX puts the layer above its siblings, which is why the button beneath gets no tap until
    // the layer is gone.
    EXPECT_EQ(scene()->getChildByTag(GameHelper::kLockTag)->getLocalZOrder(), INT_MAX);
    player->tap(Vec2(200, 200));
    EXPECT_EQ(taps, 0);

    helper()->unLockScreen();
    EXPECT_EQ(scene()->getChildByTag(GameHelper::kLockTag), nullptr);
    player->tap(Vec2(200, 200));
    EXPECT_EQ(taps, 1);
}

TEST_F(GameHelperTest, ARandomNumberBelowNNeverRepeatsTheLastOne) {
    // The fixed seed makes draws from the drand48 family repeat from run to run, so the check on
    // seen values cannot fail by chance.
    srand48(11);
    for (int n : {5, 3}) {
        // The first draw only gives a value to compare with. The one before it may come from
        // another range, such as a 4 before n = 3.
        int last = helper()->getRandNum(n);
        std::vector<int> seen(n, 0);
        for (int i = 0; i < 300; ++i) {
            int r = helper()->getRandNum(n);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, n);
            ASSERT_NE(r, last) << "n " << n << " draw " << i;
            ++seen[r];
            last = r;
        }
        for (int value = 0; value < n; ++value) EXPECT_GT(seen[value], 0) << n << ": " << value;
    }
    // With two values only the draw after a 0 is checked, and it has to be 1. Below two values
    // there is no choice left, and the result is 0.
    int last = helper()->getRandNum(2);
    for (int i = 0; i < 100; ++i) {
        int r = helper()->getRandNum(2);
        if (last == 0) {
            ASSERT_EQ(r, 1);
        }
        last = r;
    }
    for (int n : {1, 0, -4}) EXPECT_EQ(helper()->getRandNum(n), 0) << n;
}

// Unlike the one-argument form, the upper bound can be drawn here, and equal bounds give that
// value.
TEST_F(GameHelperTest, ARandomNumberBetweenTwoBoundsIncludesBoth) {
    srand48(5);
    bool low = false, high = false;
    for (int i = 0; i < 400; ++i) {
        int r = helper()->getRandNum(0, 9);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 9);
        low |= r == 0;
        high |= r == 9;
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(helper()->getRandNum(3, 3), 3);
    EXPECT_EQ(helper()->getRandNum(7, 6), 7) << "bounds the wrong way round give the first";
}

// Red fills the upper half and blue the lower, so a photo that came out upside down would swap the
// two colours read at the end.
TEST_F(GameHelperTest, APhotoOfTheWholeScreenShowsItUprightAndPlacedInItsParent) {
    auto* top = engine::LayerColor::create(kRed, 640, 480);
    top->setPosition(0, 480);
    auto* bottom = engine::LayerColor::create(kBlue, 640, 480);
    scene()->addChild(top);
    scene()->addChild(bottom);

    auto* frame = engine::Node::create();
    frame->setContentSize({640, 960});
    engine::Sprite* photo = helper()->takePhoto({top, bottom}, {640, 960}, false, frame);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getParent(), frame);
    // The photo sits in the middle of its 640 x 960 parent and is drawn one percent larger than
    // life.
    EXPECT_EQ(photo->getPosition(), Vec2(320, 480));
    EXPECT_FLOAT_EQ(photo->getScale(), 1.01f);
    EXPECT_EQ(top->getPosition(), Vec2(0, 480)) << "the nodes are put back";

    // The photographed layers are removed and a black one put behind the photo, so red and blue
    // can now come only from the photo itself.
    scene()->removeAllChildren();
    scene()->addChild(engine::LayerColor::create(kBlack));
    scene()->addChild(frame);
    EXPECT_TRUE(same(pixelAt({320, 900}), kRed));
    EXPECT_TRUE(same(pixelAt({320, 60}), kBlue));
}

// The picture is drawn at 640 x 960, twice the canvas, and its scale is halved to make up for it:
// it shows 640 * 1.01 / 2 = 323.2 wide. Without a parent argument it is left unattached.
TEST_F(GameHelperTest, AFilledPhotoGrowsToTheScreenAndShrinksBackByTheSameScale) {
    auto* square = engine::LayerColor::create(kRed, 320, 480);
    square->setPosition(160, 240);
    scene()->addChild(square);
    engine::Sprite* photo = helper()->takePhoto({square}, {320, 480}, true);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getContentSize(), Size(640, 960));
    EXPECT_FLOAT_EQ(photo->getScale(), 1.01f / 2);
    EXPECT_EQ(photo->getParent(), nullptr);
    EXPECT_EQ(helper()->takePhoto({square}, {0, 0}, false), nullptr) << "no canvas, no photo";
}

// Both calls are asked for in the same frame with the same delay, so one must not replace the
// other. Waiting 1.4 s in all would also expose a timer that fires again at 1.0 s. Their order is
// left open.
TEST_F(GameHelperTest, TwoDelayedCallsInOneFrameBothComeOnce) {
    std::vector<int> calls;
    helper()->delayToDo(0.5f, [&](float) { calls.push_back(1); });
    helper()->delayToDo(0.5f, [&](float) { calls.push_back(2); });
    player->wait(0.4f);
    EXPECT_TRUE(calls.empty());
    player->wait(1);
    EXPECT_THAT(calls, ::testing::UnorderedElementsAre(1, 2));
}

TEST_F(GameHelperTest, ASkinGoesOnANamedBoneScaledAndAMissingBoneChangesNothing) {
    picture("hand/finger.png", 20, 10, kRed);
    file("hand/hand.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "hand",
        "bones": [{"name": "root"}, {"name": "finger", "parent": "root", "x": 40, "y": 20,
                   "displays": [{"image": "finger.png"}]}]}]})");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hand/hand.ExportJson"));
    engine::Ptr<engine::Armature> hand = engine::Armature::create("hand");
    ASSERT_TRUE(hand);
    engine::Ptr<engine::Node> ring = engine::Node::create();

    // Neither an unknown bone nor a null armature may touch the ring, so its scale has to be 1
    // still.
    helper()->changeSkinWithScale(hand, "thumb", ring, 0.5f);
    helper()->changeSkinWithScale(nullptr, "finger", ring, 0.5f);
    EXPECT_EQ(ring->getScale(), 1.0f);

    helper()->changeSkinWithScale(hand, "finger", ring, 0.5f);
    engine::ArmatureBone* finger = hand->getBone("finger");
    EXPECT_EQ(finger->getDisplayRenderNode(), ring.get());
    EXPECT_FLOAT_EQ(ring->getScale(), 0.5f);
    EXPECT_EQ(ring->getPosition(), Vec2(20, 10));

    // The blend function is set on the armature but read from the bone, which shows that it is
    // passed down.
    helper()->setArmatureBlendFunc(hand);
    EXPECT_EQ(finger->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);
    // The armature is let go before the manager that holds its data. The finger pointer must not
    // be used after this.
    hand = nullptr;
    engine::ArmatureDataManager::destroyInstance();
}

// The size itself is doubled, 40 x 20 to 80 x 40. The step lets unowned objects be freed while the
// Ptr keeps the copy, so drawing it afterwards proves that it needs nothing else from its making.
TEST_F(GameHelperTest, AScaledSpriteIsACopyOfThePictureAtThatScale) {
    engine::Sprite* source = engine::Sprite::create(picture("ui/p.png", 40, 20, kRed));
    engine::Ptr<engine::Sprite> scaled = helper()->getScaleSprite(source, 2);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->getContentSize(), Size(80, 40));
    EXPECT_EQ(scaled->getParent(), nullptr) << "free to be placed";
    player->step();
    scaled->setPosition(320, 480);
    scene()->addChild(scaled);
    EXPECT_TRUE(same(pixelAt({320, 480}), kRed)) << "it outlives its canvas";
    EXPECT_EQ(helper()->getScaleSprite(nullptr, 2), nullptr);
}

// At a design scale of 1 this comes to about 0.845.
TEST_F(GameHelperTest, TheScaleFollowsTheFrameHeight) {
    EXPECT_FLOAT_EQ(helper()->getScale(), 960.0f / 1136 * framework::CMVisibleRect::getRealDesignScale());
}

}  // namespace
