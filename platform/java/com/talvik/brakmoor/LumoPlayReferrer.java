package com.talvik.brakmoor;

import com.brakmoor.desktop.StandIn;

/** Desktop stand-in of the play portal's install referrer; key "LumoPlayReferrer.getFullReferrer". */
public final class LumoPlayReferrer {
    private LumoPlayReferrer() {}

    public static String getFullReferrer() {
        StandIn.record("LumoPlayReferrer.getFullReferrer");
        return StandIn.text("LumoPlayReferrer.getFullReferrer", "");
    }
}
