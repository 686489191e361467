package com.makeover.desktop;

import com.common.android.ads.jni.BannerAdsJni;
import com.common.android.ads.jni.InterstitialAdsJni;
import com.common.android.ads.jni.NativeBannerAdsJni;
import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.newsblast.NewsBlast;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;
import com.common.jni.NativeBridge;

/**
 * The Java part of the desktop game. The game starts it once its VM runs; every service registers with the game
 * the way it does on a phone, and from then on the game's loop calls pump() once a frame.
 */
public final class DesktopPlatform {
    private static BannerAdsJni banner;
    private static Object[] services;

    private DesktopPlatform() {}

    public static void start() {
        System.load(System.getProperty("makeover.library"));
        banner = new BannerAdsJni();
        services = new Object[] {
            banner,
            new InterstitialAdsJni(),
            new NativeBannerAdsJni(),
            new AnalyticsCenterJni(),
            new SystemFunction(),
            new NewsBlast(),
            new PermissionJNI(),
            new MoreGamesJni(),
            new NativeBridge(),
        };
        NativeLog.verbose("the desktop's Java part is up, " + services.length + " services");
    }

    public static void pump() {
        Notices.deliver();
    }

    public static BannerAdsJni banner() {
        return banner;
    }
}
