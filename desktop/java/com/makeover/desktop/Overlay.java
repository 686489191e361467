package com.makeover.desktop;

/**
 * Alerts, toasts, the rating prompt and the more-games page, shown by the game inside its own window. The game
 * tells us when one is closed again.
 */
public final class Overlay {
    public static final int ALERT = 1;
    public static final int TOAST = 2;
    public static final int RATING = 3;
    public static final int MORE_GAMES = 4;

    // What closing the more-games page does, once its service has said so.
    private static Runnable moreGamesClosed;

    private Overlay() {}

    public static void show(int kind, String text, String[] pictures) {
        Notices.post(() -> nativeShow(kind, text, pictures));
    }

    public static void onMoreGamesClosed(Runnable action) {
        moreGamesClosed = action;
    }

    /** Called by the game when the player closes an overlay. */
    public static void closed(int kind) {
        if (kind == MORE_GAMES && moreGamesClosed != null) moreGamesClosed.run();
    }

    private static native void nativeShow(int kind, String text, String[] pictures);
}
