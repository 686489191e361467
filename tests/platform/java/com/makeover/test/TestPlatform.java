package com.makeover.test;

/** Loads the game's library into the test's VM; the tests register the services they need themselves. */
public final class TestPlatform {
    private TestPlatform() {}

    public static void start() {
        System.load(System.getProperty("makeover.library"));
    }

    public static void pump() {}
}
