package com.common.android.moregame;

import com.makeover.desktop.DesktopFolders;
import com.makeover.desktop.DesktopPlatform;
import com.makeover.desktop.Lifecycle;
import com.makeover.desktop.Notices;
import com.makeover.desktop.Overlay;
import java.io.File;
import java.util.ArrayList;
import java.util.HashMap;

/**
 * The more-games service. Its pictures come with the pack, so they are "downloaded" as soon as they are asked for;
 * its page is shown by the game inside its window.
 */
public class MoreGamesJni {
    private static final String FOLDER = "moregames/";
    private static final String BUTTON = FOLDER + "button.png";
    private static final String SMALL_BUTTON = FOLDER + "button_small.png";
    private static final String ICONS = FOLDER + "icons/";

    public MoreGamesJni() {
        nativeInit();
        // On a phone leaving the page sends the game to the background and back, and the page reports itself as a
        // banner that closed: the game clears its more-games state on that notice alone. A class rather than a
        // lambda: the VM's first lambda costs a bootstrap that the launch would wait for.
        Overlay.onMoreGamesClosed(new Runnable() {
            @Override
            public void run() {
                Notices.post(Lifecycle::nativeEnterBackground);
                Notices.post(Lifecycle::nativeEnterForeground);
                Notices.post(() -> DesktopPlatform.banner().collapsed());
            }
        });
    }

    public void init() {
        Notices.post(this::nativeMoreGamesIconDownloaded);
    }

    public void refreshIcons() {
        Notices.post(this::nativeMoreGamesIconDownloaded);
    }

    public void show(int animationType, HashMap<String, String> params) {
        Overlay.show(Overlay.MORE_GAMES, "", getIconsPath().toArray(new String[0]));
    }

    /** The icons numbered from 1 without gaps. */
    public ArrayList<String> getIconsPath() {
        ArrayList<String> paths = new ArrayList<>();
        for (int number = 1; ; ++number) {
            String path = packFile(ICONS + number + ".png");
            if (path.isEmpty()) return paths;
            paths.add(path);
        }
    }

    public String getButtonImagePath() {
        return packFile(BUTTON);
    }

    public String getSmallButtonImagePath() {
        return packFile(SMALL_BUTTON);
    }

    public String getFirstAppIconPath() {
        return packFile(ICONS + "1.png");
    }

    public String getDefaultAppIconPath() {
        return getFirstAppIconPath();
    }

    // A picture the pack lacks is no picture: the button then stays hidden rather than showing nothing.
    private static String packFile(String name) {
        File file = new File(DesktopFolders.content(), name);
        return file.isFile() ? file.getAbsolutePath() : "";
    }

    private native void nativeInit();

    private native void nativeMoreGamesIconDownloaded();
}
