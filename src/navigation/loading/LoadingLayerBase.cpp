/*
 * Links a loading layer with the ad manager and the controller. showAd registers the callbacks and
 * records a request; when the fade-in ends, the layer reports that loading has begun and either
 * asks for the ad or marks it closed. The callbacks then keep the controller's ad flags up to
 * date, and onExit removes them and ends the loading.
 */
#include "navigation/loading/LoadingLayerBase.h"

#include "engine/actions/CallFunc.h"
#include "navigation/loading/LoadingScene.h"
#include "navigation/loading/SceneController.h"
#include "platform/ads/AdsManager.h"

namespace navigation {

using platform::AdsManager;

engine::Ptr<LoadingLayerBase> LoadingLayerBase::_adInstance;

namespace {
SceneController* controller() {
    return SceneController::getInstance();
}
}  // namespace

bool LoadingLayerBase::init() {
    if (!Layer::init()) return false;
    // Replaces the previous layer, which is freed here if nothing else holds it.
    _adInstance = this;
    return true;
}

void LoadingLayerBase::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    controller()->enterLoading();
    if (adRequested_) {
        requestAdNextFrame();
    } else {
        // With no ad to wait for, it counts as closed from the start.
        controller()->setAdClose(true);
    }
}

// "Ad closed" is cleared before asking: an ad that fails at once must leave it set.
void LoadingLayerBase::requestAdNextFrame() {
    runAction(engine::CallFunc::create([this] {
        // Only an interstitial holds up the loading, so a request for another type leaves the flag
        // alone.
        if (adType_ == platform::INTERSTITIAL) controller()->setAdClose(false);
        AdsManager::getInstance()->showAds(adType_);
    }));
}

void LoadingLayerBase::onExit() {
    Layer::onExit();
    unRegisterAdsCallback();
    controller()->exitLoading();
    // A layer that enters again asks for an ad only after a new showAd.
    adRequested_ = false;
}

void LoadingLayerBase::showAd(platform::ADS_TYPE type, bool) {
    registerAdsCallback();
    // A layer already placed, as SceneEnterController does it, stays in its scene; only one
    // without a parent gets a scene here.
    if (!getParent()) {
        if (LoadingScene* scene = LoadingScene::create()) {
            scene->addLoadingLayer(this);
            controller()->pushScene(scene);
        }
    }
    adType_ = type;
    // Read once, when the fade-in ends, so showAd has to be called before then to have an effect.
    adRequested_ = true;
}

// The handlers hold the layer weakly: a newer loading layer may have let this one go meanwhile.
void LoadingLayerBase::registerAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    engine::WeakPtr<LoadingLayerBase> self(this);
    ads->onAdsLoaded = [self](platform::ADS_TYPE type) {
        if (auto layer = self.lock()) layer->onAdsLoaded(type);
    };
    ads->onAdsLoadFailed = [self](std::string message, platform::ADS_TYPE type) {
        if (auto layer = self.lock()) layer->onAdsLoadFailed(message, type);
    };
    ads->onAdsClicked = [self](platform::ADS_TYPE type) {
        if (auto layer = self.lock()) layer->onAdsClicked(type);
    };
    ads->onAdsExpanded = [self](platform::ADS_TYPE type) {
        if (auto layer = self.lock()) layer->onAdsExpanded(type);
    };
    ads->onAdsCollapsed = [self](platform::ADS_TYPE type) {
        if (auto layer = self.lock()) layer->onAdsCollapsed(type);
    };
}

void LoadingLayerBase::unRegisterAdsCallback() {
    AdsManager* ads = AdsManager::getInstance();
    ads->onAdsLoaded = nullptr;
    ads->onAdsLoadFailed = nullptr;
    ads->onAdsClicked = nullptr;
    ads->onAdsExpanded = nullptr;
    ads->onAdsCollapsed = nullptr;
}

void LoadingLayerBase::onAdsLoaded(platform::ADS_TYPE type) {
    // An ad that arrives after the loading has ended is not shown, nor is one of another type: a
    // loaded banner is ignored here while an interstitial is awaited.
    if (controller()->isInloading() && type == adType_) AdsManager::getInstance()->showAds(type);
}

void LoadingLayerBase::onAdsLoadFailed(const std::string&, platform::ADS_TYPE type) {
    // A failed interstitial counts as closed, so the loading does not wait for an ad that will not
    // come. A failed banner changes nothing.
    if (type == platform::INTERSTITIAL) controller()->setAdClose(true);
}

void LoadingLayerBase::onAdsClicked(platform::ADS_TYPE) {}

void LoadingLayerBase::onAdsExpanded(platform::ADS_TYPE type) {
    if (type != platform::INTERSTITIAL) return;
    // Once the ad is on screen it counts as open again, even if an earlier notice had marked it
    // closed.
    controller()->setAdClose(false);
    controller()->setAdsShow();
}

// Clearing "showing" as well lets the maximum time end a loading whose ad came and went before it was asked for.
void LoadingLayerBase::onAdsCollapsed(platform::ADS_TYPE type) {
    if (type != platform::INTERSTITIAL) return;
    controller()->setAdClose(true);
    controller()->clearAdsShow();
    unRegisterAdsCallback();
}

}  // namespace navigation
