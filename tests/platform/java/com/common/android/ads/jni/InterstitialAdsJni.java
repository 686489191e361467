package com.common.android.ads.jni;

import com.makeover.test.Recorder;

/** A full-screen ad that answers as told and sends its notices when the test asks. */
public class InterstitialAdsJni {
    public void register() {
        nativeInit();
    }

    public boolean show() {
        Recorder.record("interstitial.show()");
        return Recorder.flag("interstitial.show", false);
    }

    public void loaded() {
        nativeOnInterstitialLoaded();
    }

    public void failed(String message) {
        nativeOnInterstitialFailed(message);
    }

    public void clicked() {
        nativeOnInterstitialClicked();
    }

    public void collapsed() {
        nativeOnInterstitialCollapsed();
    }

    public void expanded() {
        nativeOnInterstitialExpanded();
    }

    private native void nativeInit();

    private native void nativeOnInterstitialLoaded();

    private native void nativeOnInterstitialFailed(String message);

    private native void nativeOnInterstitialClicked();

    private native void nativeOnInterstitialCollapsed();

    private native void nativeOnInterstitialExpanded();
}
