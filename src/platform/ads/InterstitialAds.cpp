/*
 * Hands the game's request for a full-screen ad to the JNI wrapper and returns its answer, which
 * is false while no Java object is registered.
 */
#include "platform/ads/InterstitialAds.h"

#include "platform/ads/InterstitialAdsJNI.h"

namespace platform {

InterstitialAds* InterstitialAds::getInstance() {
    static auto* instance = new InterstitialAds();
    return instance;
}

bool InterstitialAds::show() {
    return InterstitialAdsJNI::getInstance()->show();
}

}  // namespace platform
