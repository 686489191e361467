#pragma once

#include <string>

#include "platform/jni/JavaBinding.h"

namespace platform {

// The full-screen ad object of the Java part (com.common.android.ads.jni.InterstitialAdsJni).
class InterstitialAdsJNI {
public:
    static InterstitialAdsJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }

    // True when the Java part shows one now.
    bool show();

    void onInterstitialLoaded();
    void onInterstitialFailed(const std::string& message);
    void onInterstitialClicked();
    void onInterstitialExpanded();
    void onInterstitialCollapsed();

private:
    InterstitialAdsJNI();
    JavaBinding java_;
};

}  // namespace platform
