#include <gtest/gtest.h>

#include <string>

#include "../scenes/ShellGame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "platform/ads/AdsManager.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/splash/DefaultScene.h"
#include "scenes/story/StoryScene.h"

namespace {

using platform::ADS_TYPE;
using platform::AdsManager;

// When each screen of the way to the map asks for ads. The desktop's Java part turns every request down at once,
// so the failures count the requests.
class ShellAdsTest : public ShellGame {
protected:
    void TearDown() override {
        AdsManager::getInstance()->onAdsLoadFailed = nullptr;
        ShellGame::TearDown();
    }

    struct Asked {
        int banners = 0;
        int interstitials = 0;
    };
};

TEST_F(ShellAdsTest, EachScreenAsksForItsAdsAtItsOwnMoment) {
    struct Case {
        const char* screen;
        engine::Scene* (*scene)();
        Asked fadingIn;  // 0.8 s into the 1 s fade
        Asked entered;   // just after the fade
        Asked settled;   // 0.8 s after the fade
    };
    const Case cases[] = {
        // The banner once the entrance is over, the interstitial half a second after it.
        {"home", scenes::HomeScene::scene, {0, 0}, {1, 0}, {1, 1}},
        // The banner as soon as the map is on stage.
        {"map", scenes::MapScene::scene, {1, 0}, {1, 0}, {1, 0}},
        {"story", scenes::StoryScene::scene, {0, 0}, {0, 0}, {0, 0}},
        {"splash", scenes::DefaultScene::scene, {0, 0}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Asked asked;
        AdsManager::getInstance()->onAdsLoadFailed = [&asked](std::string, ADS_TYPE type) {
            ++(type == ADS_TYPE::INTERSTITIAL ? asked.interstitials : asked.banners);
        };
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(1, c.scene()));
        player->wait(0.8f);
        EXPECT_EQ(asked.banners, c.fadingIn.banners);
        EXPECT_EQ(asked.interstitials, c.fadingIn.interstitials);
        player->wait(0.4f);
        EXPECT_EQ(asked.banners, c.entered.banners);
        EXPECT_EQ(asked.interstitials, c.entered.interstitials);
        player->wait(0.8f);
        EXPECT_EQ(asked.banners, c.settled.banners);
        EXPECT_EQ(asked.interstitials, c.settled.interstitials);
        AdsManager::getInstance()->onAdsLoadFailed = nullptr;
    }
}

}  // namespace
