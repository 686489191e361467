/*
 * Checks when a cover shown during an ad request ends its wait: on failure, on closing of the ad,
 * or after a time limit. Each test calls loadAd, plays the manager's notices by hand and moves a
 * virtual clock frame by frame with play(). A finished wait shows as one call of
 * loadingDoneCallback and a cover without a parent.
 */
#include "platform/ads/AdLoadingLayerBase.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/core/Clock.h"
#include "platform/ads/AdsManager.h"

using namespace platform;

namespace {

class CoverLayer : public AdLoadingLayerBase {
public:
    ENGINE_CREATE_FUNC(CoverLayer)
};

// No Java part here: a request finds no ad ready, and the test plays the ad's notices itself.
class AdLoadingLayerBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        engine::Clock::useVirtual(1000.0);
        EngineFixture::SetUp();
        // The manager is a singleton, so a count left by an earlier test would carry over.
        AdsManager::getInstance()->fullScreenCount = 0;
        cover = CoverLayer::create();
        scene->addChild(cover);
        AdLoadingLayerBase::loadingDoneCallback = [this] { ++done; };
        step();
    }
    void TearDown() override {
        cover = nullptr;
        EngineFixture::TearDown();
        engine::Clock::useSystem();
    }

    void play(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 2.0f / 60 gives 2 frames and 4.5 seconds
        // gives 270.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            engine::Clock::advance(kFrame);
            step();
        }
    }
    // Exactly one call counts: a cover that reported twice would fail here.
    bool finished() const { return done == 1 && cover->getParent() == nullptr; }

    engine::Ptr<CoverLayer> cover;
    int done = 0;
};

TEST_F(AdLoadingLayerBaseTest, AnAdThatFailsAtOnceEndsTheWaitOnTheNextFrames) {
    cover->loadAd(false);
    AdsManager::getInstance()->onInterstitialFailed("no fill");
    play(2.0f / 60);
    EXPECT_TRUE(finished());
}

TEST_F(AdLoadingLayerBaseTest, AnAdThatNeverAnswersIsGivenUpAfterTheLongestWait) {
    cover->loadAd(false);
    play(4.5f);
    EXPECT_EQ(done, 0);
    // Brings the total to 5.5 seconds, so the limit must lie between 4.5 and 5.5.
    play(1.0f);
    EXPECT_TRUE(finished());
}

TEST_F(AdLoadingLayerBaseTest, AnOpenAdIsWaitedForUntilItCloses) {
    cover->loadAd(false);
    AdsManager::getInstance()->onInterstitialExpanded();
    // Longer than the wait for a silent ad, which shows that an open ad suspends the limit.
    play(8.0f);
    EXPECT_EQ(done, 0);
    AdsManager::getInstance()->onBannerCollapsed();
    EXPECT_EQ(done, 0);
    AdsManager::getInstance()->onInterstitialCollapsed();
    play(2.0f / 60);
    EXPECT_TRUE(finished());
}

TEST_F(AdLoadingLayerBaseTest, NothingIsTimedBeforeAnAdIsAskedFor) {
    play(6.0f);
    EXPECT_EQ(done, 0);
    EXPECT_NE(cover->getParent(), nullptr);
}

TEST_F(AdLoadingLayerBaseTest, ACoverLetsGoOfTheManagerOnlyWhileItStillHasIt) {
    cover->loadAd(false);
    engine::Ptr<CoverLayer> next = CoverLayer::create();
    // The later cover takes over as delegate. Destroying the first must then leave the pointer
    // alone, or the second would miss its ad's notices.
    next->loadAd(false);
    cover->removeFromParent();
    cover = nullptr;
    EXPECT_EQ(AdsManager::getInstance()->delegate, next.get());
    next = nullptr;
    step();
    EXPECT_EQ(AdsManager::getInstance()->delegate, nullptr);
}

}  // namespace
