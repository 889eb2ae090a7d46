package com.brakmoor.desktop;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * The store purchases the desktop store has taken payment for and not consumed yet, oldest
 * first, as a phone's store keeps them: each stays owned until it is consumed, and the billing
 * component reports every owned one again when it starts. Thread-safe.
 */
public final class OwnedPurchases {
    private static final Object LOCK = new Object();
    private static final Map<String, String> OWNED = new LinkedHashMap<>();
    private static int orders = 0;

    private OwnedPurchases() {}

    /** The next order number of this run (1, 2, ...). */
    public static int nextOrder() {
        synchronized (LOCK) {
            return ++orders;
        }
    }

    public static void own(String data, String signature) {
        synchronized (LOCK) {
            OWNED.put(data, signature);
        }
    }

    /** Consumes the owned purchase with this data; false when none is owned. */
    public static boolean consume(String data) {
        synchronized (LOCK) {
            return OWNED.remove(data) != null;
        }
    }

    /** Every owned purchase as {data, signature}, oldest first. */
    public static List<String[]> owned() {
        synchronized (LOCK) {
            List<String[]> out = new ArrayList<>();
            for (Map.Entry<String, String> e : OWNED.entrySet()) out.add(new String[] {e.getKey(), e.getValue()});
            return out;
        }
    }

    public static void clear() {
        synchronized (LOCK) {
            OWNED.clear();
            orders = 0;
        }
    }
}
