package com.orvo.social;

import com.brakmoor.desktop.StandIn;

/**
 * Desktop stand-in of the portal's session-key request. The call is recorded under
 * "SocialManager.getLumoMeSessionKey" with the user name and the callback number (the password
 * only as its length); the answer comes back through nativeLumoSessionRequestComplete with the
 * scripted "SocialManager.getLumoMeSessionKey.text" and ".code".
 */
public final class SocialManager {
    private static final String C = "SocialManager.";

    private SocialManager() {}

    public static native void nativeLumoSessionRequestComplete(long callback, String text, int code);

    public static void getLumoMeSessionKey(String user, String password, long callback) {
        String k = C + "getLumoMeSessionKey";
        StandIn.record(k, user, password == null ? 0 : password.length(), callback);
        StandIn.later(k, () -> nativeLumoSessionRequestComplete(callback, StandIn.text(k + ".text", "desktop-session"),
                StandIn.number(k + ".code", 0)));
    }
}
