package com.makeover.desktop;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.List;

/** Where the pack lies and where saved photos go. */
public final class DesktopFolders {
    private DesktopFolders() {}

    public static File content() {
        return new File(System.getProperty("makeover.content", ""));
    }

    /** The player's data folder when one was given, otherwise the user's pictures folder; made when missing. */
    public static File pictures() {
        String data = System.getProperty("makeover.data", "");
        File folder = data.isEmpty() ? userPictures() : new File(data, "pictures");
        if (!folder.isDirectory() && !folder.mkdirs()) return null;
        return folder;
    }

    static File userPictures() {
        String home = System.getProperty("user.home", "");
        String configured = System.getenv("XDG_PICTURES_DIR");
        if (configured == null || configured.isEmpty()) configured = fromUserDirs(home);
        if (configured == null || configured.isEmpty()) return new File(home, "Pictures");
        return new File(configured.replace("$HOME", home));
    }

    // The desktop keeps its named folders in user-dirs.dirs, as lines like XDG_PICTURES_DIR="$HOME/Pictures".
    private static String fromUserDirs(String home) {
        String config = System.getenv("XDG_CONFIG_HOME");
        File dirs = new File(config == null || config.isEmpty() ? new File(home, ".config") : new File(config),
                "user-dirs.dirs");
        try {
            List<String> lines = Files.readAllLines(dirs.toPath(), StandardCharsets.UTF_8);
            for (String line : lines) {
                String trimmed = line.trim();
                if (!trimmed.startsWith("XDG_PICTURES_DIR=")) continue;
                String value = trimmed.substring("XDG_PICTURES_DIR=".length()).replace("\"", "");
                return value.startsWith("/") || value.startsWith("$HOME") ? value : home + "/" + value;
            }
        } catch (IOException e) {
            return null;
        }
        return null;
    }
}
