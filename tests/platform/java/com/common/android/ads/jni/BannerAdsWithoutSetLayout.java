package com.common.android.ads.jni;

import com.makeover.test.Recorder;

/** A banner class that lacks its third method and everything after it. */
public class BannerAdsWithoutSetLayout extends BannerAdsJni {
    public void show() {
        Recorder.record("banner.show()");
    }

    public void remove() {
        Recorder.record("banner.remove()");
    }

    public int getAdViewWidth() {
        Recorder.record("banner.getAdViewWidth()");
        return 1;
    }
}
