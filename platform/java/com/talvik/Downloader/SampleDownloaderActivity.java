package com.talvik.Downloader;

/**
 * Desktop stand-in of the expansion-file downloader activity: only its native callbacks. The
 * desktop keeps its expansion files beside the resources, so the check (Brakmoor.checkResource)
 * finds them present and lets the game load.
 */
public final class SampleDownloaderActivity {
    private SampleDownloaderActivity() {}

    public static native void startLoadGame();

    public static native void setPercent(int percent);

    public static native void setText(String text);

    public static native int needDownload();

    public static native int mainVer();

    public static native int patchVer();

    public static native long mainSize();

    public static native long patchSize();
}
