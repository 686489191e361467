/*
 * Receives native banner events; unneeded handlers can be left out, and the object's owner must
 * delete it through its own type.
 */
#pragma once

#include <string>

namespace platform {

class QUVNativeAdsDelegate {
public:
    virtual void onNativeAdsLoaded() {}
    virtual void onNativeAdsLoadFailed(std::string message) {}
    virtual void onNativeAdsClicked() {}
    virtual void onNativeAdsExpanded() {}
    virtual void onNativeAdsCollapsed() {}

protected:
    ~QUVNativeAdsDelegate() = default;
};

}  // namespace platform
