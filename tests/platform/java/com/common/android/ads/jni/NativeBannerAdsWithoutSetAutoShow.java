package com.common.android.ads.jni;

import com.makeover.test.Recorder;

/** Has only the first method of the native banner; show and the rest come after the missing one. */
public class NativeBannerAdsWithoutSetAutoShow extends NativeBannerAdsJni {
    public void preload() {
        Recorder.record("native.preload()");
    }

    public void show() {
        Recorder.record("native.show()");
    }
}
