package com.common.android.system;

import com.makeover.test.Recorder;

/** Records what the game asks and answers as the test says; any answer can be told to throw. */
public class SystemFunction {
    public void register() {
        nativeInit();
    }

    public void unregister() {
        nativeDestroy();
    }

    public void networkReady() {
        nativeNotifyNetworkIsReady();
    }

    public void popAlertDialog(String text) {
        Recorder.record("system.popAlertDialog(" + text + ")");
    }

    public void makeToast(String text) {
        Recorder.record("system.makeToast(" + text + ")");
    }

    public void refreshDCIM(String path) {
        Recorder.record("system.refreshDCIM(" + path + ")");
    }

    public int listAssetFiles(String folder) {
        Recorder.record("system.listAssetFiles(" + folder + ")");
        return Recorder.number("system.listAssetFiles", 0);
    }

    public String getSdCardPath() {
        return Recorder.text("system.getSdCardPath", "");
    }

    public boolean checkNetworkAvailable() {
        return Recorder.flag("system.checkNetworkAvailable", false);
    }

    public boolean isTablet() {
        return Recorder.flag("system.isTablet", false);
    }

    public float densityScale() {
        return Recorder.decimal("system.densityScale", 1.0f);
    }

    public void rateUs() {
        Recorder.record("system.rateUs()");
    }

    public void sendMailByIntent(String subject, String body) {
        Recorder.record("system.sendMailByIntent(" + subject + "," + body + ")");
    }

    public void sendEmailAndFilePic(String subject, String body, String picture) {
        Recorder.record("system.sendEmailAndFilePic(" + subject + "," + body + "," + picture + ")");
    }

    public void endSession() {
        Recorder.record("system.endSession()");
    }

    public boolean isRate() {
        return Recorder.flag("system.isRate", false);
    }

    public boolean isNetworkIsReady() {
        return Recorder.flag("system.isNetworkIsReady", false);
    }

    public void showNetworkAlertDialog() {
        Recorder.record("system.showNetworkAlertDialog()");
    }

    private native void nativeInit();

    private native void nativeDestroy();

    private native void nativeNotifyNetworkIsReady();
}
