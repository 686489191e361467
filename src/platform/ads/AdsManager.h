#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/AdsManagerDelegate.h"
#include "platform/ads/AdsTypes.h"
#include "platform/ads/BannerAdsDelegate.h"
#include "platform/ads/InterstitialAdsDelegate.h"

namespace platform {

// The one object through which the game shows ads and hears what they do. Each notice reaches the public
// function of its name first (any code may set those), then the count of open full-screen ads changes, then the
// delegate hears it: inside the collapsed function of a full-screen ad that ad still counts as showing.
class AdsManager : public BannerAdsDelegate, public InterstitialAdsDelegate {
public:
    static AdsManager* getInstance();

    // The banner always answers true; the full-screen ad, whether the Java part shows one now.
    bool showAds(ADS_TYPE type);
    // A full-screen ad cannot be removed.
    void removeAds(ADS_TYPE type);
    void setLayoutBanner(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();
    bool isFullScreenShowing() const { return fullScreenCount > 0; }

    void onBannerLoaded() override;
    void onBannerLoadFailed(std::string message) override;
    void onBannerClicked() override;
    void onBannerExpanded() override;
    void onBannerCollapsed() override;

    virtual void initBannerAdsDelegate();
    virtual void initInterstitialAdsDelegate();
    virtual void initNativeAdsDelegate() {}

    void onInterstitialLoaded() override;
    void onInterstitialFailed(std::string message) override;
    void onInterstitialClicked() override;
    void onInterstitialExpanded() override;
    void onInterstitialCollapsed() override;

    // Full-screen ads that expanded and have not collapsed; a collapse with no expansion before it takes it below 0.
    int32_t fullScreenCount = 0;
    std::function<void(ADS_TYPE)> onAdsLoaded;
    std::function<void(std::string, ADS_TYPE)> onAdsLoadFailed;
    std::function<void(ADS_TYPE)> onAdsClicked;
    std::function<void(ADS_TYPE)> onAdsExpanded;
    std::function<void(ADS_TYPE)> onAdsCollapsed;
    AdsManagerDelegate* delegate = nullptr;

private:
    AdsManager();
    template <typename Listeners>
    void listenTo(Listeners& facade, ADS_TYPE type);
};

}  // namespace platform
