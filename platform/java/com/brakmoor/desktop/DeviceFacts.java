package com.brakmoor.desktop;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.UUID;

/** Device facts and folders of the desktop machine, in the shape a phone would give them. */
public final class DeviceFacts {
    private static Path storage;
    private static Path storage2;

    private DeviceFacts() {}

    public static String osVersion() {
        return System.getProperty("os.name", "Linux") + " " + System.getProperty("os.version", "");
    }

    public static String deviceModel() {
        return "Desktop " + System.getProperty("os.arch", "");
    }

    /** A stable id for this machine and user (no hardware id is read). */
    public static String deviceId() {
        String seed = hostName() + "/" + System.getProperty("user.name", "");
        return UUID.nameUUIDFromBytes(seed.getBytes(StandardCharsets.UTF_8)).toString();
    }

    public static String availableMemory() {
        Runtime rt = Runtime.getRuntime();
        return Long.toString((rt.maxMemory() - rt.totalMemory() + rt.freeMemory()) / (1024 * 1024));
    }

    public static String totalMemory() {
        return Long.toString(Runtime.getRuntime().maxMemory() / (1024 * 1024));
    }

    public static String cpuInfo() {
        return System.getProperty("os.arch", "") + " x" + Runtime.getRuntime().availableProcessors();
    }

    /** The external storage folder: "brakmoor.storage" when set, else a folder of its own. */
    public static synchronized String storage() {
        if (storage == null) storage = folder("brakmoor.storage", "brakmoor-storage-");
        return withSlash(storage);
    }

    /** The second storage folder: "brakmoor.storage2" when set, else a folder of its own. */
    public static synchronized String storage2() {
        if (storage2 == null) storage2 = folder("brakmoor.storage2", "brakmoor-storage2-");
        return withSlash(storage2);
    }

    public static void makeFolder(String path) {
        try {
            Files.createDirectories(Paths.get(path));
        } catch (IOException e) {
            System.err.println("[java] cannot create " + path + ": " + e.getMessage());
        }
    }

    private static Path folder(String property, String prefix) {
        String set = System.getProperty(property);
        if (set != null && !set.isEmpty()) return Paths.get(set);
        try {
            Path p = Files.createTempDirectory(prefix);
            p.toFile().deleteOnExit();
            return p;
        } catch (IOException e) {
            return Paths.get(System.getProperty("java.io.tmpdir"), prefix + "fallback");
        }
    }

    private static String withSlash(Path p) {
        String s = p.toAbsolutePath().toString();
        return s.endsWith("/") ? s : s + "/";
    }

    private static String hostName() {
        try {
            return new String(Files.readAllBytes(Paths.get("/etc/hostname")), StandardCharsets.UTF_8)
                    .trim();
        } catch (IOException e) {
            return "desktop";
        }
    }
}
