package com.common.android.permission;

import com.makeover.desktop.Notices;

/** A desktop asks nobody: every permission is granted, and the answer comes with the next frame. */
public class PermissionJNI {
    public PermissionJNI() {
        nativeInit();
    }

    public void requestRuntimePermissions(int requestCode, long permissions) {
        Notices.post(() -> nativeNotifyGranted(requestCode, true));
    }

    private native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
