#pragma once

#include "platform/ads/AdListeners.h"
#include "platform/ads/AdsTypes.h"
#include "platform/ads/QUVNativeAdsDelegate.h"

namespace platform {

// The native banner, as the rest of the game would see it; nothing in the game shows one yet.
class QUVNativeAds : public AdListeners<QUVNativeAdsDelegate> {
public:
    static QUVNativeAds* getInstance();

    void show();
    void preload();
    void setAutoShow(bool autoShow);
    bool isAutoShow();
    void remove();
    void setVisible(bool visible);
    void setDebugMode(bool debug);
    void setLayout(NativeAdsLayoutType layout);

private:
    QUVNativeAds() = default;
};

}  // namespace platform
