/*
 * Runs the real in-game overlay in a live scene and checks how it appears, takes touches and
 * closes. A request to the Java part becomes a notice, frame() pumps it and then runs the engine,
 * and only then can overlay() find the node. Touches go through the engine's dispatcher, with a
 * listener below the overlay to show which of them reach the scene. Everything heard lands in one
 * list, in order.
 */
#include <gmock/gmock.h>

#include "JavaTestVm.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/ads/AdsManager.h"
#include "platform/jni/JavaVmHost.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/InGameOverlay.h"
#include "platform/system/QUVInternalLibManager.h"

#include "RecordingApplication.h"

using namespace platform;
using engine::EventTouch;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> heard;

// The game's own overlay over a running scene, driven by touches and by the Java part's notices.
class InGameOverlayTest : public JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        heard.clear();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frame();
        AdsManager::getInstance()->onAdsCollapsed = [](ADS_TYPE type) {
            heard.push_back(type == BANNER ? "banner collapsed" : "?");
        };
        auto* below = engine::EventListenerTouchOneByOne::create();
        below->onTouchBegan = [](engine::Touch*, engine::Event*) {
            heard.push_back("scene touched");
            return true;
        };
        // Stands in for the game under the overlay. It notes a touch only when the overlay has let
        // it pass.
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    }
    void TearDown() override {
        AdsManager::getInstance()->onAdsCollapsed = nullptr;
        scene = nullptr;
        // The scene reference is dropped first, then the director goes, and only then are notices
        // pumped. Anything raised while the scene is torn down is thus spent here and not in the
        // next test.
        engine::Director::destroyInstance();
        JavaVmHost::pumpNotices();
        JavaTest::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // What the desktop loop does once a frame: the Java part's notices, then the engine's frame.
    void frame() {
        JavaVmHost::pumpNotices();
        director()->mainLoop(1.0f / 60);
    }

    // Looks only among the direct children of the test's first scene and returns null when no
    // overlay is up.
    InGameOverlay* overlay() const {
        for (const auto& child : scene->getChildren()) {
            if (auto* found = dynamic_cast<InGameOverlay*>(child.get())) return found;
        }
        return nullptr;
    }

    // Sends a touch that begins and ends at the same point, with no frame in between.
    void tap(engine::Vec2 point) {
        engine::Ptr<engine::Touch> touch = engine::Touch::create(0, point, point);
        EventTouch began(EventTouch::EventCode::BEGAN, {touch});
        director()->getEventDispatcher()->dispatchEvent(&began);
        EventTouch ended(EventTouch::EventCode::ENDED, {touch});
        director()->getEventDispatcher()->dispatchEvent(&ended);
    }

    // Aims at the middle of the button: a 40 x 20 button is hit at (20, 10) of its own space,
    // converted to world coordinates. An overlay must be up, since the pointer is not checked.
    void tapClose() {
        engine::Node* close = overlay()->getCloseButton();
        const engine::Size& size = close->getContentSize();
        tap(close->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    engine::Ptr<engine::Scene> scene;
    RecordingApplication application{heard};
};

TEST_F(InGameOverlayTest, AnAlertWaitsForTheNextFrameAndHoldsEveryTouchUntilClosed) {
    QUVInternalLibManager::getInstance()->popAlertDialog("Saved!");
    EXPECT_EQ(overlay(), nullptr);
    frame();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->getKind(), OverlayKind::Alert);

    // A touch in the corner, away from the close button, neither closes the alert nor reaches the
    // scene.
    tap({1, 1});
    EXPECT_NE(overlay(), nullptr);
    tapClose();
    EXPECT_EQ(overlay(), nullptr);
    // Still empty after both taps: the closing touch was held back too, and closing an alert does
    // not send the game to the background.
    EXPECT_THAT(heard, IsEmpty());
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("scene touched"));
}

TEST_F(InGameOverlayTest, ClosingTheMoreGamesPageSendsTheGameAwayAndBack) {
    QUVMoreGameManager::getInstance()->show(MoreGameFromButton);
    frame();
    ASSERT_NE(overlay(), nullptr);
    tapClose();
    EXPECT_THAT(heard, IsEmpty());
    frame();
    EXPECT_THAT(heard, ElementsAre("background", "foreground", "banner collapsed"));
}

TEST_F(InGameOverlayTest, APageThatLeavesWithItsSceneCountsAsClosed) {
    QUVMoreGameManager::getInstance()->show(MoreGameFromButton);
    frame();
    ASSERT_NE(overlay(), nullptr);
    director()->replaceScene(engine::Scene::create());
    frame();
    // The second frame is needed because frame() pumps before the engine runs, so notices raised
    // by the scene change in the first frame are delivered in the next.
    frame();
    EXPECT_THAT(heard, ElementsAre("background", "foreground", "banner collapsed"));
}

TEST_F(InGameOverlayTest, AToastLetsTouchesThroughAndGoesByItself) {
    QUVInternalLibManager::getInstance()->makeToast("Hello");
    frame();
    ASSERT_NE(overlay(), nullptr);
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("scene touched"));
    // At 60 frames a second, a toast of 2 seconds would get 122 frames; the two extra ones leave
    // room for rounding at the end.
    for (int i = 0; i < 60 * InGameOverlay::kToastSeconds + 2; ++i) frame();
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
