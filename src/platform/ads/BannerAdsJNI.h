#pragma once

#include <string>

#include "platform/ads/AdsTypes.h"
#include "platform/jni/JavaBinding.h"

namespace platform {

// The banner object of the Java part (com.common.android.ads.jni.BannerAdsJni).
class BannerAdsJNI {
public:
    static BannerAdsJNI* getInstance();

    bool init(JNIEnv* env, jobject obj);
    // Lets go of the Java object: calls give their neutral values again.
    void unregister() { java_.unbind(); }

    void show();
    void remove();
    void setLayout(LAYOUT_TYPE layout);
    float getBannerWidth();
    float getBannerHeight();

    void onBannerLoaded();
    void onBannerLoadFailed(const std::string& message);
    void onBannerClicked();
    void onBannerExpanded();
    void onBannerCollapsed();

    const JavaBinding& binding() const { return java_; }

private:
    BannerAdsJNI();
    JavaBinding java_;
};

}  // namespace platform
