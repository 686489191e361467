/*
 * Waits for a full-screen ad on behalf of a covering layer. loadAd makes the layer the manager's
 * delegate and starts the clock; the ad notices then only record what happened, and the scheduled
 * check weighs those records against the two time limits. Both outcomes end in _taskDone, at once
 * or after an open ad closes. The done function is static, so all layers share one, and it is
 * emptied when a layer exits.
 */
#include "platform/ads/AdLoadingLayerBase.h"

#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "platform/ads/AdsManager.h"

namespace platform {

namespace {
constexpr const char* kTimeCheckKey = "_timeCheckSchedule";

double wholeSeconds(double time) {
    return std::floor(time);
}
}  // namespace

AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
engine::Action* AdLoadingLayerBase::s_adShowAction = nullptr;
std::function<void()> AdLoadingLayerBase::loadingDoneCallback;

bool AdLoadingLayerBase::init() {
    if (!Layer::init()) return false;
    LoadingMinTime = 0.0f;
    LoadingMaxTime = 5.0f;
    s_currentInstance = this;
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    // Returning true claims the touch, which is what lets the swallowing above keep it from
    // whatever lies underneath.
    touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
    return true;
}

AdLoadingLayerBase::~AdLoadingLayerBase() {
    // Another layer may have taken the manager over already; it keeps it.
    auto* manager = AdsManager::getInstance();
    if (manager->delegate == this) manager->delegate = nullptr;
    loadingDoneCallback = nullptr;
    if (s_currentInstance == this) s_currentInstance = nullptr;
}

void AdLoadingLayerBase::onEnter() {
    Layer::onEnter();
    schedule([this](float dt) { _timeCheckSchedule(dt); }, kTimeCheckKey);
    // Set again after init, because another layer may have been made in between and taken the
    // pointer.
    s_currentInstance = this;
}

void AdLoadingLayerBase::onExit() {
    Layer::onExit();
    unschedule(kTimeCheckKey);
    loadingDoneCallback = nullptr;
    if (s_adShowAction) {
        if (auto* scene = engine::Director::getInstance()->getRunningScene()) scene->stopAction(s_adShowAction);
        s_adShowAction = nullptr;
    }
}

void AdLoadingLayerBase::setSwallowTouch(bool swallow) {
    if (touchListener) touchListener->setSwallowTouches(swallow);
}

void AdLoadingLayerBase::loadAd(bool flag) {
    if (flag) return;
    adType = INTERSTITIAL;
    showPending = adShowing = closePending = adAnswered = false;
    startTime = engine::Clock::now();
    adRequested_ = true;
    // Must come before showAds, so that a notice sent during that call already reaches this layer.
    AdsManager::getInstance()->delegate = this;
    if (!isRunning()) return;
    schedule([this](float dt) { _timeCheckSchedule(dt); }, kTimeCheckKey);
    // False means no ad could be shown now; onAdsLoaded then tries again when one arrives.
    if (!AdsManager::getInstance()->showAds(INTERSTITIAL)) showPending = true;
}

void AdLoadingLayerBase::onAdsLoaded(ADS_TYPE type) {
    if (showPending && matches(type) && type == INTERSTITIAL) AdsManager::getInstance()->showAds(INTERSTITIAL);
}

void AdLoadingLayerBase::onAdsLoadFailed(std::string, ADS_TYPE type) {
    // A failure counts as an answer, so the wait ends at the minimum time instead of lasting to
    // the maximum.
    if (matches(type)) adAnswered = true;
}

void AdLoadingLayerBase::onAdsExpanded(ADS_TYPE type) {
    if (!matches(type)) return;
    adAnswered = true;
    adShowing = true;
}

void AdLoadingLayerBase::onAdsCollapsed(ADS_TYPE type) {
    if (matches(type)) {
        // The time ran out while the ad was open, so its closing finishes the wait without another
        // look at the clock.
        if (closePending) return _taskDone();
        adShowing = false;
    }
    _timeCheckSchedule(0);
}

void AdLoadingLayerBase::_timeCheckSchedule(float) {
    if (!adRequested_) return;
    // Both times are cut to whole seconds before subtracting: a request at 20.9 checked at 25.0
    // gives 25 - 20 = 5, which reaches the default maximum after 4.1 seconds.
    auto elapsed = static_cast<float>(wholeSeconds(engine::Clock::now()) - wholeSeconds(startTime));
    // With a minimum of 3, a failure at second 1 ends the wait at 3; with no answer it lasts until
    // LoadingMaxTime.
    if (elapsed >= LoadingMinTime && adAnswered) {
        _adLoadInTime();
    } else if (elapsed >= LoadingMaxTime) {
        _adLoadTimeOut();
    }
}

void AdLoadingLayerBase::_adLoadInTime() {
    finishOrWaitForClose();
}
void AdLoadingLayerBase::_adLoadTimeOut() {
    finishOrWaitForClose();
}

void AdLoadingLayerBase::finishOrWaitForClose() {
    if (adShowing) {
        // Later checks merely set this again until the collapse notice arrives.
        closePending = true;
    } else {
        _taskDone();
    }
}

void AdLoadingLayerBase::_taskDone() {
    unschedule(kTimeCheckKey);
    // Further checks return early from here on, so they cannot queue a second ending.
    adRequested_ = false;
    auto done = engine::CallFunc::create([] {
        // Runs a copy, because the function may lead to onExit, which empties the static one.
        if (auto callback = loadingDoneCallback) callback();
    });
    // The function goes first: removing the layer runs onExit, after which there would be nothing
    // left to call.
    runAction(engine::Sequence::create(done, engine::RemoveSelf::create()));
}

}  // namespace platform
