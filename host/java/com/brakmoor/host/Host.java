package com.brakmoor.host;

import com.brakmoor.desktop.StandIn;
import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.management.ManagementFactory;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayDeque;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * The desktop host: plays the Android activity. It loads libbrakmoor.so, starts it with a window
 * size and the resource and writable folders, drives one frame every 1/60 s and forwards
 * touches, the back key and the trips to the background. Its console takes commands typed on
 * standard input or read from a script file (see HELP).
 */
public final class Host {
    static final float DT = 1.0f / 60;
    static final String HELP = String.join("\n",
            "commands:",
            "  tap <node name>      tap the centre of the visible node of that name",
            "  tap <x> <y>          tap a window point (pixels, origin top-left)",
            "  back                 press the back key",
            "  background           send the application to the background",
            "  foreground           bring it back",
            "  dump                 print the scene dump",
            "  accept               accept the message box that is showing",
            "  status               print the start-up status line",
            "  heap                 bytes the frame thread allocated since the last heap",
            "  wait <frames>        let that many frames pass (scripts; \"wait 2s\" for seconds)",
            "  until <seconds> <text>  let frames pass until the status line holds the text",
            "  quit                 end the application and leave",
            "  help                 this text");

    private final LinkedBlockingQueue<String> typed = new LinkedBlockingQueue<>();
    private final ArrayDeque<String> script = new ArrayDeque<>();
    private volatile boolean stdinClosed = false;
    private boolean fast;
    private int waitFrames = 0;
    private String untilText = null;
    private int untilFrames = 0;
    private String status = "";
    private boolean running = true;
    private int exitCode = 0;
    private long frames = 0;
    private long heapMarkBytes = -1;
    private long heapMarkFrame = 0;
    // What every start of the application takes: the first one and each restart.
    private int width = 1136;
    private int height = 640;
    private String resourceDir;
    private String writableDir;
    private final List<String[]> settings = new java.util.ArrayList<>();
    // Set by the Java side's doReset() (from inside a native call); acted on once that returns.
    private volatile boolean restartRequested = false;

    public static void main(String[] args) throws Exception {
        System.exit(new Host().run(args));
    }

    int run(String[] args) throws Exception {
        String lib = null;
        String resources = "resources";
        String writable = null;
        String scriptFile = null;
        boolean console = true;
        for (int i = 0; i < args.length; i++) {
            switch (args[i]) {
                case "--lib": lib = args[++i]; break;
                case "--resources": resources = args[++i]; break;
                case "--writable": writable = args[++i]; break;
                case "--script": scriptFile = args[++i]; break;
                case "--size": {
                    String[] wh = args[++i].toLowerCase().split("x");
                    width = Integer.parseInt(wh[0]);
                    height = Integer.parseInt(wh[1]);
                    break;
                }
                case "--setting": {
                    String[] kv = args[++i].split("=", 2);
                    settings.add(new String[] {kv[0], kv.length > 1 ? kv[1] : ""});
                    break;
                }
                case "--fast": fast = true; break;
                case "--no-console": console = false; break;
                default:
                    System.err.println("usage: Host [--lib libbrakmoor.so] [--resources dir] "
                            + "[--writable dir] [--size WxH] [--setting name=value]... [--script file] [--fast] "
                            + "[--no-console]");
                    System.err.println(HELP);
                    return 2;
            }
        }
        if (lib == null) lib = defaultLibrary();
        if (writable == null) writable = Files.createTempDirectory("brakmoor-writable-").toString();
        if (scriptFile != null) {
            List<String> lines = Files.readAllLines(Paths.get(scriptFile), StandardCharsets.UTF_8);
            script.addAll(lines);
        }

        StandIn.setEcho(true);
        // Like a phone, the Java side answers from threads of its own.
        for (String key : new String[] {"Brakmoor.checkResource", "AndroidPlatform.getAccessToken",
                "AndroidPlatform.getFriendByNative", "AndroidPlatform.getFacebookFriend",
                "AndroidPlatform.sendInviteFacebookFriend", "AndroidPlatform.purchaseAnItem"}) {
            StandIn.deliver(key, "thread");
        }

        System.load(new File(lib).getAbsolutePath());
        resourceDir = new File(resources).getAbsolutePath();
        writableDir = writable;
        System.out.println("[host] start " + width + "x" + height + " resources " + resourceDir
                + " writable " + writable);
        // The phone's activity restarts the application when it asks; here the host does.
        com.talvik.brakmoor.Brakmoor.setResetListener(() -> restartRequested = true);
        startApplication();
        if (console && scriptFile == null) startConsole();

        long frameNanos = (long) (1e9 / 60);
        long next = System.nanoTime();
        while (running) {
            if (restartRequested) restartApplication();
            if (untilText != null) {
                if (status.contains(untilText)) {
                    System.out.println("[host] reached \"" + untilText + "\"");
                    untilText = null;
                } else if (--untilFrames <= 0) {
                    System.out.println("[host] not reached \"" + untilText + "\"");
                    exitCode = 1;
                    untilText = null;
                }
            } else if (waitFrames > 0) {
                waitFrames--;
            } else {
                String command = nextCommand(console);
                if (command != null) execute(command.trim());
                if (!running) break;
            }
            if (!Native.nativeFrame(DT)) {
                System.out.println("[host] the application ended");
                break;
            }
            frames++;
            // Only a changed line crosses over: an idle frame allocates nothing on this side.
            String now = Native.nativeStatusChange();
            if (now != null) {
                status = now;
                System.out.println("[host] " + now);
            }
            if (!fast) {
                next += frameNanos;
                long sleep = next - System.nanoTime();
                if (sleep > 0) {
                    TimeUnit.NANOSECONDS.sleep(sleep);
                } else {
                    next = System.nanoTime();
                }
            }
        }
        Native.nativeExit();
        System.out.println("[host] exit after " + frames + " frames");
        return exitCode;
    }

    /** Everything a start of the application takes, in its order: the settings, then the start. */
    private void startApplication() {
        for (String[] kv : settings) {
            Native.nativeSetting(kv[0], kv[1]);
            System.out.println("[host] setting " + kv[0]);
        }
        Native.nativeStart(width, height, resourceDir, writableDir);
    }

    /** What the activity does on doReset(): the application ends and starts again, as a new process would. */
    private void restartApplication() {
        restartRequested = false;
        System.out.println("[host] restart: the application asked for it");
        Native.nativeExit();
        status = ""; // the new start's lines, not the old one, answer "until"
        startApplication();
    }

    private String nextCommand(boolean console) {
        if (!script.isEmpty()) return script.poll();
        String c = typed.poll();
        if (c != null) return c;
        // A script that ends without "quit" goes on with the console, if there is one.
        if (!console || stdinClosed) {
            running = false;
            return null;
        }
        return null;
    }

    private void startConsole() {
        System.out.println(HELP);
        Thread reader = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(
                    new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                String line;
                while ((line = in.readLine()) != null) typed.add(line);
            } catch (IOException e) {
                // Same as the end of the input.
            }
            stdinClosed = true;
        }, "console");
        reader.setDaemon(true);
        reader.start();
    }

    void execute(String line) {
        if (line.isEmpty() || line.startsWith("#")) return;
        String[] w = line.split("\\s+", 2);
        String rest = w.length > 1 ? w[1].trim() : "";
        System.out.println("[host] > " + line);
        switch (w[0]) {
            case "tap":
                tap(rest);
                break;
            case "back":
                Native.nativeBack();
                break;
            case "background":
                Native.nativeBackground();
                break;
            case "foreground":
                Native.nativeForeground();
                break;
            case "until": {
                String[] st = rest.split("\\s+", 2);
                untilFrames = Math.round(Float.parseFloat(st[0]) * 60);
                untilText = st.length > 1 ? st[1] : "";
                break;
            }
            case "accept":
                if (!Native.nativeAccept()) System.out.println("[host] no message box is showing");
                break;
            case "status":
                System.out.println("[host] " + Native.nativeStatus());
                break;
            case "heap":
                heap();
                break;
            case "dump":
                System.out.println(Native.nativeDumpScene());
                break;
            case "wait":
                waitFrames = rest.endsWith("s")
                        ? Math.round(Float.parseFloat(rest.substring(0, rest.length() - 1)) * 60)
                        : Integer.parseInt(rest.isEmpty() ? "1" : rest);
                break;
            case "quit":
            case "exit":
                running = false;
                break;
            case "help":
                System.out.println(HELP);
                break;
            default:
                System.out.println("[host] unknown command: " + line);
                exitCode = 1;
                break;
        }
    }

    /** What the frame thread allocated since the last call, leaving out this report's own text. */
    private void heap() {
        com.sun.management.ThreadMXBean threads =
                (com.sun.management.ThreadMXBean) ManagementFactory.getThreadMXBean();
        long now = threads.getCurrentThreadAllocatedBytes();
        if (heapMarkBytes >= 0) {
            System.out.println("[host] heap " + (now - heapMarkBytes) + " bytes over "
                    + (frames - heapMarkFrame) + " frames");
        }
        heapMarkBytes = threads.getCurrentThreadAllocatedBytes();
        heapMarkFrame = frames;
    }

    private void tap(String target) {
        float x;
        float y;
        String[] xy = target.split("\\s+");
        if (xy.length == 2 && isNumber(xy[0]) && isNumber(xy[1])) {
            x = Float.parseFloat(xy[0]);
            y = Float.parseFloat(xy[1]);
        } else {
            float[] c = Native.nativeNodeCenter(target);
            if (c == null) {
                System.out.println("[host] no visible node named \"" + target + "\"");
                exitCode = 1;
                return;
            }
            x = c[0];
            y = c[1];
        }
        System.out.println("[host] tap at " + x + "," + y);
        // The finger goes down in this frame and comes up in the next one.
        Native.nativeTouchBegin(0, x, y);
        Native.nativeFrame(DT);
        Native.nativeTouchEnd(0, x, y);
    }

    private static boolean isNumber(String s) {
        try {
            Float.parseFloat(s);
            return true;
        } catch (NumberFormatException e) {
            return false;
        }
    }

    /** libbrakmoor.so of the build this jar belongs to (build/<preset>/Classes/). */
    private static String defaultLibrary() throws Exception {
        String set = System.getProperty("brakmoor.lib");
        if (set != null) return set;
        Path jar = Paths.get(Host.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        return jar.getParent().resolveSibling("Classes").resolve("libbrakmoor.so").toString();
    }
}
