package com.common.android.newsblast;

import com.makeover.test.Recorder;

public class NewsBlast {
    public void register() {
        nativeInit();
    }

    public void unregister() {
        nativeDestroy();
    }

    public void doNewsBlast_always() {
        Recorder.record("news.doNewsBlast_always()");
    }

    private native void nativeInit();

    private native void nativeDestroy();
}
