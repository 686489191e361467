#pragma once

#include <string>

#include "platform/ads/AdsTypes.h"
#include "platform/jni/JavaBinding.h"

namespace platform {

// The native banner object of the Java part (com.common.android.ads.jni.NativeBannerAdsJni).
class NativeBannerAdsJNI {
public:
    static NativeBannerAdsJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }

    void preload();
    void show();
    void setAutoShow(bool autoShow);
    bool isAutoShow();
    void setVisible(bool visible);
    void remove();
    void setDebugMode(bool debug);
    void setLayout(NativeAdsLayoutType layout);

    void onNativeLoaded();
    void onNativeLoadFailed(const std::string& message);
    void onNativeClicked();
    void onNativeExpanded();
    void onNativeCollapsed();

    const JavaBinding& binding() const { return java_; }

private:
    NativeBannerAdsJNI();
    JavaBinding java_;
};

}  // namespace platform
