/*
 * Turns each enter function into a route, a choice of counting and a way to travel, which enter
 * resolves into one of two transitionScene forms. Both store a factory in the SceneController: the
 * direct form takes the scene from it at once, the other puts a loading scene on screen first.
 * Targets are therefore built only when the switch needs them. The page turn home goes around this
 * path and hands its scene to the Director itself.
 */
#include "navigation/SceneEnterController.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionFlipY.h"
#include "framework/dialogs/PopDialog.h"
#include "navigation/loading/LoadingLayer.h"
#include "navigation/loading/LoadingScene.h"
#include "navigation/loading/SceneController.h"
#include "state/GameData.h"

namespace navigation {

using engine::Director;
using framework::PopDialog;

namespace {
constexpr const char* kDialogLayout = "ui/popup.csb";

bool routed(Route route) {
    if (RouteTable::has(route)) return true;
    ENGINE_WARN("No scene for %s yet", RouteTable::nameOf(route));
    return false;
}

// Adds one to a counter kept in GameData; enter calls this only for known routes, so a missing
// scene does not raise it.
void countEntry() {
    auto* data = state::GameData::getInstance();
    data->setRateUsTime(data->getRateUsTime() + 1);
}
}  // namespace

SceneFactory SceneEnterController::fadeInto(Route route) {
    return [route]() -> engine::Scene* {
        engine::Scene* target = RouteTable::build(route);
        // A transition needs a scene to fade into, so a route that builds nothing passes its null
        // on to the caller.
        return target ? engine::TransitionFade::create(kFadeSeconds, target) : nullptr;
    };
}

// For example, enterFoodSceneWithCross arrives with Yes and LoadingWithAd: the counter goes up by
// one and the loading form runs with its ad flag true. enterMapScene arrives with No and Direct:
// nothing is counted and the fade starts at once.
void SceneEnterController::enter(Route route, Counted counted, Way way) {
    if (!routed(route)) return;
    if (counted == Counted::Yes) countEntry();
    if (way == Way::Direct) {
        transitionScene(fadeInto(route));
    } else {
        // The 0 has no meaning of its own; it only fills the unused parameter of the
        // three-argument overload.
        transitionScene(fadeInto(route), 0, way == Way::LoadingWithAd);
    }
}

// A wait still pending would later find this scene where it expects the loading screen, and pop it.
void SceneEnterController::transitionScene(SceneFactory factory) {
    PopDialog::clearDialog();
    SceneController* controller = SceneController::getInstance();
    controller->stopWaiting();
    controller->setNextScene(std::move(factory));
    // When the factory gives null, the current scene keeps running, though its dialog is closed
    // and the wait is ended by then.
    if (engine::Scene* next = controller->getNextScene()) Director::getInstance()->replaceScene(next);
}

void SceneEnterController::transitionScene(SceneFactory factory, int, bool withAd) {
    PopDialog::clearDialog();
    LoadingScene* loading = LoadingScene::create();
    LoadingLayer* layer = LoadingLayer::create();
    // Both objects are made before the controller gets the factory, so a failure here leaves the
    // stored factory and the running scene unchanged.
    if (!loading || !layer) return;
    // Gives the layer its parent before showAd below; a layer without one would make showAd push a
    // second loading scene.
    loading->addLoadingLayer(layer);
    SceneController* controller = SceneController::getInstance();
    controller->setNextScene(std::move(factory));
    controller->replaceScene(engine::TransitionFade::create(kFadeSeconds, loading));
    // This only sets up the ad callbacks and records the request. The ad itself is asked for after
    // the layer's fade-in has finished.
    if (withAd) layer->showAd(platform::INTERSTITIAL, false);
}

void SceneEnterController::transitionSceneWithCrossPromoAds(SceneFactory factory, int unused, bool withAd) {
    transitionScene(std::move(factory), unused, withAd);
}

// The route is looked up only when the player agrees, inside enter. Entries made this way are not
// counted.
void SceneEnterController::askBeforeEntering(Route route, const char* dialog, engine::Node* origin) {
    engine::Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    PopDialog::showInNode(
        running, dialog, [this, route] { enter(route, Counted::No, Way::Direct); }, origin, {}, kDialogLayout);
}

void SceneEnterController::dialogEnterHomeScene(engine::Node* origin) {
    askBeforeEntering(Route::Home, "title1", origin);
}

void SceneEnterController::dialogEnterMapScene(engine::Node* origin) {
    askBeforeEntering(Route::Map, "title2", origin);
}

// A flip of its own: no dialog is closed and no factory is stored. A wait still pending is ended all the same,
// for the same reason as in the direct form.
void SceneEnterController::enterHomeWithCrossAndPageTurn() {
    if (!routed(Route::Home)) return;
    engine::Scene* home = RouteTable::build(Route::Home);
    auto* flip = home ? engine::TransitionFlipY::create(kPageTurnSeconds, home) : nullptr;
    // The flip is made before the pending wait is stopped, so when home cannot be built that wait
    // goes on undisturbed.
    if (!flip) return;
    SceneController::getInstance()->stopWaiting();
    Director::getInstance()->replaceScene(flip);
}

// Entries to home, map and story pass Counted::No; the entries to the other routes below pass Yes.
void SceneEnterController::enterHomeSceneWithCrossPromo() {
    enter(Route::Home, Counted::No, Way::LoadingWithAd);
}
void SceneEnterController::enterHomeScene() {
    enter(Route::Home, Counted::No, Way::Loading);
}
void SceneEnterController::enterMapScene() {
    enter(Route::Map, Counted::No, Way::Direct);
}
void SceneEnterController::enterMapSceneWithAds() {
    enter(Route::Map, Counted::No, Way::LoadingWithAd);
}
void SceneEnterController::enterStoryScene() {
    enter(Route::Story, Counted::No, Way::Loading);
}
// The suffix does not mean an ad: for spa, make-up, hair, photo, vote, dress and bath it selects
// the direct fade, without a loading screen.
void SceneEnterController::enterSpaSceneWithCross() {
    enter(Route::Spa, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterMakeUpSceneWithCross() {
    enter(Route::MakeUp, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterHairSceneWithCross() {
    enter(Route::Hair, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterPhotoSceneWithCross() {
    enter(Route::Photo, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterVoteSceneWithCross() {
    enter(Route::Vote, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterDressScene() {
    enter(Route::Dress, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterDressSceneWithCross() {
    enter(Route::Dress, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterSpaScene() {
    enter(Route::Spa, Counted::Yes, Way::Loading);
}
// The bath is the spa.
void SceneEnterController::enterBathScene() {
    enter(Route::Spa, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterBathSceneWithCross() {
    enter(Route::Spa, Counted::Yes, Way::Direct);
}
void SceneEnterController::enterMakeUpScene() {
    enter(Route::MakeUp, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterHairScene() {
    enter(Route::Hair, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterPhotoScene() {
    enter(Route::Photo, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterVoteScene() {
    enter(Route::Vote, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterFoodScene() {
    enter(Route::Food, Counted::Yes, Way::Loading);
}
// Here, as for stage and nail, the same suffix does go through the loading screen and asks for an
// interstitial.
void SceneEnterController::enterFoodSceneWithCross() {
    enter(Route::Food, Counted::Yes, Way::LoadingWithAd);
}
void SceneEnterController::enterStageScene() {
    enter(Route::Stage, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterStageSceneWithCross() {
    enter(Route::Stage, Counted::Yes, Way::LoadingWithAd);
}
void SceneEnterController::enterNailScene() {
    enter(Route::Nail, Counted::Yes, Way::Loading);
}
void SceneEnterController::enterNailSceneWithCross() {
    enter(Route::Nail, Counted::Yes, Way::LoadingWithAd);
}
void SceneEnterController::enterKnitScene() {
    enter(Route::Knit, Counted::Yes, Way::Loading);
}

}  // namespace navigation
