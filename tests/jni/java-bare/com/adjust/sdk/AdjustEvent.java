package com.adjust.sdk;

/** A build of the attribution event without "isValid". */
public final class AdjustEvent {
    public AdjustEvent(String token) {}
}
