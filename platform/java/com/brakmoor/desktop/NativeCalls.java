package com.brakmoor.desktop;

import com.orvo.social.FacebookConnector;
import com.orvo.social.SocialManager;
import com.platform.AndroidPlatform;
import com.talvik.Downloader.SampleDownloaderActivity;
import com.talvik.brakmoor.Brakmoor;

/**
 * Calls the native entry points by name, as the Java side would, either on the caller's thread
 * or from a Java thread of its own (the way store and social answers arrive on a phone).
 * Names are "Class.method" with the short class name, e.g. "AndroidPlatform.sendInviteSuccess".
 */
public final class NativeCalls {
    private NativeCalls() {}

    public static void call(String name, String... args) {
        switch (name) {
            case "AndroidPlatform.responseAccessToken":
                AndroidPlatform.responseAccessToken(arg(args, 0), Integer.parseInt(arg(args, 1, "0")));
                break;
            case "AndroidPlatform.responseGetPontixFriends":
                AndroidPlatform.responseGetPontixFriends(arg(args, 0));
                break;
            case "AndroidPlatform.responseGetPontixProfile":
                AndroidPlatform.responseGetPontixProfile(arg(args, 0));
                break;
            case "AndroidPlatform.responseFriendPontixNative":
                AndroidPlatform.responseFriendPontixNative();
                break;
            case "AndroidPlatform.responseGetFacebookFriends":
                AndroidPlatform.responseGetFacebookFriends(arg(args, 0));
                break;
            case "AndroidPlatform.responseGetFacebookFriendsComplete":
                AndroidPlatform.responseGetFacebookFriendsComplete();
                break;
            case "AndroidPlatform.responseGetFacebookFriendsFail":
                AndroidPlatform.responseGetFacebookFriendsFail();
                break;
            case "AndroidPlatform.sendInviteSuccess":
                AndroidPlatform.sendInviteSuccess();
                break;
            case "AndroidPlatform.sendInviteFail":
                AndroidPlatform.sendInviteFail();
                break;
            case "AndroidPlatform.responseGetAccountName":
                AndroidPlatform.responseGetAccountName(arg(args, 0));
                break;
            case "AndroidPlatform.responseReferrerDownloadSource":
                AndroidPlatform.responseReferrerDownloadSource(arg(args, 0));
                break;
            case "UtilityHelper.nativeOnFinishDialog":
                com.orvo.zorlap.UtilityHelper.nativeOnFinishDialog(Long.parseLong(arg(args, 0, "0")),
                        Integer.parseInt(arg(args, 1, "0")), Integer.parseInt(arg(args, 2, "0")));
                break;
            case "SocialManager.nativeLumoSessionRequestComplete":
                SocialManager.nativeLumoSessionRequestComplete(Long.parseLong(arg(args, 0, "0")), arg(args, 1),
                        Integer.parseInt(arg(args, 2, "0")));
                break;
            case "FacebookConnector.nativeLoadDataUserDone":
                FacebookConnector.nativeLoadDataUserDone(arg(args, 0), arg(args, 1), arg(args, 2));
                break;
            case "FacebookConnector.nativeLoadDataFriendDone":
                // The three lists one after another, each as a count and then its texts.
                int[] at = {0};
                FacebookConnector.nativeLoadDataFriendDone(list(args, at), list(args, at), list(args, at));
                break;
            case "Brakmoor.onPurchaseSuccess":
                Brakmoor.onPurchaseSuccess(arg(args, 0), arg(args, 1));
                break;
            case "SampleDownloaderActivity.startLoadGame":
                SampleDownloaderActivity.startLoadGame();
                break;
            case "SampleDownloaderActivity.setPercent":
                SampleDownloaderActivity.setPercent(Integer.parseInt(arg(args, 0, "0")));
                break;
            case "SampleDownloaderActivity.setText":
                SampleDownloaderActivity.setText(arg(args, 0));
                break;
            default:
                throw new IllegalArgumentException("no native entry point " + name);
        }
    }

    /** Calls from a new Java thread and waits for it; returns that thread's name. */
    public static String callOnThread(String name, String... args) throws Throwable {
        Throwable[] failure = new Throwable[1];
        Thread t = new Thread(() -> {
            try {
                call(name, args);
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, "java-side " + name);
        t.start();
        t.join();
        if (failure[0] != null) throw failure[0];
        return t.getName();
    }

    private static String[] list(String[] args, int[] at) {
        int n = Integer.parseInt(arg(args, at[0]++, "0"));
        String[] out = new String[n];
        for (int i = 0; i < n; i++) out[i] = arg(args, at[0]++);
        return out;
    }

    private static String arg(String[] args, int i) {
        return arg(args, i, "");
    }

    private static String arg(String[] args, int i, String fallback) {
        return args != null && i < args.length && args[i] != null ? args[i] : fallback;
    }
}
