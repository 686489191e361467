package com.makeover.test;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.BannerAdsWithoutSetLayout;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.ads.jni.NativeBannerAdsWithoutSetAutoShow;
import com.common.android.ads.jni.RecordingBannerAds;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.moregame.MoreGamesWithoutFirstAppIconPath;
import com.common.android.moregame.MoreGamesWithoutIconsPath;
import com.common.android.moregame.RecordingMoreGames;
import com.common.android.newsblast.NewsBlast;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;
import com.common.jni.NativeBridge;

/** What a test asks of the Java side: register a service, send a notice, set an answer, read the calls. */
public final class Fixtures {
    private static BannerAdsJni banner;
    private static InterstitialAdsJni interstitial;
    private static NativeBannerAdsJni nativeBanner;
    private static SystemFunction system;
    private static NewsBlast news;
    private static PermissionJNI permission;
    private static MoreGamesJni moreGames;
    private static NativeBridge bridge;

    private Fixtures() {}

    public static void reset() {
        Recorder.reset();
    }

    public static void answer(String key, String value) {
        Recorder.answer(key, value);
    }

    public static String[] calls() {
        return Recorder.take();
    }

    public static void register(String which) {
        switch (which) {
            case "banner" -> (banner = new RecordingBannerAds()).register();
            case "banner-without-setLayout" -> (banner = new BannerAdsWithoutSetLayout()).register();
            case "interstitial" -> (interstitial = new InterstitialAdsJni()).register();
            case "native-without-setAutoShow" -> (nativeBanner = new NativeBannerAdsWithoutSetAutoShow()).register();
            case "analytics" -> new AnalyticsCenterJni().register();
            case "system" -> (system = new SystemFunction()).register();
            case "news" -> (news = new NewsBlast()).register();
            case "permission" -> (permission = new PermissionJNI()).register();
            case "moregames" -> (moreGames = new RecordingMoreGames()).register();
            case "moregames-without-iconsPath" -> (moreGames = new MoreGamesWithoutIconsPath()).register();
            case "moregames-without-firstAppIconPath" ->
                (moreGames = new MoreGamesWithoutFirstAppIconPath()).register();
            case "bridge" -> (bridge = new NativeBridge()).register();
            default -> throw new IllegalArgumentException("no such service: " + which);
        }
    }

    /** Sends one notice; `argument` is the failure message, or the request code and answer of a permission. */
    public static void fire(String notice, String argument) {
        switch (notice) {
            case "banner.loaded" -> banner.loaded();
            case "banner.failed" -> banner.failed(argument);
            case "banner.clicked" -> banner.clicked();
            case "banner.expanded" -> banner.expanded();
            case "banner.collapsed" -> banner.collapsed();
            case "interstitial.loaded" -> interstitial.loaded();
            case "interstitial.failed" -> interstitial.failed(argument);
            case "interstitial.clicked" -> interstitial.clicked();
            case "interstitial.expanded" -> interstitial.expanded();
            case "interstitial.collapsed" -> interstitial.collapsed();
            case "native.failed" -> nativeBanner.failed(argument);
            case "system.networkReady" -> system.networkReady();
            case "system.destroy" -> system.unregister();
            case "news.destroy" -> news.unregister();
            case "permission.answer" -> {
                String[] parts = argument.split(",");
                permission.answer(Integer.parseInt(parts[0]), Boolean.parseBoolean(parts[1]));
            }
            case "moregames.downloaded" -> moreGames.downloaded();
            case "bridge.send" -> bridge.send(7, argument == null ? new String[0] : argument.split(",", -1));
            case "bridge.sendNulls" -> bridge.send(7, new String[] {"a", null, "c"});
            case "bridge.destroy" -> bridge.unregister();
            default -> throw new IllegalArgumentException("no such notice: " + notice);
        }
    }
}
