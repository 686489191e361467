/*
 * Passes each banner call straight to the JNI singleton and keeps no banner state; the listeners
 * it inherits are run by BannerAdsJNI when Java reports something.
 */
#include "platform/ads/BannerAds.h"

#include "platform/ads/BannerAdsJNI.h"

namespace platform {

BannerAds* BannerAds::getInstance() {
    static auto* instance = new BannerAds();
    return instance;
}

void BannerAds::show() {
    BannerAdsJNI::getInstance()->show();
}
void BannerAds::remove() {
    BannerAdsJNI::getInstance()->remove();
}
void BannerAds::setLayout(LAYOUT_TYPE layout) {
    BannerAdsJNI::getInstance()->setLayout(layout);
}
float BannerAds::getBannerWidth() {
    return BannerAdsJNI::getInstance()->getBannerWidth();
}
float BannerAds::getBannerHeight() {
    return BannerAdsJNI::getInstance()->getBannerHeight();
}

}  // namespace platform
