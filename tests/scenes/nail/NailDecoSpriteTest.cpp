/*
 * Drives decoration sprites with scripted fingers and checks what each touch does to them: hold,
 * highlight, drag, pinch, turn, release and cancel. The fixture's `place` puts a touchable sprite
 * on the stage and steps the player once, after which a test sends finger events by id and reads
 * the sprite back. The flag `isHasDecoSelect` is static and so outlives a single test, which is
 * why every test that puts a finger down also lifts or cancels it. Release results arrive through
 * the delete callback, which fills `deleted`.
 */
#include "scenes/nail/NailDecoSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NailStage.h"
#include "engine/graphics/LayerColor.h"

using engine::Vec2;
using scenes::NailDecoSprite;

namespace {

// Decorations on a layer at the screen's origin, with a nail rectangle of their own and a delete callback that
// counts who was handed to it.
class NailDecoSpriteTest : public NailStage {
protected:
    // Spans x 200 to 440 and y 300 to 680, so a gem placed at (300, 400) starts well inside it.
    static constexpr engine::Rect kNail{200, 300, 240, 380};

    // Returns null when the picture does not load, so callers assert the result before using it.
    // `at` becomes the sprite's middle in screen coordinates.
    NailDecoSprite* place(Vec2 at, const char* picture = NailPack::kGem) {
        NailDecoSprite* sprite = NailDecoSprite::create(picture);
        if (!sprite) return nullptr;
        sprite->setactiveRect(kNail);
        sprite->deleteCallback = [this](NailDecoSprite* gone) { deleted.push_back(gone); };
        sprite->setTouchEnable(true);
        sprite->setPosition(at);
        stage()->addChild(sprite);
        player->step();
        return sprite;
    }

    // Records pointers only: the callback does not take the sprite off the stage, and the tests
    // look at how many arrived, not at what they point to.
    std::vector<NailDecoSprite*> deleted;
};

TEST_F(NailDecoSpriteTest, APictureThatDoesNotLoadMakesNoSprite) {
    EXPECT_EQ(NailDecoSprite::create(NailPack::kMissing), nullptr);
    NailDecoSprite* sprite = NailDecoSprite::create(NailPack::kGem);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getFileName(), NailPack::kGem);
    // The highlight exists from creation and starts hidden; later tests dereference it without
    // checking again.
    ASSERT_TRUE(sprite->getHighlight());
    EXPECT_FALSE(sprite->getHighlight()->isVisible());
}

TEST_F(NailDecoSpriteTest, AHeldSpriteIsHighlightedAndDraggedByOneFinger) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    fingers->down(1, {305, 405});
    EXPECT_TRUE(NailDecoSprite::isHasDecoSelect);
    EXPECT_TRUE(gem->getHighlight()->isVisible());
    fingers->move(1, {335, 385});
    // The finger landed 5 right of and 5 above the middle and then moved by (30, -20). The sprite
    // moves by that same step, from (300, 400) to (330, 380), instead of jumping under the finger
    // at (335, 385).
    EXPECT_NEAR(worldMiddle(gem).x, 330, 0.5f);
    EXPECT_NEAR(worldMiddle(gem).y, 380, 0.5f);
    fingers->up(1, {335, 385});
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    EXPECT_FALSE(gem->getHighlight()->isVisible());
    EXPECT_TRUE(deleted.empty());
}

TEST_F(NailDecoSpriteTest, WhileOneSpriteIsHeldNoOtherCanBeTakenUntilItIsLetGo) {
    NailDecoSprite* first = place({260, 400});
    NailDecoSprite* second = place({380, 400});
    ASSERT_TRUE(first && second);
    fingers->down(1, first->getPosition());
    fingers->down(2, second->getPosition());  // taken by the first sprite as its second finger
    EXPECT_EQ(first->heldTouches(), 2u);
    EXPECT_EQ(second->heldTouches(), 0u);
    fingers->down(3, {500, 800});
    EXPECT_EQ(first->heldTouches(), 2u) << "a third finger is refused";
    // Finger 3 is lifted too although no sprite held it. With all of them up, finger 4 can take
    // the second sprite.
    for (int id : {1, 2, 3}) fingers->up(id, {500, 800});
    fingers->down(4, second->getPosition());
    EXPECT_EQ(second->heldTouches(), 1u);
    fingers->up(4, second->getPosition());
}

struct Pinch {
    // Becomes the suffix of the test's name, so gtest needs it unique among the rows and free of
    // spaces and punctuation.
    const char* name;
    // A 0 here means the setter is not called and the sprite keeps its own limit.
    float minScale, maxScale;
    float spread;  // the second finger's distance from the first at the end, the start being 50
    float scale;
};

class NailDecoPinchTest : public NailDecoSpriteTest, public ::testing::WithParamInterface<Pinch> {};

TEST_P(NailDecoPinchTest, APinchScalesByTheFingersDistanceWithinTheLimits) {
    const Pinch& pinch = GetParam();
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    if (pinch.minScale > 0) gem->setMinScale(pinch.minScale);
    if (pinch.maxScale > 0) gem->setMaxScale(pinch.maxScale);
    fingers->down(1, {300, 400});
    fingers->down(2, {350, 400});
    fingers->move(2, {300 + pinch.spread, 400});
    // The scale is the end distance over the starting 50, held within the limits: 25 gives 0.5, 10
    // would give 0.2 but stops at 0.5, and 100 gives 2.0, or 1.2 under the default maximum.
    EXPECT_FLOAT_EQ(gem->getScale(), pinch.scale);
    fingers->up(2, {300 + pinch.spread, 400});
    fingers->up(1, {300, 400});
}

INSTANTIATE_TEST_SUITE_P(Limits, NailDecoPinchTest,
                         ::testing::Values(Pinch{"NailLimits", 0.5f, 2.0f, 100, 2.0f},
                                           Pinch{"DefaultLimits", 0, 0, 100, 1.2f},
                                           Pinch{"ToTheSmallest", 0.5f, 2.0f, 10, 0.5f},
                                           Pinch{"Halved", 0.3f, 1.2f, 25, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NailDecoSpriteTest, APinchWhoseFingersLandedOnOnePointLeavesTheScaleAlone) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    fingers->down(1, {300, 400});
    fingers->down(2, {300, 400});
    // The starting distance is 0, so 60 / 0 gives no usable ratio and the scale has to stay at 1.
    fingers->move(2, {360, 400});
    EXPECT_FLOAT_EQ(gem->getScale(), 1.0f);
    fingers->up(2, {360, 400});
    fingers->up(1, {300, 400});
}

TEST_F(NailDecoSpriteTest, TwoFingersTurnTheSpriteWithThem) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    fingers->down(1, {300, 400});
    fingers->down(2, {340, 400});
    fingers->move(2, {300, 440});  // a quarter turn counter-clockwise on screen
    // Rotation counts clockwise as positive, hence the minus. Both finger distances are 40, so the
    // gesture is a pure turn.
    EXPECT_NEAR(gem->getRotation(), -90, 0.01f);
    fingers->up(2, {300, 440});
    fingers->up(1, {300, 400});
}

struct Release {
    const char* name;
    // The finger lands exactly on the gem's middle, so this is also where the middle ends up. At x
    // 185 the gem covers 165 to 205 and still overlaps the nail by 5; at 150 it ends at 170, clear
    // of it.
    Vec2 to;
    bool deleted;
};

class NailDecoReleaseTest : public NailDecoSpriteTest, public ::testing::WithParamInterface<Release> {};

TEST_P(NailDecoReleaseTest, ASpriteLetGoWhollyOffTheNailIsHandedToItsOwner) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    fingers->down(1, {300, 400});
    fingers->move(1, GetParam().to);
    fingers->up(1, GetParam().to);
    EXPECT_EQ(deleted.size(), GetParam().deleted ? 1u : 0u);
}

// The gem is 40 wide; the nail's left edge is at x 200.
INSTANTIATE_TEST_SUITE_P(Places, NailDecoReleaseTest,
                         ::testing::Values(Release{"OnTheNail", {300, 500}, false},
                                           Release{"JustOverlapping", {185, 500}, false},
                                           Release{"WhollyBeside", {150, 500}, true},
                                           Release{"WhollyAbove", {300, 760}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NailDecoSpriteTest, ACancelledTouchFreesTheSpriteButKeepsTheHighlightAndNeverDeletes) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    fingers->down(1, {300, 400});
    // Takes the gem wholly off the nail, where a normal release would hand it to the callback; the
    // cancel must not.
    fingers->move(1, {100, 100});
    fingers->cancel(1, {100, 100});
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    EXPECT_TRUE(gem->getHighlight()->isVisible());
    EXPECT_TRUE(deleted.empty());
}

TEST_F(NailDecoSpriteTest, ASpriteUnderAHiddenParentIsNotTaken) {
    auto* layer = engine::LayerColor::create({0, 0, 0, 0});
    stage()->addChild(layer);
    NailDecoSprite* gem = NailDecoSprite::create(NailPack::kGem);
    ASSERT_TRUE(gem);
    gem->setTouchEnable(true);
    gem->setPosition(300, 400);
    layer->addChild(gem);
    // Only the parent is hidden, the gem's own visibility stays on, so the touch check has to look
    // at the ancestors as well.
    layer->setVisible(false);
    player->step();
    fingers->down(1, {300, 400});
    EXPECT_EQ(gem->heldTouches(), 0u);
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    fingers->up(1, {300, 400});
}

TEST_F(NailDecoSpriteTest, ASpriteThatLeavesTheStageWhileHeldLetsOthersBeTaken) {
    NailDecoSprite* held = place({260, 400});
    NailDecoSprite* other = place({380, 400});
    ASSERT_TRUE(held && other);
    fingers->down(1, held->getPosition());
    held->removeFromParent();
    player->step();
    // Finger 1 is still down here, so the flag was cleared by leaving the stage and not by a
    // release.
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
    // The point is written out because `held` may no longer exist once its parent has let go of
    // it.
    fingers->up(1, {260, 400});
    fingers->down(2, other->getPosition());
    EXPECT_EQ(other->heldTouches(), 1u);
    fingers->up(2, other->getPosition());
}

TEST_F(NailDecoSpriteTest, WithTouchOffTheSpriteTakesNoFinger) {
    NailDecoSprite* gem = place({300, 400});
    ASSERT_TRUE(gem);
    // `place` has already turned touch on, so this covers switching it off on a sprite that is on
    // stage.
    gem->setTouchEnable(false);
    fingers->down(1, {300, 400});
    EXPECT_EQ(gem->heldTouches(), 0u);
    fingers->up(1, {300, 400});
}

}  // namespace
