/*
 * Carries a loading screen from the moment it is put up until the next scene takes its place. A
 * push or replace clears the flags of the last wait and schedules a repeating check. Each check
 * turns elapsed time into flags, while the loading scene and the ad code set others through the
 * inline setters, and checkGotoNext leaves once resources, minimum time and ad all agree.
 */
#include "navigation/loading/SceneController.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"
#include "navigation/loading/LoadingScene.h"

namespace navigation {

using engine::Director;

namespace {
bool transitionRuns() {
    return Director::getInstance()->isInTransition();
}

bool loadingSceneRuns() {
    return dynamic_cast<LoadingScene*>(Director::getInstance()->getRunningScene()) != nullptr;
}

engine::Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
}  // namespace

SceneController* SceneController::getInstance() {
    static auto* instance = new SceneController();
    return instance;
}

void SceneController::pushLoaing(engine::Node* layer) {
    pushScene(engine::TransitionFade::create(kWhiteFadeSeconds, getLoadingScene(layer), engine::Color3B::WHITE));
}

void SceneController::replaceLoaing(engine::Node* layer) {
    replaceScene(engine::TransitionFade::create(kWhiteFadeSeconds, getLoadingScene(layer), engine::Color3B::WHITE));
}

engine::Scene* SceneController::getLoadingScene(engine::Node* layer) {
    LoadingScene* scene = LoadingScene::create();
    if (scene) scene->addLoadingLayer(layer);
    return scene;
}

void SceneController::pushScene(engine::Scene* scene) {
    if (!scene || transitionRuns() || loadingSceneRuns()) return;
    // resourcesLoaded_ is left alone: the loading scene was made before this call and has already
    // reported on its resources, so clearing it here would hold the screen until the maximum time.
    minTimeReached_ = adShowing_ = adClosed_ = false;
    Director::getInstance()->pushScene(scene);
    startWaiting();
}

void SceneController::replaceScene(engine::Scene* scene) {
    if (!scene) return;
    minTimeReached_ = adShowing_ = adClosed_ = false;
    Director::getInstance()->replaceScene(scene);
    startWaiting();
}

void SceneController::startWaiting() {
    startSeconds_ = std::floor(engine::Clock::now());
    scheduler()->schedule([this](float dt) { timeCheckSchedule(dt); }, this, kCheckInterval, false, kCheckKey);
    done_ = false;
}

void SceneController::stopWaiting() {
    // Key and target must be the pair given to schedule in startWaiting, or the check keeps
    // running.
    scheduler()->unschedule(kCheckKey, this);
    done_ = true;
}

engine::Scene* SceneController::getNextScene() {
    if (!nextScene_) return nullptr;
    // Runs from a copy, so a factory that calls setNextScene does not destroy the function being
    // run.
    SceneFactory factory = nextScene_;
    return factory();
}

void SceneController::setNextScene(SceneFactory factory) {
    nextScene_ = std::move(factory);
}

// The seconds parts are subtracted, so "two seconds" may be as little as one and a bit.
double SceneController::elapsedWholeSeconds() const {
    return std::floor(engine::Clock::now()) - startSeconds_;
}

void SceneController::timeCheckSchedule(float) {
    if (done_) return;
    // With a start at 10.9 the stored second is 10, so a check at 12.0 counts 2 and meets the
    // default minimum after 1.1 real seconds.
    auto elapsed = static_cast<float>(elapsedWholeSeconds());
    if (elapsed >= loadingMinTime_) minTimeReached_ = true;
    // The maximum time overrides missing resources as well as a missing ad, but not the minimum:
    // with a maximum of 3 and a minimum of 8 the screen leaves at 8.
    if (elapsed >= loadingMaxTime_ && !adShowing_) resourcesLoaded_ = adClosed_ = true;
    checkGotoNext();
}

void SceneController::checkGotoNext() {
    if (!resourcesLoaded_ || !minTimeReached_ || !adClosed_) return;
    // A refusal during a transition keeps the check scheduled, so leaving is tried again at the
    // next one.
    if (!gotoNextScene()) return;
    stopWaiting();
}

bool SceneController::gotoNextScene() {
    if (transitionRuns()) return false;
    exitLoading();
    Director* director = Director::getInstance();
    if (!loadingSceneRuns()) {
        ENGINE_LOG("当前场景不是LoadingScene类,直接调用popScene弹出");
        director->popScene();
        return true;
    }
    // With no factory stored, or one that returns null, the loading scene is popped instead.
    if (engine::Scene* next = getNextScene()) {
        director->replaceScene(next);
    } else {
        director->popScene();
    }
    // A factory serves one departure; the next wait needs its own.
    nextScene_ = nullptr;
    return true;
}

float SceneController::getLoadingMaxTime() {
    return loadingMaxTime_;
}

void SceneController::setLoadingMaxTime(float seconds) {
    loadingMaxTime_ = seconds;
}

float SceneController::getLoadingMinTime() {
    return loadingMinTime_;
}

void SceneController::setLoadingMinTime(float seconds) {
    loadingMinTime_ = seconds;
}

}  // namespace navigation
