#pragma once

#include "platform/ads/AdListeners.h"
#include "platform/ads/InterstitialAdsDelegate.h"

namespace platform {

// The full-screen ad, as the rest of the game sees it.
class InterstitialAds : public AdListeners<InterstitialAdsDelegate> {
public:
    static InterstitialAds* getInstance();

    // True when the Java part shows one now.
    bool show();

private:
    InterstitialAds() = default;
};

}  // namespace platform
