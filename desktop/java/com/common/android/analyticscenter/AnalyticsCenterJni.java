package com.common.android.analyticscenter;

import com.makeover.desktop.NativeLog;
import java.util.HashMap;

/** Analytics stay on the machine: each event is one line of the verbose log. */
public class AnalyticsCenterJni {
    private boolean debugMode;

    public AnalyticsCenterJni() {
        nativeInit();
    }

    public void sendEvent(String name, String value) {
        NativeLog.verbose("analytics: event " + name + " = " + value);
    }

    public void sendEvent(String name, HashMap<String, String> params) {
        NativeLog.verbose("analytics: event " + name + " " + params);
    }

    public void sendEvent(String category, String action, String label, long value) {
        NativeLog.verbose("analytics: event " + category + " / " + action + " / " + label + " = " + value);
    }

    public void sendScreenEvent(String name) {
        NativeLog.verbose("analytics: screen " + name);
    }

    public void endSession() {
        NativeLog.verbose("analytics: session ends");
    }

    public void setDebugMode(boolean debug) {
        debugMode = debug;
    }

    public boolean getDebugMode() {
        return debugMode;
    }

    private native void nativeInit();
}
