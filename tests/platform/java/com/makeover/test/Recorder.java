package com.makeover.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Every call the game makes into the test's Java part, and the answers the test wants it to get. */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new HashMap<>();

    private Recorder() {}

    public static void reset() {
        calls.clear();
        answers.clear();
    }

    public static void record(String call) {
        calls.add(call);
    }

    public static String[] take() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static void answer(String key, String value) {
        answers.put(key, value);
    }

    /** The answer set for `key`; "throw" makes the method throw, "null" makes it return null. */
    public static String text(String key, String fallback) {
        String value = answers.getOrDefault(key, fallback);
        if ("throw".equals(value)) throw new IllegalStateException(key + " was told to throw");
        return "null".equals(value) ? null : value;
    }

    public static int number(String key, int fallback) {
        return Integer.parseInt(text(key, Integer.toString(fallback)));
    }

    public static float decimal(String key, float fallback) {
        return Float.parseFloat(text(key, Float.toString(fallback)));
    }

    public static boolean flag(String key, boolean fallback) {
        return Boolean.parseBoolean(text(key, Boolean.toString(fallback)));
    }
}
