package com.common.android.ads.jni;

import com.makeover.desktop.Notices;

/** The full-screen ad: never ready on the desktop, and the failure is told at once. */
public class InterstitialAdsJni {
    public InterstitialAdsJni() {
        nativeInit();
    }

    public boolean show() {
        Notices.post(() -> nativeOnInterstitialFailed(BannerAdsJni.NO_ADS));
        return false;
    }

    private native void nativeInit();

    private native void nativeOnInterstitialLoaded();

    private native void nativeOnInterstitialFailed(String message);

    private native void nativeOnInterstitialClicked();

    private native void nativeOnInterstitialCollapsed();

    private native void nativeOnInterstitialExpanded();
}
