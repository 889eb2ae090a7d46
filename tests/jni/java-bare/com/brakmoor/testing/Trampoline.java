package com.brakmoor.testing;

/**
 * Runs a native task from inside this jar's class loader: while it runs, the native side's
 * class look-ups resolve against the bare Java side (no referrer class; activity and platform
 * without their methods), so every look-up really fails.
 */
public final class Trampoline {
    private Trampoline() {}

    public static native void run(long task);
}
