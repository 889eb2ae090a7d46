package com.orvo.social;

import com.brakmoor.desktop.StandIn;

/**
 * Desktop stand-in of the Facebook session. Calls are recorded under "FacebookMgr.<method>";
 * checkSessionValid and getAccessToken take their answers from the script.
 */
public final class FacebookMgr {
    private static final String C = "FacebookMgr.";

    private FacebookMgr() {}

    public static int checkSessionValid() {
        StandIn.record(C + "checkSessionValid");
        return StandIn.number(C + "checkSessionValid", 0);
    }

    public static String getAccessToken() {
        StandIn.record(C + "getAccessToken");
        return StandIn.text(C + "getAccessToken", "");
    }

    public static void login() {
        StandIn.record(C + "login");
    }

    public static void logOut() {
        StandIn.record(C + "logOut");
    }

    public static void inviteFriend() {
        StandIn.record(C + "inviteFriend");
    }

    public static void getFriend() {
        StandIn.record(C + "getFriend");
    }
}
