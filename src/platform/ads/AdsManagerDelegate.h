#pragma once

#include <string>

#include "platform/ads/AdsTypes.h"

namespace platform {

// Hears every banner and full-screen ad notice, with the kind of ad.
class AdsManagerDelegate {
public:
    virtual void onAdsLoaded(ADS_TYPE type) {}
    virtual void onAdsLoadFailed(std::string message, ADS_TYPE type) {}
    virtual void onAdsClicked(ADS_TYPE type) {}
    virtual void onAdsExpanded(ADS_TYPE type) {}
    virtual void onAdsCollapsed(ADS_TYPE type) {}

protected:
    ~AdsManagerDelegate() = default;
};

}  // namespace platform
