package com.talvik.brakmoor;

import com.brakmoor.desktop.DeviceFacts;
import com.brakmoor.desktop.StandIn;
import com.talvik.Downloader.SampleDownloaderActivity;

/**
 * Desktop stand-in of the main activity: the static methods the native side calls, with desktop
 * answers. Every call is recorded and can be scripted (see StandIn); the keys are
 * "Brakmoor.<method>".
 */
public final class Brakmoor {
    private static final String C = "Brakmoor.";
    /** The result of the photo share: 0 until a share was asked, then what the share gave. */
    private static volatile int sharedResult = 0;
    /** What the desktop does where the phone restarts the activity: the host restarts the library. */
    private static volatile Runnable resetListener = null;

    private Brakmoor() {}

    // ---- native entry points ----

    public static native void onPurchaseSuccess(String purchaseData, String signature);

    public static native int getSourceNative();

    public static native int addResourceFile(String path);

    public static native boolean isHighRes();

    public static native boolean needLog();

    public static native void loadConfig();

    // ---- called by the native side ----

    public static void doReset() {
        StandIn.record(C + "doReset");
        Runnable listener = resetListener;
        if (listener != null) listener.run();
    }

    /** Called on doReset() after it is recorded; null for none (tests only read the record). */
    public static void setResetListener(Runnable listener) {
        resetListener = listener;
    }

    public static void openURL(String url) {
        StandIn.record(C + "openURL", url);
    }

    public static void openFB(String page, String id) {
        StandIn.record(C + "openFB", page, id);
    }

    public static String getOSVersion() {
        StandIn.record(C + "getOSVersion");
        return StandIn.text(C + "getOSVersion", DeviceFacts.osVersion());
    }

    public static String getDeviceModel() {
        StandIn.record(C + "getDeviceModel");
        return StandIn.text(C + "getDeviceModel", DeviceFacts.deviceModel());
    }

    public static int getSharedResult() {
        StandIn.record(C + "getSharedResult");
        return StandIn.number(C + "getSharedResult", sharedResult);
    }

    public static String getInstallSource() {
        StandIn.record(C + "getInstallSource");
        return StandIn.text(C + "getInstallSource", "desktop");
    }

    public static String getIMEI() {
        StandIn.record(C + "getIMEI");
        return StandIn.text(C + "getIMEI", DeviceFacts.deviceId());
    }

    public static String getAvailableMemory() {
        StandIn.record(C + "getAvailableMemory");
        return StandIn.text(C + "getAvailableMemory", DeviceFacts.availableMemory());
    }

    public static String getTotalMemory() {
        StandIn.record(C + "getTotalMemory");
        return StandIn.text(C + "getTotalMemory", DeviceFacts.totalMemory());
    }

    public static String getGPUInfo() {
        StandIn.record(C + "getGPUInfo");
        return StandIn.text(C + "getGPUInfo", "software renderer");
    }

    public static String getCpuInfo() {
        StandIn.record(C + "getCpuInfo");
        return StandIn.text(C + "getCpuInfo", DeviceFacts.cpuInfo());
    }

    public static String getOpenGLInfo() {
        StandIn.record(C + "getOpenGLInfo");
        return StandIn.text(C + "getOpenGLInfo", "OpenGL ES 2.0 (desktop host)");
    }

    public static String getMACAddress() {
        StandIn.record(C + "getMACAddress");
        return StandIn.text(C + "getMACAddress", "02:00:00:00:00:00");
    }

    public static boolean sharePhotoAble() {
        StandIn.record(C + "sharePhotoAble");
        // No Facebook application on a desktop.
        return StandIn.flag(C + "sharePhotoAble", false);
    }

    public static void sendGoogleEvent(String category, String action, String label, int value) {
        StandIn.record(C + "sendGoogleEvent", category, action, label, value);
    }

    public static void sendAppsflyerEvent(String event, String value) {
        StandIn.record(C + "sendAppsflyerEvent", event, value);
    }

    /** The expansion-file check: the desktop has its files, so the game may load at once. */
    public static void checkResource() {
        String k = C + "checkResource";
        StandIn.record(k);
        StandIn.later(k, () -> {
            String text = StandIn.text(k + ".text", "");
            if (!text.isEmpty()) SampleDownloaderActivity.setText(text);
            SampleDownloaderActivity.startLoadGame();
        });
    }

    public static void checkDownloadResourceNative() {
        StandIn.record(C + "checkDownloadResourceNative");
    }

    public static String getExternalStorageDirectory() {
        StandIn.record(C + "getExternalStorageDirectory");
        return StandIn.text(C + "getExternalStorageDirectory", DeviceFacts.storage());
    }

    public static String getExternalStorageDirectory2() {
        StandIn.record(C + "getExternalStorageDirectory2");
        return StandIn.text(C + "getExternalStorageDirectory2", DeviceFacts.storage2());
    }

    public static void createResFolder() {
        StandIn.record(C + "createResFolder");
        DeviceFacts.makeFolder(DeviceFacts.storage());
    }

    public static void createResFolder2() {
        StandIn.record(C + "createResFolder2");
        DeviceFacts.makeFolder(DeviceFacts.storage2());
    }

    public static void turnOnPmDev() {
        StandIn.record(C + "turnOnPmDev");
    }

    public static void sendORVOTrackerLogin(String a, String b, String c, String d) {
        StandIn.record(C + "sendORVOTrackerLogin", a, b, c, d);
    }

    public static void initOrvoTracker(String country) {
        StandIn.record(C + "initOrvoTracker", country);
    }

    public static String getPackName() {
        StandIn.record(C + "getPackName");
        return StandIn.text(C + "getPackName", "com.talvik.brakmoor");
    }

    public static void shareFBPhoto(String a, String b, String c, String d, String e) {
        StandIn.record(C + "shareFBPhoto", a, b, c, d, e);
        // The desktop "shares" at once; scripts can answer getSharedResult otherwise.
        sharedResult = 1;
    }

    public static void startApplication(String target) {
        StandIn.record(C + "startApplication", target);
    }

    /** Back to the state of a fresh process (tests). */
    public static void resetState() {
        sharedResult = 0;
    }
}
