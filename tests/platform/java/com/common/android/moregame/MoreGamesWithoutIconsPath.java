package com.common.android.moregame;

import com.makeover.test.Recorder;
import java.util.HashMap;
import java.util.TreeMap;

/** Stops the registration at its fourth method: the page still opens, the pictures are all unknown. */
public class MoreGamesWithoutIconsPath extends MoreGamesJni {
    public void init() {
        Recorder.record("moregames.init()");
    }

    public void refreshIcons() {
        Recorder.record("moregames.refreshIcons()");
    }

    public void show(int type, HashMap<String, String> params) {
        Recorder.record("moregames.show(" + type + "," + new TreeMap<>(params) + ")");
    }
}
