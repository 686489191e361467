/*
 * Receives banner notices; the empty bodies let an implementer override only what it needs.
 */
#pragma once

#include <string>

namespace platform {

class BannerAdsDelegate {
public:
    virtual void onBannerLoaded() {}
    virtual void onBannerLoadFailed(std::string message) {}
    virtual void onBannerClicked() {}
    virtual void onBannerExpanded() {}
    virtual void onBannerCollapsed() {}

protected:
    // Protected, so nobody can delete a listener through this type.
    ~BannerAdsDelegate() = default;
};

}  // namespace platform
