package com.common.android.analyticscenter;

import com.makeover.test.Recorder;
import java.util.HashMap;
import java.util.TreeMap;

public class AnalyticsCenterJni {
    public void register() {
        nativeInit();
    }

    public void sendEvent(String name, String value) {
        Recorder.record("analytics.sendEvent(" + name + "," + value + ")");
    }

    public void sendEvent(String name, HashMap<String, String> params) {
        Recorder.record("analytics.sendEvent(" + name + "," + new TreeMap<>(params) + ")");
    }

    public void sendEvent(String a, String b, String c, long n) {
        Recorder.record("analytics.sendEvent(" + a + "," + b + "," + c + "," + n + ")");
    }

    public void sendScreenEvent(String name) {
        Recorder.record("analytics.sendScreenEvent(" + name + ")");
    }

    public void setDebugMode(boolean debug) {
        Recorder.record("analytics.setDebugMode(" + debug + ")");
    }

    public void endSession() {
        Recorder.record("analytics.endSession()");
    }

    public boolean getDebugMode() {
        return Recorder.flag("analytics.debug", false);
    }

    private native void nativeInit();
}
