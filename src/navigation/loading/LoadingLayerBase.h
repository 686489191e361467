#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "platform/ads/AdsTypes.h"

namespace navigation {

// The layer of a loading screen. When an ad is asked for it hears the ad manager's notices and tells the
// controller whether the ad is on screen or done with; once its fade-in is over the loading counts as begun.
class LoadingLayerBase : public engine::Layer {
public:
    // The newest loading layer, kept alive after its scene has gone until the next one is made.
    static engine::Ptr<LoadingLayerBase> _adInstance;

    ENGINE_CREATE_FUNC(LoadingLayerBase)
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The flag is not used. A layer without a scene yet is pushed in a loading scene of its own.
    void showAd(platform::ADS_TYPE type, bool flag);
    void registerAdsCallback();
    // Empties all five of the ad manager's notice members, whoever had set them.
    void unRegisterAdsCallback();

    void onAdsLoaded(platform::ADS_TYPE type);
    void onAdsLoadFailed(const std::string& message, platform::ADS_TYPE type);
    void onAdsClicked(platform::ADS_TYPE type);
    void onAdsExpanded(platform::ADS_TYPE type);
    void onAdsCollapsed(platform::ADS_TYPE type);

protected:
    LoadingLayerBase() = default;

private:
    void requestAdNextFrame();

    platform::ADS_TYPE adType_ = platform::INTERSTITIAL;
    bool adRequested_ = false;
};

}  // namespace navigation
