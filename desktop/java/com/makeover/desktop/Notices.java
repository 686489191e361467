package com.makeover.desktop;

import java.util.ArrayList;
import java.util.List;

/**
 * What the Java part has to tell the game waits here until the next frame. The game's loop empties the queue on
 * its own thread, so a notice never arrives inside the call that caused it, and never on another thread.
 */
public final class Notices {
    private static final List<Runnable> queued = new ArrayList<>();

    private Notices() {}

    public static synchronized void post(Runnable notice) {
        queued.add(notice);
    }

    /** Delivers what was queued before this frame; what those notices queue in turn waits for the next one. */
    public static void deliver() {
        List<Runnable> due;
        synchronized (Notices.class) {
            due = new ArrayList<>(queued);
            queued.clear();
        }
        for (Runnable notice : due) {
            try {
                notice.run();
            } catch (RuntimeException e) {
                NativeLog.error("a notice failed: " + e);
            }
        }
    }

    public static synchronized int pending() {
        return queued.size();
    }
}
