/*
 * Runs the game from launch to splash and handles its trips to the background and back.
 * Constructing the application fills the route table with scene functions; the launch then makes
 * sure there is a view, sets the design size, search paths and dress data, and runs the splash
 * directly, as it has no route here. Going to the background stops the frames and the sound.
 * Coming back restarts them, may ask for an interstitial, and may wrap the ad manager's collapse
 * callback to clear a flag in GameData.
 */
#include "app/GameApplication.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/loading/SceneController.h"
#include "platform/ads/AdsManager.h"
#include "scenes/dress/DressUpScene.h"
#include "scenes/food/FoodScene.h"
#include "scenes/hair/HairScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/knit/KnitScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/nail/NailPresetScene.h"
#include "scenes/photo/PhotoScene.h"
#include "scenes/spa/SpaScene.h"
#include "scenes/splash/DefaultScene.h"
#include "scenes/stage/StageScene.h"
#include "scenes/story/StoryScene.h"
#include "scenes/vote/VotingScene.h"
#include "state/GameData.h"

namespace app {

using engine::Director;
using navigation::Route;
using navigation::RouteTable;

GameApplication::GameApplication() {
    fillRoutes();
}

void GameApplication::fillRoutes() {
    // The scene functions are handed over, not called, so filling the table builds no scene.
    RouteTable::set(Route::Home, scenes::HomeScene::scene);
    RouteTable::set(Route::Map, scenes::MapScene::scene);
    RouteTable::set(Route::Story, scenes::StoryScene::scene);
    RouteTable::set(Route::Spa, scenes::SpaScene::scene);
    RouteTable::set(Route::MakeUp, scenes::MakeUpScene::scene);
    RouteTable::set(Route::Hair, scenes::HairScene::scene);
    RouteTable::set(Route::Dress, scenes::DressUpScene::scene);
    RouteTable::set(Route::Photo, scenes::PhotoScene::scene);
    RouteTable::set(Route::Vote, scenes::VotingScene::scene);
    RouteTable::set(Route::Food, scenes::FoodScene::scene);
    RouteTable::set(Route::Knit, scenes::KnitScene::scene);
    RouteTable::set(Route::Stage, scenes::StageScene::scene);
    RouteTable::set(Route::Nail, scenes::NailPresetScene::scene);
}

void GameApplication::useGameSearchPaths() {
    engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
}

void GameApplication::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    ensureView();
    framework::CMVisibleRect::setupVisibleRect(kDesignWidth, kDesignHeight);
    Director* director = Director::getInstance();
    director->setAnimationInterval(1.0f / 60);
    useGameSearchPaths();
    state::GameData::getInstance()->setupDressDataMap();
    // Comes last because scene() runs within this call: whatever the splash loads or reads finds
    // the earlier steps already done.
    director->runWithScene(scenes::DefaultScene::scene());
    return true;
}

// The desktop opens its window before the launch, so this only makes a view where nothing did.
void GameApplication::ensureView() {
    Director* director = Director::getInstance();
    if (director->getOpenGLView()) return;
    engine::SdlGLView::Options options;
    options.title = kTitle;
    director->setOpenGLView(engine::SdlGLView::create(kViewName, options));
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Music is paused so that the return can resume it; effects are stopped for good, and nothing
    // restarts them.
    audio->pauseBackgroundMusic();
    audio->stopAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    // An ad that already fills the screen gets no second one asked for on top of it.
    if (!platform::AdsManager::getInstance()->isFullScreenShowing()) requestInterstitialSoon();
    if (state::GameData::getInstance()->getonMoreGame()) clearMoreGamesOnNextCollapse();
}

// The outgoing scene runs on through its fade, so the request checks that its scene is still the one playing.
void GameApplication::requestInterstitialSoon() {
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The action belongs to the scene, so a strong reference here would let the scene hold itself
    // alive through its own callback.
    engine::WeakPtr<engine::Scene> asked(scene);
    scene->runAction(
        engine::Sequence::create(engine::DelayTime::create(kInterstitialDelay), engine::CallFunc::create([asked] {
                                     // If another scene has taken over within the 0.2 seconds, the
                                     // request is dropped and does not carry over to the new
                                     // scene.
                                     if (Director::getInstance()->getRunningScene() != asked.get()) return;
                                     platform::AdsManager::getInstance()->showAds(platform::ADS_TYPE::INTERSTITIAL);
                                 })));
}

// A loading screen may be waiting on the collapse of its interstitial; while it does, its callback still hears it.
// It may also still be fading in, its callback set already, so what was there is kept whatever the loading says now.
void GameApplication::clearMoreGamesOnNextCollapse() {
    platform::AdsManager* ads = platform::AdsManager::getInstance();
    // The old callback is captured before the new one takes its place, and whether a loading is on
    // is asked at the collapse, not now. The handler does not take itself off afterwards. Two
    // returns without a collapse between them wrap it twice: the outer one clears the flag and,
    // during a loading, calls the inner one, which clears it again and passes the call on to the
    // loading's own callback.
    ads->onAdsCollapsed = [replaced = ads->onAdsCollapsed](platform::ADS_TYPE type) {
        state::GameData::getInstance()->setonMoreGame(false);
        if (replaced && navigation::SceneController::getInstance()->isInloading()) replaced(type);
    };
}

}  // namespace app
