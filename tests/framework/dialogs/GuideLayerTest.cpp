/*
 * Runs a picture guide with narration, and the plain touch-blocking layer, in a simulated player,
 * and checks how they close and what they do to touches and sound. Most guide tests go through one
 * helper that adds the guide to the scene, shows it, starts the narration with its timed hide and
 * lets the entrance finish. Time then moves on by explicit waits, and the tests read the close
 * counter, the tap counter and the log of sounds played. A guide leaves its parent at the end of
 * its hide, so tests that outlast it hold a weak pointer or a reference of their own.
 */
#include "framework/dialogs/GuideLayer.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioEngine.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkTest.h"
#include "framework/dialogs/PopLayer.h"

using engine::AudioEngine;
using engine::Vec2;
using framework::CMAudioUtil;
using framework::GuideLayer;
using framework::PopLayer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr const char* kNarration = "sound/story/story 2.mp3";
constexpr const char* kOut = "sound/Sounds/story_out.mp3";

class GuideLayerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        picture("content/story/2.png", 300, 200, kGreen);
        picture("ui/studio_ui/story/xx.png", 40, 40, kGreen);
        // The 10 is above the longest hide delay used here, 6: the narration has to be still
        // running when a guide is closed, or the check that it is cut short would prove nothing.
        sound(kNarration, 10);
        sound(kOut);
    }

    // As an activity opens it: at z 1000, growing in, with its narration.
    GuideLayer* open(const std::string& image = "content/story/2.png", float delay = 6) {
        GuideLayer* guide = GuideLayer::create(image);
        scene()->addChild(guide, 1000);
        guide->setPopCloseCall([this] { ++closes; });
        guide->showWithScale(0.3f);
        guide->playGuideEffect(kNarration, delay);
        // The delay is already running during this wait, so a test's own waits count from 0.3 s
        // after the guide was opened.
        player->wait(0.3f);
        return guide;
    }

    // A button under the overlay, counting the taps that reach it.
    void buttonUnder(Vec2 at) {
        auto* under = engine::ui::Button::create("ui/studio_ui/story/xx.png");
        under->setPosition(at);
        under->addClickEventListener([this](engine::ui::Widget*) { ++tapsUnder; });
        scene()->addChild(under);
    }

    // Raised by the callback that open() sets; a guide created directly by a test leaves it at 0.
    int closes = 0;
    int tapsUnder = 0;
};

TEST_F(GuideLayerTest, TheCloseButtonSitsOnThePicturesCornerAndHidesTheGuideOnce) {
    engine::WeakPtr<GuideLayer> guide(open());
    unsigned narration = guide->getNarrationId();
    ASSERT_NE(narration, GuideLayer::kNoNarration);
    engine::Node* close = player->find("guide_close");
    ASSERT_NE(close, nullptr);
    // The middle of the 640 by 960 design area is (320, 480). Half of the 300 by 200 picture added
    // to it gives 320 + 150 = 470 and 480 + 100 = 580, the top right corner.
    EXPECT_EQ(close->getParent()->convertToWorldSpace(close->getPosition()), Vec2(470, 580));

    player->tap("guide_close");
    EXPECT_FALSE(AudioEngine::getInstance()->isEffectPlaying(narration)) << "the narration is cut short";
    EXPECT_TRUE(guide) << "still shrinking";
    player->wait(0.5f);
    EXPECT_FALSE(guide);
    EXPECT_EQ(closes, 1);
    // Carries the clock past the 6 s delay. A timed hide that was not called off by the button
    // would show up as a second closing sound.
    player->wait(7);
    EXPECT_EQ(timesPlayed(kOut), 1) << "the timed hide never comes";
    EXPECT_EQ(closes, 1);
}

TEST_F(GuideLayerTest, WithoutATouchTheGuideHidesAfterItsDelay) {
    engine::WeakPtr<GuideLayer> guide(open("content/story/2.png", 2));
    // With the 0.3 s spent in open() this is 1.8 s, just short of the delay of 2. The next wait
    // reaches 2.8 s, which leaves room for the shrinking too.
    player->wait(1.5f);
    EXPECT_TRUE(guide);
    EXPECT_EQ(timesPlayed(kOut), 0);
    player->wait(1);
    EXPECT_FALSE(guide);
    EXPECT_EQ(timesPlayed(kOut), 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(GuideLayerTest, HidingTwiceDoesNothingMore) {
    GuideLayer* guide = open();
    guide->HideWithScale(0.4f);
    // A second hide that started another shrink would raise this count, and one that merely
    // repeated the sound would raise the count of sounds.
    std::size_t actions = guide->getNumberOfRunningActions();
    guide->HideWithScale(0.4f);
    EXPECT_EQ(guide->getNumberOfRunningActions(), actions);
    EXPECT_EQ(timesPlayed(kOut), 1);
}

TEST_F(GuideLayerTest, TheGuideTakesEveryTouchAndTellsItsTouchCallback) {
    buttonUnder({100, 100});
    GuideLayer* guide = open();
    std::vector<GuideLayer*> touched;
    guide->setPopTouchCall([&](GuideLayer* sender) { touched.push_back(sender); });
    player->tap(Vec2(100, 100));
    // The first tap was beside the picture and over the button, this one is on the picture; the
    // callback must hear both.
    player->tap(Vec2(320, 480));
    EXPECT_EQ(tapsUnder, 0);
    EXPECT_THAT(touched, ElementsAre(guide, guide));

    // As two activities use it: a touch anywhere sends the guide away.
    guide->setPopTouchCall([](GuideLayer* sender) { sender->HideWithScale(0.3f); });
    player->tap(Vec2(100, 100));
    player->wait(0.5f);
    EXPECT_EQ(player->find("guide_close"), nullptr);
    // The same point as before: with the guide gone the tap reaches the button, which shows that
    // the earlier zero came from the guide and not from a misplaced button.
    player->tap(Vec2(100, 100));
    EXPECT_EQ(tapsUnder, 1);
}

TEST_F(GuideLayerTest, AMissingPictureStillGivesAWorkingCloseButtonAndTimedHide) {
    // SetUp makes no such picture. The guide must still have a picture node, since the close
    // button is found and the delay of 2 still ends it.
    engine::WeakPtr<GuideLayer> guide(open("content/story/none.png", 2));
    ASSERT_TRUE(guide);
    ASSERT_NE(guide->getPicture(), nullptr);
    EXPECT_NE(player->find("guide_close"), nullptr);
    player->wait(2.5f);
    EXPECT_FALSE(guide);
    EXPECT_EQ(closes, 1);
}

TEST_F(GuideLayerTest, AHideWithoutNarrationStopsNoOtherSound) {
    std::string other = sound("sound/other.wav", 5);
    unsigned otherId = CMAudioUtil::getInstance()->playEffect(other, true);
    GuideLayer* guide = GuideLayer::create("content/story/2.png");
    scene()->addChild(guide);
    // No narration was started, so the hide has no sound of its own to stop; the other effect must
    // play on.
    EXPECT_EQ(guide->getNarrationId(), GuideLayer::kNoNarration);
    guide->HideWithScale(0.1f);
    EXPECT_TRUE(AudioEngine::getInstance()->isEffectPlaying(otherId));
}

TEST_F(GuideLayerTest, WithSoundOffTheNarrationIsRefusedButTheGuideStillHides) {
    // Must come before open(), which asks for the narration. The closing sound is silenced as
    // well, so the log stays empty to the end.
    CMAudioUtil::getInstance()->switchAllAudio();
    engine::WeakPtr<GuideLayer> guide(open("content/story/2.png", 1));
    EXPECT_EQ(guide->getNarrationId(), GuideLayer::kNoNarration);
    player->wait(1.5f);
    EXPECT_FALSE(guide);
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
}

TEST_F(GuideLayerTest, MovingInWaitsUntilTheLastMoveOutHasFinished) {
    GuideLayer* guide = GuideLayer::create("content/story/2.png");
    // Moving out ends by taking the guide from its parent. This reference keeps it alive so that
    // it can be added and shown again.
    engine::Ptr<GuideLayer> keep(guide);
    scene()->addChild(guide);
    guide->showWithMove(0.2f);
    player->wait(0.3f);
    EXPECT_EQ(guide->getPosition(), Vec2(0, 960));
    guide->showWithMove(0.2f);
    player->wait(0.3f);
    EXPECT_EQ(guide->getPosition(), Vec2(0, 960)) << "the second move-in does nothing";

    guide->HideWithMove(0.2f);
    player->wait(0.3f);
    EXPECT_EQ(guide->getParent(), nullptr);
    EXPECT_EQ(closes, 0) << "no close callback was set here";
    scene()->addChild(guide);
    guide->showWithMove(0.2f);
    player->wait(0.3f);
    EXPECT_EQ(guide->getPosition(), Vec2(0, 960));
    EXPECT_TRUE(guide->isVisible());
}

TEST_F(GuideLayerTest, AClearPopLayerTakesEveryTouchWhileVisible) {
    buttonUnder({100, 100});
    // An alpha of 0 makes the layer invisible to the eye but not hidden: it is setVisible that
    // decides whether it claims touches.
    PopLayer* lock = PopLayer::create({0, 0, 0, 0});
    scene()->addChild(lock);
    int heard = 0;
    lock->touchCall = [&](PopLayer*) { ++heard; };
    player->tap(Vec2(100, 100));
    EXPECT_EQ(tapsUnder, 0);
    EXPECT_EQ(heard, 1);

    lock->setVisible(false);
    player->tap(Vec2(100, 100));
    EXPECT_EQ(tapsUnder, 1) << "hidden, it claims nothing";

    lock->setVisible(true);
    engine::WeakPtr<PopLayer> watch(lock);
    lock->HideWithScale(0.2f);
    player->wait(0.3f);
    EXPECT_FALSE(watch) << "shrunk and removed";
    // Unlike the guide, the plain layer shrinks away without a closing sound.
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());
}

}  // namespace
