package com.makeover.desktop;

/** The game's own log, with the priorities a phone's log knows. */
public final class NativeLog {
    public static final int VERBOSE = 2;
    public static final int INFO = 4;
    public static final int ERROR = 6;
    private static final String TAG = "desktop";

    private NativeLog() {}

    public static native void write(int priority, String tag, String text);

    public static void verbose(String text) {
        write(VERBOSE, TAG, text);
    }

    public static void info(String text) {
        write(INFO, TAG, text);
    }

    public static void error(String text) {
        write(ERROR, TAG, text);
    }
}
