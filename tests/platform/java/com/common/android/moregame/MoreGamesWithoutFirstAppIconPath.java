package com.common.android.moregame;

import com.makeover.test.Recorder;
import java.util.ArrayList;
import java.util.Arrays;

/** Lacks the first-icon path, so the small-button path after it is never looked up. */
public class MoreGamesWithoutFirstAppIconPath extends MoreGamesWithoutIconsPath {
    public ArrayList<String> getIconsPath() {
        return new ArrayList<>(Arrays.asList("a.png"));
    }

    public String getButtonImagePath() {
        return "button.png";
    }

    public String getDefaultAppIconPath() {
        return "default.png";
    }

    public String getSmallButtonImagePath() {
        return "small.png";
    }
}
