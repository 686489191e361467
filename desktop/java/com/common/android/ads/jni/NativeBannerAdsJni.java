package com.common.android.ads.jni;

import com.makeover.desktop.Notices;

/** The native banner: like the others, it fails whenever it is asked for. */
public class NativeBannerAdsJni {
    private boolean autoShow;

    public NativeBannerAdsJni() {
        nativeInit();
    }

    public void preload() {
        Notices.post(() -> nativeOnNativeAdsFailed(BannerAdsJni.NO_ADS));
    }

    public void show() {
        Notices.post(() -> nativeOnNativeAdsFailed(BannerAdsJni.NO_ADS));
    }

    public void setAutoShow(boolean autoShow) {
        this.autoShow = autoShow;
    }

    public boolean isAutoShow() {
        return autoShow;
    }

    public void setVisible(boolean visible) {}

    public void remove() {}

    public void setDebugMode(boolean debug) {}

    public void setLayout(int layout) {}

    private native void nativeInit();

    private native void nativeOnNativeAdsLoaded();

    private native void nativeOnNativeAdsFailed(String message);

    private native void nativeOnNativeAdsClicked();

    private native void nativeOnNativeAdsCollapsed();

    private native void nativeOnNativeAdsExpanded();
}
