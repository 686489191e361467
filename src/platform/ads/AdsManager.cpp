/*
 * Joins the banner and the full-screen ad into one stream of notices and passes requests the other
 * way, to the facade of the right kind. The constructor hooks the manager into each facade twice.
 * The facade's functions lead to the public function members, and its delegate pointer leads to
 * the onBanner and onInterstitial methods, which add the ad kind and tell the manager's own
 * delegate. The count of open full-screen ads is kept on the delegate path alone.
 */
#include "platform/ads/AdsManager.h"

#include "platform/ads/BannerAds.h"
#include "platform/ads/InterstitialAds.h"

namespace platform {

namespace {
// The members may be emptied or replaced by the function that runs, so a copy runs.
template <typename Function, typename... Args>
void callCopy(const Function& function, const Args&... args) {
    // An empty member means nobody listens, and the notice passes it by.
    if (auto copy = function) copy(args...);
}
}  // namespace

AdsManager* AdsManager::getInstance() {
    static auto* instance = new AdsManager();
    return instance;
}

AdsManager::AdsManager() {
    // The facades hold one function per notice, so this wiring replaces whatever was set on them
    // before the manager was first used.
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initNativeAdsDelegate();
}

// The installed functions read the members when a notice comes, so members set later are honoured.
template <typename Listeners>
void AdsManager::listenTo(Listeners& facade, ADS_TYPE type) {
    // Capturing this is sound because the manager is never deleted. The captured type lets one
    // member serve both kinds: a banner failure "x" arrives as onAdsLoadFailed("x", BANNER).
    facade.loadedCall = [this, type] { callCopy(onAdsLoaded, type); };
    facade.loadFailedCall = [this, type](std::string message) { callCopy(onAdsLoadFailed, message, type); };
    facade.clickedCall = [this, type] { callCopy(onAdsClicked, type); };
    facade.collapsedCall = [this, type] { callCopy(onAdsCollapsed, type); };
    facade.expandedCall = [this, type] { callCopy(onAdsExpanded, type); };
}

void AdsManager::initBannerAdsDelegate() {
    auto* banner = BannerAds::getInstance();
    listenTo(*banner, BANNER);
    banner->delegate = this;
}

void AdsManager::initInterstitialAdsDelegate() {
    auto* interstitial = InterstitialAds::getInstance();
    listenTo(*interstitial, INTERSTITIAL);
    interstitial->delegate = this;
}

bool AdsManager::showAds(ADS_TYPE type) {
    switch (type) {
        case BANNER:
            BannerAds::getInstance()->show();
            return true;
        case INTERSTITIAL:
            return InterstitialAds::getInstance()->show();
    }
    // The enum is backed by int and can hold values outside its two names; such a value, 0xAA1 for
    // instance, shows nothing and gives false.
    return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
    if (type == BANNER) BannerAds::getInstance()->remove();
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) {
    BannerAds::getInstance()->setLayout(layout);
}
float AdsManager::getBannerWidth() {
    return BannerAds::getInstance()->getBannerWidth();
}
float AdsManager::getBannerHeight() {
    return BannerAds::getInstance()->getBannerHeight();
}

void AdsManager::onBannerLoaded() {
    // The delegate is read at each notice, so a change takes effect at once; with none set the
    // notice ends here.
    if (delegate) delegate->onAdsLoaded(BANNER);
}

void AdsManager::onBannerLoadFailed(std::string message) {
    if (delegate) delegate->onAdsLoadFailed(message, BANNER);
}

void AdsManager::onBannerClicked() {
    if (delegate) delegate->onAdsClicked(BANNER);
}

void AdsManager::onBannerExpanded() {
    if (delegate) delegate->onAdsExpanded(BANNER);
}

void AdsManager::onBannerCollapsed() {
    if (delegate) delegate->onAdsCollapsed(BANNER);
}

void AdsManager::onInterstitialLoaded() {
    if (delegate) delegate->onAdsLoaded(INTERSTITIAL);
}

void AdsManager::onInterstitialFailed(std::string message) {
    if (delegate) delegate->onAdsLoadFailed(message, INTERSTITIAL);
}

void AdsManager::onInterstitialClicked() {
    if (delegate) delegate->onAdsClicked(INTERSTITIAL);
}

void AdsManager::onInterstitialExpanded() {
    // Raised before the delegate is told, so isFullScreenShowing is already true inside its
    // onAdsExpanded. The public onAdsExpanded function has run by then and saw the old count.
    ++fullScreenCount;
    if (delegate) delegate->onAdsExpanded(INTERSTITIAL);
}

void AdsManager::onInterstitialCollapsed() {
    // With one ad open the count goes from 1 to 0 first, so a delegate that asks during
    // onAdsCollapsed hears that none is showing.
    --fullScreenCount;
    if (delegate) delegate->onAdsCollapsed(INTERSTITIAL);
}

}  // namespace platform
