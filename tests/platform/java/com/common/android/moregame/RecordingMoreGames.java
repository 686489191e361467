package com.common.android.moregame;

import com.makeover.test.Recorder;
import java.util.ArrayList;

/** Every method; the pictures are what the test sets ("icons" is a comma list in which "null" is a null entry). */
public class RecordingMoreGames extends MoreGamesWithoutIconsPath {
    public ArrayList<String> getIconsPath() {
        String icons = Recorder.text("moregames.icons", "");
        if (icons == null) return null;
        ArrayList<String> list = new ArrayList<>();
        if (icons.isEmpty()) return list;
        for (String icon : icons.split(",", -1)) list.add("null".equals(icon) ? null : icon);
        return list;
    }

    public String getButtonImagePath() {
        return Recorder.text("moregames.button", "");
    }

    public String getDefaultAppIconPath() {
        return Recorder.text("moregames.default", "");
    }

    public String getFirstAppIconPath() {
        return Recorder.text("moregames.first", "");
    }

    public String getSmallButtonImagePath() {
        return Recorder.text("moregames.small", "");
    }
}
