package com.common.jni;

import com.makeover.test.Recorder;

/** The string channel: records each request and answers with its parameters, or with null when told to. */
public class NativeBridge {
    public void register() {
        nativeInit();
    }

    public void unregister() {
        nativeDestroy();
    }

    public void send(int code, String[] texts) {
        callBack(code, texts);
    }

    public String[] accpetData(String className, String methodName, String[] params) {
        Recorder.record("bridge.accpetData(" + className + "," + methodName + "," + String.join(",", params) + ")");
        if (Recorder.flag("bridge.null", false)) return null;
        return params;
    }

    private native void nativeInit();

    private native void nativeDestroy();

    private native void callBack(int code, String[] texts);
}
