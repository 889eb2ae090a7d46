package com.orvo.zorlap;

import com.brakmoor.desktop.StandIn;

/**
 * Desktop stand-in of the Java side's dialog helper: platform dialogs, toasts and links. Calls are
 * recorded under "UtilityHelper.<method>" (see StandIn). A dialog is given a callback id; the
 * answer goes back with that id through nativeOnFinishDialog, the way a pressed button would.
 */
public final class UtilityHelper {
    private static final String C = "UtilityHelper.";

    private UtilityHelper() {}

    // ---- native entry point ----

    /** The player pressed `button` (1 the first, 0 the second) of the dialog shown under `callbackId`. */
    public static native void nativeOnFinishDialog(long callbackId, int dialogId, int button);

    // ---- called by the native side ----

    public static void showOkDialog(String title, String text, String button, long callbackId) {
        StandIn.record(C + "showOkDialog", title, text, button, callbackId);
    }

    public static void showYesNoDialog(String title, String text, String yes, String no, long callbackId) {
        StandIn.record(C + "showYesNoDialog", title, text, yes, no, callbackId);
    }

    public static void showLongToast(String text) {
        StandIn.record(C + "showLongToast", text);
    }

    public static void showShortToast(String text) {
        StandIn.record(C + "showShortToast", text);
    }

    public static void openLink(String url) {
        StandIn.record(C + "openLink", url);
    }
}
