package com.orvo.quenby;

import com.brakmoor.desktop.StandIn;

import java.util.ArrayList;
import java.util.List;

/**
 * Desktop stand-in of the Java side's local notifications. Calls are recorded under
 * "UtilityHelper.<method>" (see StandIn); the notifications added since the last cancel are kept,
 * and showNotify hands them to the "system" (the list returned by shown()).
 */
public final class UtilityHelper {
    private static final String C = "UtilityHelper.";
    private static final Object LOCK = new Object();
    private static final List<String> PENDING = new ArrayList<>();
    private static final List<String> SHOWN = new ArrayList<>();

    private UtilityHelper() {}

    public static void addNotify(String text, long when) {
        StandIn.record(C + "addNotify", text, when);
        synchronized (LOCK) {
            PENDING.add(when + " " + text);
        }
    }

    public static void showNotify() {
        StandIn.record(C + "showNotify");
        synchronized (LOCK) {
            SHOWN.clear();
            SHOWN.addAll(PENDING);
        }
    }

    public static void cancelAllNotification() {
        StandIn.record(C + "cancelAllNotification");
        synchronized (LOCK) {
            PENDING.clear();
            SHOWN.clear();
        }
    }

    /** The notifications the system holds, each "due-time text", in the order they were added. */
    public static String[] shown() {
        synchronized (LOCK) {
            return SHOWN.toArray(new String[0]);
        }
    }
}
