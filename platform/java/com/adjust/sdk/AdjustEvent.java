package com.adjust.sdk;

import com.brakmoor.desktop.StandIn;

/** Desktop stand-in of an attribution event: valid when its token is not empty. */
public final class AdjustEvent {
    private final String token;

    public AdjustEvent(String token) {
        this.token = token;
    }

    public boolean isValid() {
        StandIn.record("AdjustEvent.isValid", token);
        return token != null && !token.isEmpty();
    }
}
