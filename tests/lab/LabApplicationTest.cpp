#include "LabApplication.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Scene.h"
#include "platform/ads/AdsManager.h"
#include "state/GameData.h"
#include "support/Player.h"

namespace {

// The more-games page holds the back key of every screen until the game is back from it. A screen in the lab
// comes back the way the game does, or no key would lead anywhere once the page had been open.
TEST(LabApplicationTest, AScreenComesBackFromTheMoreGamesPageAsTheGameDoes) {
    lab::Screen screen{"bare", [] { return engine::Scene::create(); }, {{"start", {}}}};
    support::Player::Options options;
    options.application = [&screen] { return std::make_unique<lab::LabApplication>(screen); };
    support::Player player(options);
    ASSERT_TRUE(player.runningScene());
    state::GameData* data = state::GameData::getInstance();
    data->setonMoreGame(true);

    // Closing the page sends the game to the background and back, then reports a collapsed banner.
    player.application()->applicationDidEnterBackground();
    player.application()->applicationWillEnterForeground();
    platform::AdsManager* ads = platform::AdsManager::getInstance();
    ASSERT_TRUE(ads->onAdsCollapsed);
    ads->onAdsCollapsed(platform::ADS_TYPE::BANNER);
    EXPECT_FALSE(data->getonMoreGame());
}

}  // namespace
