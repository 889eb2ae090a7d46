package com.brakmoor.host;

import com.brakmoor.desktop.StandIn;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.lang.management.ManagementFactory;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;

/**
 * The desktop host: plays the Android activity. It loads libbrakmoor.so, starts it with a window
 * size and the resource and writable folders, drives one frame every 1/60 s and forwards
 * touches, the back key and the trips to the background. Its console takes commands from a
 * script file and then, or at the same time, typed on standard input (see HELP). Its own lines
 * start with "[host]" on standard output; the game's log goes to game.log in the writable folder.
 */
public final class Host {
    static final float DT = 1.0f / 60;
    static final String HELP = Commands.HELP;
    static final String GAME_LOG = "game.log";
    static final int TAP_WAIT_FRAMES = 60;

    private Options options;
    private Source script = Source.none();
    private Source console = Source.none();
    /** Only with --window; null keeps the host headless. */
    private Window window;
    private String status = "";
    private boolean running = true;
    private boolean logShown = false;
    private int exitCode = 0;
    private long frames = 0;
    private long heapMarkBytes = -1;
    private long heapMarkFrame = 0;
    // Set by the Java side's doReset() (from inside a native call); acted on once that returns.
    private volatile boolean restartRequested = false;

    public static void main(String[] args) throws Exception {
        System.exit(new Host().run(args));
    }

    static void say(String line) {
        System.out.println("[host] " + line);
    }

    int run(String[] args) throws Exception {
        try {
            options = Options.parse(args);
        } catch (Refused e) {
            System.err.println("[host] " + e.getMessage());
            System.err.println(Options.usage());
            return 2;
        }
        if (options.help) {
            System.out.println(Options.usage());
            return 0;
        }
        // Before the library: a host that cannot show its window starts nothing.
        if (options.window) {
            try {
                window = Window.open(options.width, options.height);
                say("window " + options.width + "x" + options.height + " at " + window.placeOnScreen());
            } catch (Refused e) {
                System.err.println("[host] " + e.getMessage());
                return 2;
            }
        }
        try {
            System.load(options.lib.toString());
        } catch (UnsatisfiedLinkError e) {
            System.err.println("[host] --lib: cannot load " + options.lib + " (" + e.getMessage() + ")");
            return 2;
        }
        script = Source.script(options.scriptLines);
        // The phone's activity restarts the application when it asks; here the host does.
        com.talvik.brakmoor.Brakmoor.setResetListener(() -> restartRequested = true);
        startApplication();
        if (options.console) startConsole();

        long frameNanos = (long) (1e9 / 60);
        long next = System.nanoTime();
        while (running) {
            if (restartRequested) restartApplication();
            // The script first; what is typed meanwhile waits its turn, then the console goes on.
            step(script.ended() ? console : script);
            // Without "quit", the session ends once the script and the console have nothing more;
            // a window stays until it is closed.
            if (!running || (window == null && script.ended() && console.ended())) break;
            if (window != null) {
                if (window.closeRequested()) {
                    say("the window was closed");
                    break;
                }
                window.deliverInput();
            }
            if (!Native.nativeFrame(DT)) {
                say("the application ended");
                break;
            }
            frames++;
            // Only a changed line crosses over: an idle frame allocates nothing on this side.
            String now = Native.nativeStatusChange();
            if (now != null) {
                status = now;
                say(now);
            }
            if (window != null) window.show();
            if (!options.fast) {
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
        if (window != null) window.close();
        say("exit after " + frames + " frames");
        return exitCode;
    }

    /** Everything that must come before nativeStart, each time the application starts. */
    void startApplication() {
        StandIn.setEcho(options.verbose);
        if (options.simOperator != null) StandIn.answer("AndroidPlatform.getSimOperator", options.simOperator);
        if (options.carrier != null) StandIn.answer("AndroidPlatform.getCarrier", options.carrier);
        // Like a phone, the Java side answers from threads of its own.
        for (String key : new String[] {"Brakmoor.checkResource", "AndroidPlatform.getAccessToken",
                "AndroidPlatform.getFriendByNative", "AndroidPlatform.getFacebookFriend",
                "AndroidPlatform.sendInviteFacebookFriend", "AndroidPlatform.purchaseAnItem",
                "AndroidPlatform.initIapHelper"}) {
            StandIn.deliver(key, "thread");
        }
        String log = options.writable.resolve(GAME_LOG).toString();
        if (!Native.nativeLogTo(log, options.verbose)) {
            say("cannot write the game log " + log + ", it goes to standard error");
        } else if (!logShown) {
            say("game log " + log);
            logShown = true;
        }
        say("start " + options.width + "x" + options.height + " resources " + options.resources
                + " writable " + options.writable);
        for (String[] kv : options.settings) {
            Native.nativeSetting(kv[0], kv[1]);
            say("setting " + kv[0]);
        }
        Native.nativeStart(options.width, options.height, options.resources.toString(),
                options.writable.toString());
    }

    /** What the activity does on doReset(): the application ends and starts again, as a new process would. */
    private void restartApplication() {
        restartRequested = false;
        say("restart: the application asked for it");
        Native.nativeExit();
        status = ""; // the new start's lines, not the old one, answer "until"
        startApplication();
    }

    /** One frame's turn of a source: a frame of its wait, or its next command. */
    private void step(Source from) {
        if (from.tapName != null) {
            // The frame's turn went to waiting for the node; the tap, when it comes, is its own turn.
            if (Native.nativeNodeTouchable(from.tapName) || --from.tapFrames <= 0) {
                String name = from.tapName;
                from.tapName = null;
                tapWhenShown(name);
            }
        } else if (from.untilText != null) {
            if (status.contains(from.untilText)) {
                say("reached \"" + from.untilText + "\"");
                from.untilText = null;
            } else if (--from.untilFrames <= 0) {
                say("not reached \"" + from.untilText + "\"");
                exitCode = 1;
                from.untilText = null;
            }
        } else if (from.waitFrames > 0) {
            from.waitFrames--;
        } else {
            String line = from.next();
            if (line != null) execute(from, line.trim());
        }
    }

    private void startConsole() {
        console = Source.console();
        say("type help for the commands");
        Source lines = console;
        Thread reader = new Thread(() -> {
            try (BufferedReader in = new BufferedReader(
                    new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
                String line;
                while ((line = in.readLine()) != null) lines.add(line);
            } catch (IOException e) {
                // Same as the end of the input.
            }
            lines.close();
        }, "console");
        reader.setDaemon(true);
        reader.start();
    }

    void execute(Source from, String line) {
        if (line.isEmpty() || line.startsWith("#")) return;
        String[] w = line.split("\\s+", 2);
        String rest = w.length > 1 ? w[1].trim() : "";
        say("> " + line);
        Commands.Command command = Commands.find(w[0]);
        try {
            if (command == null) {
                throw new Refused("unknown command \"" + w[0] + "\" (help lists the commands)");
            }
            command.run(this, from, rest);
        } catch (Refused e) {
            say(e.getMessage());
            if (from.scripted) exitCode = 1;
        } catch (RuntimeException e) {
            // A slip of the host's own must not end a session a person is driving.
            say(w[0] + ": failed (" + e + ")");
            exitCode = 1;
        }
    }

    void quit() {
        running = false;
    }

    /** What the frame thread allocated since the last call, leaving out this report's own text. */
    void heap() {
        com.sun.management.ThreadMXBean threads =
                (com.sun.management.ThreadMXBean) ManagementFactory.getThreadMXBean();
        long now = threads.getCurrentThreadAllocatedBytes();
        if (heapMarkBytes >= 0) {
            say("heap " + (now - heapMarkBytes) + " bytes over " + (frames - heapMarkFrame) + " frames");
        }
        heapMarkBytes = threads.getCurrentThreadAllocatedBytes();
        heapMarkFrame = frames;
    }

    void screenshot(String name) throws Refused {
        Path file;
        try {
            file = options.base.resolve(name).toAbsolutePath().normalize();
        } catch (InvalidPathException e) {
            throw new Refused("screenshot: \"" + name + "\" is not a path (" + e.getReason() + ")");
        }
        Path folder = file.getParent();
        if (folder == null || !Files.isDirectory(folder)) throw new Refused("screenshot: no folder " + folder);
        if (Files.isDirectory(file)) throw new Refused("screenshot: " + file + " is a folder");
        if (!Native.nativeScreenshot(file.toString())) {
            throw new Refused("screenshot: cannot write " + file + " (the game log tells why)");
        }
        say("screenshot " + file + " " + options.width + "x" + options.height);
    }

    /**
     * A node that does not take touches yet (a popup still opening, the clouds still over it) is
     * waited for up to a second, frames passing; then it is tapped if it is shown at all.
     */
    void tapNode(Source from, String name) {
        if (Native.nativeNodeTouchable(name)) {
            tapWhenShown(name);
            return;
        }
        from.tapName = name;
        from.tapFrames = TAP_WAIT_FRAMES;
    }

    private void tapWhenShown(String name) {
        float[] c = Native.nativeNodeCenter(name);
        if (c == null) {
            say("no visible node named \"" + name + "\"");
            exitCode = 1;
            return;
        }
        touch(c[0], c[1]);
    }

    /** from, to: the points as they were typed. */
    void drag(float[] xy, int frames, String from, String to) throws Refused {
        for (int i = 0; i < 4; i += 2) {
            if (!inside(xy[i], xy[i + 1])) {
                throw new Refused("drag: " + (i == 0 ? from : to) + " is outside the window " + options.width + "x"
                        + options.height);
            }
        }
        say("drag from " + xy[0] + "," + xy[1] + " to " + xy[2] + "," + xy[3] + " over " + frames + " frames");
        // Down in this frame, one move a frame along the line, up after the last move's frame.
        Native.nativeTouchBegin(0, xy[0], xy[1]);
        Native.nativeFrame(DT);
        for (int i = 1; i <= frames; i++) {
            float t = (float) i / frames;
            Native.nativeTouchMove(0, xy[0] + (xy[2] - xy[0]) * t, xy[1] + (xy[3] - xy[1]) * t);
            Native.nativeFrame(DT);
        }
        Native.nativeTouchEnd(0, xy[2], xy[3]);
    }

    private boolean inside(float x, float y) {
        return x >= 0 && x < options.width && y >= 0 && y < options.height;
    }

    /** shown: the point as it was typed. */
    void tapPoint(float x, float y, String shown) throws Refused {
        if (!inside(x, y)) {
            throw new Refused("tap: " + shown + " is outside the window " + options.width + "x"
                    + options.height);
        }
        touch(x, y);
    }

    private void touch(float x, float y) {
        say("tap at " + x + "," + y);
        // The finger goes down in this frame and comes up in the next one.
        Native.nativeTouchBegin(0, x, y);
        Native.nativeFrame(DT);
        Native.nativeTouchEnd(0, x, y);
    }
}
