#include "widgets/sprites/CGArmature.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/graphics/LayerColor.h"
#include "widgets/TouchSpriteTest.h"

using engine::Rect;
using engine::Vec2;
using widgets::CGArmature;
using Touch = CGArmature::TouchEventType;

namespace {

constexpr Vec2 kAt{320, 480};

std::string nameOf(Touch type) {
    static const char* const names[] = {"began", "long", "moved", "ended", "inside", "outside", "cancel"};
    return names[static_cast<int>(type)];
}

// The doll armature at (320, 480), answering inside (-20, -20, 40, 40) of its own space.
class CGArmatureTest : public widgets_test::TouchSpriteTest {
protected:
    CGArmatureTest() {
        addDollArmature();
        armature = CGArmature::create("doll", {-20, -20, 40, 40});
        armature->setPosition(kAt);
        scene()->addChild(armature);
        armature->touchEventCallback = [this](CGArmature*, Touch type) {
            if (!reports.empty()) reports += ' ';
            reports += nameOf(type);
        };
    }

    engine::Ptr<CGArmature> armature;
    std::string reports;
};

struct RectCase {
    const char* name;
    Rect rect;
    Vec2 point;
    bool claimed;
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class CGArmatureRectTest : public CGArmatureTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(CGArmatureRectTest, OnlyTouchesInItsRectangleAreClaimed) {
    armature->setTouchRect(GetParam().rect);
    fingers.tap(GetParam().point);
    EXPECT_EQ(reports, GetParam().claimed ? "began ended inside" : "");
}

INSTANTIATE_TEST_SUITE_P(Touches, CGArmatureRectTest,
                         ::testing::Values(RectCase{"Inside", {-20, -20, 40, 40}, {330, 470}, true},
                                           RectCase{"OnTheEdge", {-20, -20, 40, 40}, {340, 500}, true},
                                           RectCase{"JustOutside", {-20, -20, 40, 40}, {341, 480}, false},
                                           RectCase{"EmptyAtTheOrigin", {}, kAt, true},
                                           RectCase{"EmptyElsewhere", {}, {321, 480}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGArmatureTest, AFingerHeldPastTheLongTouchHearsItAndAQuickOneDoesNot) {
    fingers.down(1, kAt);
    player.wait(0.45f);
    fingers.up(1, {400, 480});
    fingers.down(1, kAt);
    fingers.cancel(1, kAt);
    player.wait(0.5f);
    EXPECT_EQ(reports, "began long ended outside began cancel");
}

TEST_F(CGArmatureTest, ItDragsOnlyWhenAllowed) {
    fingers.down(1, kAt);
    fingers.move(1, kAt + Vec2{30, 0});
    fingers.up(1, kAt + Vec2{30, 0});
    EXPECT_EQ(armature->getPosition(), kAt);
    EXPECT_EQ(reports, "began ended outside");

    reports.clear();
    armature->setDragAble(true);
    fingers.down(1, kAt);
    fingers.move(1, kAt + Vec2{30, 10});
    EXPECT_EQ(armature->getPosition(), (kAt + Vec2{30, 10}));
    armature->setDragPoint({0.5f, 0.5f});
    fingers.move(1, {100, 100});
    EXPECT_EQ(armature->getPosition(), (kAt + Vec2{30, 10})) << "the grab point trails one event behind";
    fingers.up(1, {100, 100});
    EXPECT_EQ(reports, "began moved moved ended outside");
}

TEST_F(CGArmatureTest, TheDebugLayerFollowsTheRectangleAndStaysWhenSwitchedOff) {
    armature->setDebugMode(true);
    engine::LayerColor* layer = armature->getDebugLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBoundingBox(), (Rect{-20, -20, 40, 40}));
    armature->setTouchRect({0, 0, 10, 30});
    EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 0, 10, 30}));
    armature->setDebugMode(false);
    armature->setTouchRect({5, 5, 5, 5});
    EXPECT_EQ(armature->getDebugLayer(), layer);
    EXPECT_EQ(layer->getBoundingBox(), (Rect{0, 0, 10, 30}));
    EXPECT_EQ(layer->getParent(), armature.get());
}

TEST_F(CGArmatureTest, ThePushBackWorksOnlyWhenKeptInTheArea) {
    armature->setPosition(-10, 1000);
    armature->adjustPostion();
    EXPECT_EQ(armature->getPosition(), (Vec2{-10, 1000}));
    armature->setNeedAdjustPostion(true);
    armature->setAdjustPosOffset(0, 0, 0, 0);
    armature->adjustPostion();
    EXPECT_EQ(armature->getPosition(), (Vec2{0, 960}));
}

TEST_F(CGArmatureTest, AnUnknownArmatureMakesNothing) {
    EXPECT_EQ(CGArmature::create("nobody", {}), nullptr);
}

}  // namespace
