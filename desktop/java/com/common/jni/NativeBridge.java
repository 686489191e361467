package com.common.jni;

import com.makeover.desktop.NativeLog;

/** The string channel. Nothing on the desktop answers a request by name. */
public class NativeBridge {
    public NativeBridge() {
        nativeInit();
    }

    public String[] accpetData(String className, String methodName, String[] params) {
        NativeLog.verbose("string channel: nothing answers " + className + "." + methodName);
        return null;
    }

    public void send(int code, String[] texts) {
        callBack(code, texts);
    }

    public void destroy() {
        nativeDestroy();
    }

    private native void nativeInit();

    private native void nativeDestroy();

    private native void callBack(int code, String[] texts);
}
