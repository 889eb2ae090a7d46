package com.platform;

import com.brakmoor.desktop.OwnedPurchases;
import com.brakmoor.desktop.StandIn;
import com.talvik.brakmoor.Brakmoor;

/**
 * Desktop stand-in of the platform services. Every call is recorded and can be scripted (see
 * StandIn); the keys are "AndroidPlatform.<method>". Methods whose answer comes back later send
 * it through the native entry points below as StandIn.deliver says; the texts they send are
 * scripted under "<key>.<what>" (e.g. "AndroidPlatform.getAccessToken.token").
 */
public final class AndroidPlatform {
    private static final String C = "AndroidPlatform.";

    private AndroidPlatform() {}

    // ---- native entry points ----

    public static native void responseAccessToken(String token, int error);

    public static native void responseGetPontixFriends(String friends);

    public static native void responseGetPontixProfile(String profile);

    public static native void responseFriendPontixNative();

    public static native void responseGetFacebookFriends(String friends);

    public static native void responseGetFacebookFriendsComplete();

    public static native void responseGetFacebookFriendsFail();

    public static native void sendInviteSuccess();

    public static native void sendInviteFail();

    public static native void responseGetAccountName(String name);

    public static native void responseReferrerDownloadSource(String referrer);

    // ---- called by the native side ----

    public static void getAccessToken(int socialType) {
        String k = C + "getAccessToken";
        StandIn.record(k, socialType);
        StandIn.later(k, () -> responseAccessToken(StandIn.text(k + ".token", "desktop-access-token"),
                StandIn.number(k + ".error", 0)));
    }

    public static void sendSMS(String numberAndText) {
        StandIn.record(C + "sendSMS", numberAndText);
    }

    public static void call(String text) {
        StandIn.record(C + "call", text);
    }

    public static void makeToast(String text) {
        StandIn.record(C + "makeToast", text);
    }

    public static void openLink(String url) {
        StandIn.record(C + "openLink", url);
    }

    public static int getNetworkConnection() {
        StandIn.record(C + "getNetworkConnection");
        return StandIn.number(C + "getNetworkConnection", 1);
    }

    public static void showDirectBillingGui(String a, String b, String c, String d) {
        StandIn.record(C + "showDirectBillingGui", a, b, c, d);
    }

    public static void sendSmsPontix(int amount, String userId, String text) {
        StandIn.record(C + "sendSmsPontix", amount, userId, text);
    }

    public static void submitAppUserPontix(String a, String b, String c, String d) {
        StandIn.record(C + "submitAppUserPontix", a, b, c, d);
    }

    public static void sendPontixPm(int amount, String userId, int type, String text) {
        StandIn.record(C + "sendPontixPm", amount, userId, type, text);
    }

    public static void sendWalletPontixPm(int price, String userId, String product, String text) {
        StandIn.record(C + "sendWalletPontixPm", price, userId, product, text);
    }

    public static void getFriendByNative() {
        String k = C + "getFriendByNative";
        StandIn.record(k);
        StandIn.later(k, () -> responseGetPontixFriends(StandIn.text(k + ".friends", "[]")));
    }

    public static String getPontixToken() {
        StandIn.record(C + "getPontixToken");
        return StandIn.text(C + "getPontixToken", "");
    }

    public static void logoutPontix() {
        StandIn.record(C + "logoutPontix");
    }

    public static String getCarrier() {
        StandIn.record(C + "getCarrier");
        return StandIn.text(C + "getCarrier", "UNKNOW");
    }

    public static void getFacebookFriend() {
        String k = C + "getFacebookFriend";
        StandIn.record(k);
        StandIn.later(k, () -> {
            if (StandIn.flag(k + ".ok", true)) {
                responseGetFacebookFriends(StandIn.text(k + ".friends", "{\"data\":[]}"));
                responseGetFacebookFriendsComplete();
            } else {
                responseGetFacebookFriendsFail();
            }
        });
    }

    public static void sendInviteFacebookFriend(String message, String ids) {
        String k = C + "sendInviteFacebookFriend";
        StandIn.record(k, message, ids);
        StandIn.later(k, () -> {
            if (StandIn.flag(k + ".ok", true)) {
                sendInviteSuccess();
            } else {
                sendInviteFail();
            }
        });
    }

    public static String getSimOperator() {
        StandIn.record(C + "getSimOperator");
        return StandIn.text(C + "getSimOperator", "");
    }

    /** Starts the billing component: every purchase still owned is reported again. */
    public static void initIapHelper(String publicKey) {
        String k = C + "initIapHelper";
        StandIn.record(k, publicKey);
        for (String[] p : OwnedPurchases.owned()) {
            StandIn.later(k, () -> Brakmoor.onPurchaseSuccess(p[0], p[1]));
        }
    }

    /** A paid purchase is owned until it is consumed. */
    public static void purchaseAnItem(String productId) {
        String k = C + "purchaseAnItem";
        StandIn.record(k, productId);
        int order = OwnedPurchases.nextOrder();
        String data = StandIn.text(k + ".data", "{\"orderId\":\"GPA.desktop." + order + "\",\"productId\":\""
                + productId + "\",\"purchaseToken\":\"desktop-token-" + order + "\"}");
        String signature = StandIn.text(k + ".signature", "desktop-signature-" + order);
        OwnedPurchases.own(data, signature);
        StandIn.later(k, () -> Brakmoor.onPurchaseSuccess(data, signature));
    }

    /** Consumes the owned purchase whose data is the first text. */
    public static void consumePurchase(String a, String b) {
        StandIn.record(C + "consumePurchase", a, b);
        OwnedPurchases.consume(a);
    }

    public static void finishTransaction(String id) {
        StandIn.record(C + "finishTransaction", id);
    }
}
