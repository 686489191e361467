/*
 * Enters scenes by way of a loading layer. A route entry first checks the route table, then hands
 * the controller a factory and only then shows a new layer; the target scene is built later, when
 * that factory is called. Other entries hand over a factory that yields no scene, or hand over
 * none at all.
 */
#include "navigation/GameController.h"

#include "engine/core/Log.h"
#include "engine/scene/TransitionFade.h"
#include "framework/audio/CMAudioUtil.h"
#include "navigation/loading/LoadingLayer.h"
#include "navigation/loading/SceneController.h"

namespace navigation {

namespace {
void askForNoMusic() {
    framework::CMAudioUtil::getInstance()->playBackGroundMusic("");
}

SceneController* controller() {
    return SceneController::getInstance();
}
}  // namespace

SceneFactory GameController::whiteFadeInto(Route route) {
    // The lambda holds only the route, so the table is read again at call time: a route removed
    // since enterRoute checked it gives null here, though the music request has been made by then.
    return [route]() -> engine::Scene* {
        askForNoMusic();
        engine::Scene* target = RouteTable::build(route);
        return target ? engine::TransitionFade::create(kWhiteFadeSeconds, target, engine::Color3B::WHITE) : nullptr;
    };
}

SceneFactory GameController::nowhere() {
    return []() -> engine::Scene* {
        askForNoMusic();
        return nullptr;
    };
}

void GameController::showLoading(bool withAd) {
    LoadingLayer* layer = LoadingLayer::create();
    if (!layer) return;
    controller()->replaceLoaing(layer);
    // LoadingLayerBase::init stores the newest layer in _adInstance, so the ad request goes to the
    // layer created above.
    if (withAd && LoadingLayerBase::_adInstance) LoadingLayerBase::_adInstance->showAd(platform::INTERSTITIAL, false);
}

void GameController::enterRoute(Route route, bool withAd) {
    // Checked before anything is stored, so an unknown route leaves both the controller's factory
    // and the screen as they were.
    if (!RouteTable::has(route)) {
        ENGINE_WARN("No scene for %s yet", RouteTable::nameOf(route));
        return;
    }
    controller()->setNextScene(whiteFadeInto(route));
    showLoading(withAd);
}

void GameController::enterHomeScene(bool withAd) {
    enterRoute(Route::Home, withAd);
}
void GameController::enterDressupScene(bool withAd) {
    enterRoute(Route::Dress, withAd);
}
void GameController::enterPhotoScene(bool) {
    enterRoute(Route::Photo, false);
}

void GameController::enterNowhere(bool withAd) {
    controller()->setNextScene(nowhere());
    showLoading(withAd);
}

void GameController::enterMainScene(bool withAd) {
    enterNowhere(withAd);
}
void GameController::enterMapScene(bool withAd) {
    enterNowhere(withAd);
}
void GameController::enterHairStyleScene(bool withAd) {
    enterNowhere(withAd);
}
void GameController::enterHairDyeScene(bool withAd) {
    enterNowhere(withAd);
}
void GameController::enterHairSpaScene(bool withAd) {
    enterNowhere(withAd);
}
void GameController::enterCrownScene(bool withAd) {
    enterNowhere(withAd);
}

void GameController::enterMakeUpScene(bool withAd) {
    showLoading(withAd);
}
void GameController::enterStoryScene(bool withAd) {
    showLoading(withAd);
}
void GameController::enterSpaScene(bool withAd) {
    showLoading(withAd);
}

void GameController::enterMixScene(bool) {}

}  // namespace navigation
