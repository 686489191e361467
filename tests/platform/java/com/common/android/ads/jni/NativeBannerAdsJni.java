package com.common.android.ads.jni;

/** The natives of the native banner; the test's subclasses bring the methods. */
public abstract class NativeBannerAdsJni {
    public void register() {
        nativeInit();
    }

    public void loaded() {
        nativeOnNativeAdsLoaded();
    }

    public void failed(String message) {
        nativeOnNativeAdsFailed(message);
    }

    private native void nativeInit();

    private native void nativeOnNativeAdsLoaded();

    private native void nativeOnNativeAdsFailed(String message);

    private native void nativeOnNativeAdsClicked();

    private native void nativeOnNativeAdsCollapsed();

    private native void nativeOnNativeAdsExpanded();
}
