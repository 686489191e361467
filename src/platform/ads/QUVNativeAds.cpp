/*
 * Gives the game a plain interface to the native banner and passes each command on to
 * NativeBannerAdsJNI. It stores no banner state itself: the listeners it inherits are read by the
 * wrapper when events arrive, and isAutoShow asks Java each time.
 */
#include "platform/ads/QUVNativeAds.h"

#include <iostream>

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
    // Goes to standard output and not through jniLog, so it appears whatever the log level is.
    std::cout << "QUVNativeAds" << std::endl;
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
