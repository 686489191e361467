package com.makeover.test;

/** A static method for the string channel to find by name. */
public final class StaticEcho {
    private StaticEcho() {}

    public static String[] echo(String[] texts) {
        Recorder.record("StaticEcho.echo(" + String.join(",", texts) + ")");
        String[] answer = new String[texts.length + 1];
        answer[0] = "echo";
        System.arraycopy(texts, 0, answer, 1, texts.length);
        return answer;
    }

    public static String[] silent(String[] texts) {
        return null;
    }
}
