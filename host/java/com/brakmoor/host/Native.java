package com.brakmoor.host;

/** The library's host entry points (Classes/AppDelegate/HostEntryPoints.cpp). */
final class Native {
    private Native() {}

    /** Launches the application on a window of that size in pixels. */
    static native void nativeStart(int width, int height, String resourceDir, String writableDir);

    /** One frame; false once the application has ended. */
    static native boolean nativeFrame(float dt);

    /** Window coordinates in pixels, origin top-left. */
    static native void nativeTouchBegin(int id, float x, float y);

    static native void nativeTouchMove(int id, float x, float y);

    static native void nativeTouchEnd(int id, float x, float y);

    static native void nativeTouchCancel(int id, float x, float y);

    static native void nativeBack();

    static native void nativeBackground();

    static native void nativeForeground();

    /** Window point of the centre of the visible node of that name, or null. */
    static native float[] nativeNodeCenter(String name);

    /**
     * Whether a tap at the centre of the visible node of that name reaches it now (no curtain or
     * blocker takes every touch, its popup has opened, a button is enabled); false when there is none.
     */
    static native boolean nativeNodeTouchable(String name);

    /** The phone's keyboard: the text goes to the edit box that has the focus; false when none has. */
    static native boolean nativeInsertText(String text);
    /** The keyboard's return key on the edit box that has the focus; false without one. */
    static native boolean nativeReturnKey();

    static native String nativeDumpScene();

    /**
     * Sends the game's log to the end of that file (a start line first), also to stderr when
     * echo is set; false when the file cannot be opened, and the log stays on stderr. Called
     * again, it puts the new file in place of the old one.
     */
    static native boolean nativeLogTo(String path, boolean echo);

    /** Overrides one deployment setting (before nativeStart). */
    static native void nativeSetting(String name, String value);

    /** One line: the current screen, progress, connections and log-in state. */
    static native String nativeStatus();

    /** The status line when it differs from the one this last returned, else null. */
    static native String nativeStatusChange();

    /** Accepts the message box that is showing; false when none is. */
    static native boolean nativeAccept();

    /**
     * A PNG of the running scene at the window's size; false when there is no scene or the file
     * cannot be written (the game log tells which). The only other call that paints is
     * nativeDrawFrame.
     */
    static native boolean nativeScreenshot(String path);

    /**
     * Paints the running scene into argb (width x height of the window, top row first,
     * 0xFFRRGGBB); false when the array is not of that size or there is no scene.
     */
    static native boolean nativeDrawFrame(int[] argb);

    /** Ends the application and tears it down, in the application's exit order. */
    static native void nativeExit();
}
