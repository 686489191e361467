package com.makeover.desktop;

/** The game going to the background and coming back, as it does on a phone when another page covers it. */
public final class Lifecycle {
    private Lifecycle() {}

    public static native void nativeEnterBackground();

    public static native void nativeEnterForeground();
}
