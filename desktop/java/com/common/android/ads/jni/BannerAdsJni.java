package com.common.android.ads.jni;

import com.makeover.desktop.Notices;

/** The banner. The desktop shows no ads: every request fails at once, so nothing ever waits for one. */
public class BannerAdsJni {
    static final String NO_ADS = "no ads on the desktop";
    private int layout;

    public BannerAdsJni() {
        nativeInit();
    }

    public void show() {
        Notices.post(() -> nativeOnBannerFailed(NO_ADS));
    }

    public void remove() {}

    public void setLayout(int layout) {
        this.layout = layout;
    }

    public int getAdViewWidth() {
        return 0;
    }

    public int getAdViewHeight() {
        return 0;
    }

    /** The page over the game has gone: to the game that is a banner closing. */
    public void collapsed() {
        nativeOnBannerCollapsed();
    }

    private native void nativeInit();

    private native void nativeOnBannerLoaded();

    private native void nativeOnBannerFailed(String message);

    private native void nativeOnBannerClicked();

    private native void nativeOnBannerCollapsed();

    private native void nativeOnBannerExpanded();
}
