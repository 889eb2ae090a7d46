package com.orvo.social;

import com.brakmoor.desktop.StandIn;

/** Desktop stand-in of the SMS sender; calls are recorded under "SmsMgr.<method>". */
public final class SmsMgr {
    private static final String C = "SmsMgr.";

    private SmsMgr() {}

    public static void sendSms(String number, String text) {
        StandIn.record(C + "sendSms", number, text);
    }

    public static void callHttpRequest(String url) {
        StandIn.record(C + "callHttpRequest", url);
    }
}
