/*
 * Links the banner to its Java object in both directions. Java calls nativeInit to bind that
 * object, and from then on show, remove, setLayout and the size queries reach it through the
 * method table. In return, the exported functions at the end receive Java's notices and hand them
 * to the singleton, which runs the matching function on BannerAds and then its delegate.
 */
#include "platform/ads/BannerAdsJNI.h"

#include "platform/ads/BannerAds.h"
#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
// The values are positions in kMethods, so both lists must keep the same order: SetLayout is 2 and
// picks the third row.
enum Method { Show, Remove, SetLayout, GetAdViewWidth, GetAdViewHeight };

// Each row holds the Java name, the JNI signature and the message for a failed lookup. "(I)V"
// takes one int and returns nothing, "()I" returns an int; name and signature must match the Java
// method exactly, or the lookup fails.
constexpr JavaMethod kMethods[] = {
    {"show", "()V", "JNI get Java method show Failed!"},
    {"remove", "()V", "JNI get Java method remove Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
    {"getAdViewWidth", "()I", "JNI get Java method getAdviewWidth Failed!"},
    {"getAdViewHeight", "()I", "JNI get Java method getAdviewHeight Failed!"},
};

constexpr JavaBindingMessages kMessages{"initial JNI BannerAds class Failed!", "Cache JNI jobject Java Failed!"};
}  // namespace

BannerAdsJNI* BannerAdsJNI::getInstance() {
    static auto* instance = new BannerAdsJNI();
    return instance;
}

BannerAdsJNI::BannerAdsJNI() : java_(kMethods) {}

bool BannerAdsJNI::init(JNIEnv* env, jobject obj) {
    JavaEnvHelper::getInstance()->init(env);
    return java_.bind(env, obj, kMessages);
}

void BannerAdsJNI::show() {
    java_.callVoid(Show);
}
void BannerAdsJNI::remove() {
    java_.callVoid(Remove);
}
void BannerAdsJNI::setLayout(LAYOUT_TYPE layout) {
    // The cast gives the plain int that the "(I)V" signature expects.
    java_.callVoid(SetLayout, static_cast<int>(layout));
}
float BannerAdsJNI::getBannerWidth() {
    // The 0 is the answer while no Java object is bound, so a caller may see a width of 0 before
    // nativeInit. Java's whole number is only converted: 320 becomes 320.0f.
    return static_cast<float>(java_.call(GetAdViewWidth, 0));
}
float BannerAdsJNI::getBannerHeight() {
    return static_cast<float>(java_.call(GetAdViewHeight, 0));
}

void BannerAdsJNI::onBannerLoaded() {
    auto* ads = BannerAds::getInstance();
    callCopy(ads->loadedCall);
    // The delegate is read after the function has run, so a function that sets or clears it
    // decides who hears this same notice.
    if (ads->delegate) ads->delegate->onBannerLoaded();
}

void BannerAdsJNI::onBannerLoadFailed(const std::string& message) {
    auto* ads = BannerAds::getInstance();
    callCopy(ads->loadFailedCall, message);
    if (ads->delegate) ads->delegate->onBannerLoadFailed(message);
}

void BannerAdsJNI::onBannerClicked() {
    auto* ads = BannerAds::getInstance();
    callCopy(ads->clickedCall);
    if (ads->delegate) ads->delegate->onBannerClicked();
}

void BannerAdsJNI::onBannerExpanded() {
    auto* ads = BannerAds::getInstance();
    callCopy(ads->expandedCall);
    if (ads->delegate) ads->delegate->onBannerExpanded();
}

void BannerAdsJNI::onBannerCollapsed() {
    auto* ads = BannerAds::getInstance();
    callCopy(ads->collapsedCall);
    if (ads->delegate) ads->delegate->onBannerCollapsed();
}

}  // namespace platform

using platform::BannerAdsJNI;

extern "C" {

// The JVM finds these functions by name, built from package, class and method, so renaming either
// side breaks the link. The extern "C" block keeps C++ from altering the names.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    BannerAdsJNI::getInstance()->init(env, thiz);
}

// Listeners run inside this call, on whichever thread Java made it from, and Java waits until they
// return.
JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerLoaded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerFailed(JNIEnv* env, jobject,
                                                                                         jstring message) {
    // The Java string is turned into a std::string here, so listeners need no JNI environment to
    // read it.
    BannerAdsJNI::getInstance()->onBannerLoadFailed(platform::JavaCall::readString(env, message, "banner failure"));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerClicked(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerCollapsed(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_BannerAdsJni_nativeOnBannerExpanded(JNIEnv*, jobject) {
    BannerAdsJNI::getInstance()->onBannerExpanded();
}
}
