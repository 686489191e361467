/*
 * Joins the interstitial ad of the Java part to the game in both directions. Java calls nativeInit
 * first, which binds its object to the single wrapper instance, and show then goes out through
 * that binding. Events come back through the exported functions into the same wrapper, which
 * serves the callback and then the delegate held by InterstitialAds. While no object is bound,
 * show gives false without reaching Java.
 */
#include "platform/ads/InterstitialAdsJNI.h"

#include "platform/ads/InterstitialAds.h"
#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
// The values are indexes into kMethods, so both must keep the same order: Show is 0 and picks the
// first entry.
enum Method { Show };

// The table needs static storage, because JavaBinding keeps only a span over it and reads the
// method name again on each call.
constexpr JavaMethod kMethods[] = {
    {"show", "()Z", "JNI get Java method show Failed!"},
};

constexpr JavaBindingMessages kMessages{"initial JNI InterstitialAds class Failed!", "Cache JNI jobject Java Failed!"};
}  // namespace

InterstitialAdsJNI* InterstitialAdsJNI::getInstance() {
    // Never deleted, so the binding's destructor, which releases references through the JNI
    // helper, does not run at process exit.
    static auto* instance = new InterstitialAdsJNI();
    return instance;
}

InterstitialAdsJNI::InterstitialAdsJNI() : java_(kMethods) {}

bool InterstitialAdsJNI::init(JNIEnv* env, jobject obj) {
    JavaEnvHelper::getInstance()->init(env);
    return java_.bind(env, obj, kMessages);
}

bool InterstitialAdsJNI::show() {
    return java_.call(Show, false);
}

void InterstitialAdsJNI::onInterstitialLoaded() {
    auto* ads = InterstitialAds::getInstance();
    callCopy(ads->loadedCall);
    // The delegate is read only after callCopy has returned, so one that is cleared during that
    // call is not used. The other events keep this order too.
    if (ads->delegate) ads->delegate->onInterstitialLoaded();
}

void InterstitialAdsJNI::onInterstitialFailed(const std::string& message) {
    auto* ads = InterstitialAds::getInstance();
    callCopy(ads->loadFailedCall, message);
    // The handler takes its message by value, so the delegate gets a copy of its own and may keep
    // or change it.
    if (ads->delegate) ads->delegate->onInterstitialFailed(message);
}

void InterstitialAdsJNI::onInterstitialClicked() {
    auto* ads = InterstitialAds::getInstance();
    callCopy(ads->clickedCall);
    if (ads->delegate) ads->delegate->onInterstitialClicked();
}

void InterstitialAdsJNI::onInterstitialExpanded() {
    auto* ads = InterstitialAds::getInstance();
    callCopy(ads->expandedCall);
    if (ads->delegate) ads->delegate->onInterstitialExpanded();
}

void InterstitialAdsJNI::onInterstitialCollapsed() {
    auto* ads = InterstitialAds::getInstance();
    callCopy(ads->collapsedCall);
    if (ads->delegate) ads->delegate->onInterstitialCollapsed();
}

}  // namespace platform

using platform::InterstitialAdsJNI;

extern "C" {

// The VM finds this function by its symbol, which spells out the Java package, class and method,
// so a rename on one side alone breaks the link. The object arrives as a local reference that ends
// with this call, which is why bind makes a global one.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    InterstitialAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialLoaded(JNIEnv*, jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialFailed(JNIEnv* env,
                                                                                                     jobject,
                                                                                                     jstring message) {
    // A null message from Java arrives as an empty string; the label only marks the log line if
    // reading throws.
    InterstitialAdsJNI::getInstance()->onInterstitialFailed(
        platform::JavaCall::readString(env, message, "interstitial failure"));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialClicked(JNIEnv*,
                                                                                                      jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialCollapsed(JNIEnv*,
                                                                                                        jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_InterstitialAdsJni_nativeOnInterstitialExpanded(JNIEnv*,
                                                                                                       jobject) {
    InterstitialAdsJNI::getInstance()->onInterstitialExpanded();
}
}
