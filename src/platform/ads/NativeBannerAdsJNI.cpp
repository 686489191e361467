/*
 * Carries the native banner's commands from QUVNativeAds to Java and its events back. Java
 * registers its object through nativeInit; from then on each command picks a method by its index
 * in the table and calls it on that object. Events enter through the exported functions, pass
 * through the wrapper, and reach the callback and then the delegate stored in QUVNativeAds.
 * Commands given while nothing is registered are dropped, not queued, so a setting made too early
 * has to be made again.
 */
#include "platform/ads/NativeBannerAdsJNI.h"

#include "platform/ads/QUVNativeAds.h"
#include "platform/jni/AndroidLog.h"
#include "platform/jni/JavaEnvHelper.h"

namespace platform {

namespace {
// Each value is the position of its entry in kMethods: SetVisible is 4 and must stay the fifth
// row. A new method goes into both lists at the same place, or calls reach the wrong Java method
// with the wrong arguments.
enum Method { Preload, SetAutoShow, Show, IsAutoShow, SetVisible, Remove, SetDebugMode, SetLayout };

// The signatures must match the Java declarations exactly, since the lookup compares them: (Z)V
// takes a boolean and returns nothing, ()Z takes nothing and returns a boolean, (I)V takes an int.
constexpr JavaMethod kMethods[] = {
    {"preload", "()V", "JNI get Java method preload Failed!"},
    {"setAutoShow", "(Z)V", "JNI get Java method setAutoShow Failed!"},
    {"show", "()V", "JNI get Java method show Failed!"},
    {"isAutoShow", "()Z", "JNI get Java method isAutoShow Failed!"},
    {"setVisible", "(Z)V", "JNI get Java method setVisible Failed!"},
    {"remove", "()V", "JNI get Java method remove Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"},
    {"setLayout", "(I)V", "JNI get Java method setLayout Failed!"},
};

// methodsBeforeObject stays false, so the object is kept before the methods are looked up. If
// setVisible were missing, init would return false, yet preload, setAutoShow, show and isAutoShow
// would still work, while remove and the entries after it would be skipped.
constexpr JavaBindingMessages kMessages{
    .noClass = "initial JNI NativeBannerAds class Failed!",
    .noObject = "Cache JNI jobject Java Failed!",
    .classKept = "initial JNI NativeBannerAds init init !22222",
    .objectKept = "initial JNI NativeBannerAds init init !4444",
};
}  // namespace

NativeBannerAdsJNI* NativeBannerAdsJNI::getInstance() {
    static auto* instance = new NativeBannerAdsJNI();
    return instance;
}

NativeBannerAdsJNI::NativeBannerAdsJNI() : java_(kMethods) {}

bool NativeBannerAdsJNI::init(JNIEnv* env, jobject obj) {
    // The helper is given the environment before bind, because bind first drops an earlier
    // registration and releases its references through that helper.
    JavaEnvHelper::getInstance()->init(env);
    jniLog("initial JNI NativeBannerAds init init !111111111111");
    return java_.bind(env, obj, kMessages);
}

void NativeBannerAdsJNI::preload() {
    jniLog("JNI get Java NativeBannerAdsJNI method preload 11!");
    // callVoid makes this check as well; returning here keeps the second log line from appearing
    // when there is no object. With an object but no preload method, that line is still written.
    if (!java_.isBound()) return;
    java_.callVoid(Preload);
    jniLog("JNI get Java  NativeBannerAdsJNI method preload 22!");
}

void NativeBannerAdsJNI::show() {
    java_.callVoid(Show);
}
void NativeBannerAdsJNI::setAutoShow(bool autoShow) {
    java_.callVoid(SetAutoShow, autoShow);
}
bool NativeBannerAdsJNI::isAutoShow() {
    // False can mean that Java answered so, or that it could not be asked because the object or
    // the method is missing.
    return java_.call(IsAutoShow, false);
}
void NativeBannerAdsJNI::setVisible(bool visible) {
    java_.callVoid(SetVisible, visible);
}
void NativeBannerAdsJNI::remove() {
    java_.callVoid(Remove);
}
void NativeBannerAdsJNI::setDebugMode(bool debug) {
    java_.callVoid(SetDebugMode, debug);
}
void NativeBannerAdsJNI::setLayout(NativeAdsLayoutType layout) {
    // Java receives the plain number, as the (I)V signature demands, so the values of
    // NativeAdsLayoutType must agree with those the Java side expects.
    java_.callVoid(SetLayout, static_cast<int>(layout));
}

void NativeBannerAdsJNI::onNativeLoaded() {
    auto* ads = QUVNativeAds::getInstance();
    callCopy(ads->loadedCall);
    // The delegate runs directly on the thread on which Java made the native call; nothing here
    // moves it to another one.
    if (ads->delegate) ads->delegate->onNativeAdsLoaded();
}

void NativeBannerAdsJNI::onNativeLoadFailed(const std::string& message) {
    auto* ads = QUVNativeAds::getInstance();
    callCopy(ads->loadFailedCall, message);
    if (ads->delegate) ads->delegate->onNativeAdsLoadFailed(message);
}

void NativeBannerAdsJNI::onNativeClicked() {
    auto* ads = QUVNativeAds::getInstance();
    callCopy(ads->clickedCall);
    if (ads->delegate) ads->delegate->onNativeAdsClicked();
}

void NativeBannerAdsJNI::onNativeExpanded() {
    auto* ads = QUVNativeAds::getInstance();
    callCopy(ads->expandedCall);
    if (ads->delegate) ads->delegate->onNativeAdsExpanded();
}

void NativeBannerAdsJNI::onNativeCollapsed() {
    auto* ads = QUVNativeAds::getInstance();
    callCopy(ads->collapsedCall);
    if (ads->delegate) ads->delegate->onNativeAdsCollapsed();
}

}  // namespace platform

using platform::NativeBannerAdsJNI;

extern "C" {

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeInit(JNIEnv* env, jobject thiz) {
    // The result of init is dropped, as this native method returns nothing to Java; a failed
    // registration shows only in the log.
    NativeBannerAdsJNI::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsLoaded(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeLoaded();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsFailed(JNIEnv* env, jobject,
                                                                                                  jstring message) {
    // The text is copied into a C++ string before the event goes on, so listeners never hold a
    // Java reference.
    NativeBannerAdsJNI::getInstance()->onNativeLoadFailed(
        platform::JavaCall::readString(env, message, "native banner failure"));
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsClicked(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeClicked();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsCollapsed(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_android_ads_jni_NativeBannerAdsJni_nativeOnNativeAdsExpanded(JNIEnv*, jobject) {
    NativeBannerAdsJNI::getInstance()->onNativeExpanded();
}
}
