package com.common.android.ads.jni;

/** The natives of the banner; the test's subclasses bring the methods, or leave some out. */
public abstract class BannerAdsJni {
    public void register() {
        nativeInit();
    }

    public void loaded() {
        nativeOnBannerLoaded();
    }

    public void failed(String message) {
        nativeOnBannerFailed(message);
    }

    public void clicked() {
        nativeOnBannerClicked();
    }

    public void collapsed() {
        nativeOnBannerCollapsed();
    }

    public void expanded() {
        nativeOnBannerExpanded();
    }

    private native void nativeInit();

    private native void nativeOnBannerLoaded();

    private native void nativeOnBannerFailed(String message);

    private native void nativeOnBannerClicked();

    private native void nativeOnBannerCollapsed();

    private native void nativeOnBannerExpanded();
}
