package com.common.android.ads.jni;

import com.makeover.test.Recorder;

public class RecordingBannerAds extends BannerAdsJni {
    public void show() {
        Recorder.record("banner.show()");
    }

    public void remove() {
        Recorder.record("banner.remove()");
    }

    public void setLayout(int layout) {
        Recorder.record("banner.setLayout(" + layout + ")");
    }

    public int getAdViewWidth() {
        return Recorder.number("banner.width", 0);
    }

    public int getAdViewHeight() {
        return Recorder.number("banner.height", 0);
    }
}
