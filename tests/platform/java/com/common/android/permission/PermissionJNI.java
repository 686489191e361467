package com.common.android.permission;

import com.makeover.test.Recorder;

/** Records the requests; the test answers them, granted or refused, when it likes. */
public class PermissionJNI {
    public void register() {
        nativeInit();
    }

    public void requestRuntimePermissions(int requestCode, long permissions) {
        Recorder.record("permission.request(" + requestCode + "," + permissions + ")");
    }

    public void answer(int requestCode, boolean granted) {
        nativeNotifyGranted(requestCode, granted);
    }

    private native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
