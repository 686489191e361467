/*
 * Receives interstitial events through handlers with empty default bodies, so a listener overrides
 * only those it needs; the protected destructor prevents deletion through this type.
 */
#pragma once

#include <string>

namespace platform {

class InterstitialAdsDelegate {
public:
    virtual void onInterstitialLoaded() {}
    virtual void onInterstitialFailed(std::string message) {}
    virtual void onInterstitialClicked() {}
    virtual void onInterstitialExpanded() {}
    virtual void onInterstitialCollapsed() {}

protected:
    ~InterstitialAdsDelegate() = default;
};

}  // namespace platform
