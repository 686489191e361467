package com.common.android.newsblast;

import com.makeover.desktop.NativeLog;

/** There is no news to show on the desktop. */
public class NewsBlast {
    public NewsBlast() {
        nativeInit();
    }

    public void doNewsBlast_always() {
        NativeLog.verbose("news blast: nothing to show");
    }

    public void destroy() {
        nativeDestroy();
    }

    private native void nativeInit();

    private native void nativeDestroy();
}
