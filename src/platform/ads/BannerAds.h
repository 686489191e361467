#pragma once

#include "platform/ads/AdListeners.h"
#include "platform/ads/AdsTypes.h"
#include "platform/ads/BannerAdsDelegate.h"

namespace platform {

// The banner, as the rest of the game sees it.
class BannerAds : public AdListeners<BannerAdsDelegate> {
public:
    static BannerAds* getInstance();

    void show();
    void remove();
    void setLayout(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();

private:
    BannerAds() = default;
};

}  // namespace platform
