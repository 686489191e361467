package com.common.android.moregame;

/** The natives of the more-games service; the test's subclasses bring the methods, or leave some out. */
public abstract class MoreGamesJni {
    public void register() {
        nativeInit();
    }

    public void downloaded() {
        nativeMoreGamesIconDownloaded();
    }

    private native void nativeInit();

    private native void nativeMoreGamesIconDownloaded();
}
