#include "platform/ads/QUVNativeAds.h"

#include "engine/core/Log.h"
#include "platform/ads/NativeBannerAdsJNI.h"

namespace platform {

QUVNativeAds* QUVNativeAds::getInstance() {
    static auto* instance = new QUVNativeAds();
    return instance;
}

void QUVNativeAds::show() {
    NativeBannerAdsJNI::getInstance()->show();
}

void QUVNativeAds::preload() {
    ENGINE_LOG("QUVNativeAds");
    NativeBannerAdsJNI::getInstance()->preload();
}

void QUVNativeAds::setAutoShow(bool autoShow) {
    NativeBannerAdsJNI::getInstance()->setAutoShow(autoShow);
}
bool QUVNativeAds::isAutoShow() {
    return NativeBannerAdsJNI::getInstance()->isAutoShow();
}
void QUVNativeAds::remove() {
    NativeBannerAdsJNI::getInstance()->remove();
}
void QUVNativeAds::setVisible(bool visible) {
    NativeBannerAdsJNI::getInstance()->setVisible(visible);
}
void QUVNativeAds::setDebugMode(bool debug) {
    NativeBannerAdsJNI::getInstance()->setDebugMode(debug);
}
void QUVNativeAds::setLayout(NativeAdsLayoutType layout) {
    NativeBannerAdsJNI::getInstance()->setLayout(layout);
}

}  // namespace platform
