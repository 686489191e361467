package com.common.android.system;

import com.makeover.desktop.DesktopFolders;
import com.makeover.desktop.NativeLog;
import com.makeover.desktop.Overlay;
import java.io.File;

/** The system services, as a desktop offers them. */
public class SystemFunction {
    private static final float DENSITY = 1.0f;
    private static final String NO_NETWORK = "The network is not available.";

    public SystemFunction() {
        nativeInit();
    }

    public void popAlertDialog(String text) {
        Overlay.show(Overlay.ALERT, text, new String[0]);
    }

    public void makeToast(String text) {
        Overlay.show(Overlay.TOAST, text, new String[0]);
    }

    public void refreshDCIM(String path) {
        NativeLog.verbose("album: " + path);
    }

    /** The regular files directly in that folder of the pack; folders inside it do not count. */
    public int listAssetFiles(String folder) {
        File[] files = new File(DesktopFolders.content(), folder).listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    public String getSdCardPath() {
        File pictures = DesktopFolders.pictures();
        return pictures == null ? "" : pictures.getAbsolutePath();
    }

    // A game that waits for the network would never leave its splash screen, and nothing here needs one.
    public boolean checkNetworkAvailable() {
        return true;
    }

    public boolean isNetworkIsReady() {
        return true;
    }

    public boolean isTablet() {
        return false;
    }

    public float densityScale() {
        return DENSITY;
    }

    public void rateUs() {
        Overlay.show(Overlay.RATING, "", new String[0]);
    }

    public void sendMailByIntent(String subject, String body) {
        NativeLog.info("e-mail is not sent from the desktop: " + subject);
    }

    public void sendEmailAndFilePic(String subject, String body, String picturePath) {
        NativeLog.info("e-mail is not sent from the desktop: " + subject + " with " + picturePath);
    }

    public void endSession() {}

    public boolean isRate() {
        return false;
    }

    public void showNetworkAlertDialog() {
        Overlay.show(Overlay.ALERT, NO_NETWORK, new String[0]);
    }

    public void destroy() {
        nativeDestroy();
    }

    private native void nativeInit();

    private native void nativeDestroy();

    private native void nativeNotifyNetworkIsReady();
}
