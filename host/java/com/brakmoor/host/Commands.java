package com.brakmoor.host;

import java.util.HashMap;
import java.util.Locale;
import java.util.Map;
import java.util.function.Consumer;
import java.util.regex.Pattern;

/**
 * The console's commands: one table from the command's name to its handler, which checks its
 * arguments and refuses with a one-line message before anything reaches the application.
 */
final class Commands {
    static final int MAX_WAIT_SECONDS = 24 * 60 * 60;
    static final int MAX_WAIT_FRAMES = MAX_WAIT_SECONDS * 60;
    /** A drag's moves: one frame each, ten by default, at most ten seconds of them. */
    static final int DRAG_FRAMES = 10;
    static final int MAX_DRAG_FRAMES = 600;
    /** What one type hands the keyboard at most, in characters. */
    static final int MAX_TYPE_CHARS = 1000;
    private static final Pattern WHOLE = Pattern.compile("\\d+");
    private static final Pattern DECIMAL = Pattern.compile("\\d+(\\.\\d*)?|\\.\\d+");
    private static final Pattern SIGNED = Pattern.compile("[+-]?(" + DECIMAL.pattern() + ")");
    private static final Pattern NUMBER_LIKE = Pattern.compile("[+-]?[.\\d].*");

    interface Command {
        void run(Host host, Source from, String rest) throws Refused;
    }

    private static final Map<String, Command> TABLE = new HashMap<>();
    private static final StringBuilder HELP_TEXT = new StringBuilder("commands:");

    /** help: rows of usage and what it does. */
    private static void add(String name, Command command, String... help) {
        TABLE.put(name, command);
        for (int i = 0; i + 1 < help.length; i += 2) {
            HELP_TEXT.append(String.format("%n  %-34s %s", help[i], help[i + 1]));
        }
    }

    /** A command without arguments. */
    private static Command plain(String name, Consumer<Host> action) {
        return (host, from, rest) -> {
            if (!rest.isEmpty()) throw new Refused(name + ": takes no arguments, not \"" + rest + "\"");
            action.accept(host);
        };
    }

    static {
        add("tap", Commands::tap,
                "tap <node name>", "tap the centre of the visible node of that name",
                "tap <x> <y>", "tap a window point (pixels, origin top-left)");
        add("drag", Commands::drag,
                "drag <x1> <y1> <x2> <y2> [frames]", "press at the first point, move over the frames (10 without a number),",
                "", "release at the second: moves a selected building, pans the map");
        add("type", Commands::type,
                "type <text>", "type the text into the edit box that has the focus (tap the box first)");
        add("enter", plain("enter", h -> {
            if (!Native.nativeReturnKey()) Host.say("enter: no edit box has focus (tap one first)");
        }), "enter", "press the keyboard's return key on the edit box that has the focus");
        add("where", Commands::where,
                "where <node name>", "print the window point of the centre of the visible node of that name");
        add("back", plain("back", h -> Native.nativeBack()), "back", "press the back key");
        add("background", plain("background", h -> Native.nativeBackground()),
                "background", "send the application to the background");
        add("foreground", plain("foreground", h -> Native.nativeForeground()), "foreground", "bring it back");
        add("dump", plain("dump", h -> System.out.println(Native.nativeDumpScene())),
                "dump", "print the scene dump");
        add("screenshot", Commands::screenshot,
                "screenshot <file.png>", "write the window's picture as PNG (relative to where the host started)");
        add("status", plain("status", h -> Host.say(Native.nativeStatus())),
                "status", "print the status line");
        add("heap", plain("heap", Host::heap),
                "heap", "bytes the frame thread allocated since the last heap");
        add("accept", plain("accept", h -> {
            if (!Native.nativeAccept()) Host.say("no message box and no upgrade screen is showing");
        }), "accept", "press the shown button of the message box (its accept button, else its close button);",
                "", "without a box, the upgrade of the building information screen");
        add("wait", Commands::waitFor,
                "wait <frames>", "let that many frames pass (1 without a number)",
                "wait <seconds>s", "let that many seconds pass, e.g. wait 2s");
        add("until", Commands::until,
                "until <seconds> <text>", "let frames pass until the status line holds the text");
        add("quit", plain("quit", Host::quit), "quit", "end the application and leave (also exit)");
        add("exit", plain("exit", Host::quit));
        add("help", plain("help", h -> System.out.println(Host.HELP)), "help", "this text");
    }

    static final String HELP = HELP_TEXT.toString();

    private Commands() {}

    /** The command of that name, or null. */
    static Command find(String name) {
        return TABLE.get(name);
    }

    private static void waitFor(Host host, Source from, String rest) throws Refused {
        int frames;
        if (rest.isEmpty()) {
            frames = 1;
        } else if (WHOLE.matcher(rest).matches()) {
            // Any run of digits parses as a double; a long one is too long, never an overflow.
            double n = Double.parseDouble(rest);
            if (n > MAX_WAIT_FRAMES) throw tooLong("wait", rest);
            frames = (int) n;
        } else if (rest.endsWith("s") && DECIMAL.matcher(rest.substring(0, rest.length() - 1)).matches()) {
            frames = seconds("wait", rest.substring(0, rest.length() - 1), rest);
        } else {
            throw new Refused("wait: \"" + rest + "\" is not a number of frames or seconds like 2s");
        }
        from.waitFrames = frames;
    }

    private static void until(Host host, Source from, String rest) throws Refused {
        if (rest.isEmpty()) throw new Refused("until: needs <seconds> <text>, e.g. until 20 logic running");
        String[] st = rest.split("\\s+", 2);
        if (!DECIMAL.matcher(st[0]).matches()) {
            throw new Refused("until: \"" + st[0] + "\" is not a number of seconds");
        }
        int frames = seconds("until", st[0], st[0]);
        if (st.length < 2) throw new Refused("until: needs a text to wait for after the seconds");
        from.untilFrames = frames;
        from.untilText = st[1];
    }

    /** shown: the argument as it was typed. */
    private static int seconds(String command, String text, String shown) throws Refused {
        double s = Double.parseDouble(text);
        if (s > MAX_WAIT_SECONDS) throw tooLong(command, shown);
        return (int) Math.round(s * 60);
    }

    private static Refused tooLong(String command, String text) {
        return new Refused(command + ": \"" + text + "\" is longer than a day (" + MAX_WAIT_SECONDS
                + "s, " + MAX_WAIT_FRAMES + " frames)");
    }

    private static void where(Host host, Source from, String rest) throws Refused {
        if (rest.isEmpty()) throw new Refused("where: needs a node name");
        float[] c = Native.nativeNodeCenter(rest);
        if (c == null) throw new Refused("where: no visible node named \"" + rest + "\"");
        Host.say(rest + " at " + c[0] + "," + c[1]);
    }

    private static void screenshot(Host host, Source from, String rest) throws Refused {
        if (rest.isEmpty()) throw new Refused("screenshot: needs a file name, e.g. screenshot city.png");
        if (!rest.toLowerCase(Locale.ROOT).endsWith(".png")) {
            throw new Refused("screenshot: \"" + rest + "\" does not end in .png (the picture is a PNG)");
        }
        host.screenshot(rest);
    }

    private static void tap(Host host, Source from, String rest) throws Refused {
        if (rest.isEmpty()) throw new Refused("tap: needs a node name or a point <x> <y>");
        String[] w = rest.split("\\s+");
        // Node names are single words that do not start like a number.
        boolean point = NUMBER_LIKE.matcher(w[0]).matches()
                || (w.length == 2 && NUMBER_LIKE.matcher(w[1]).matches());
        if (!point) {
            host.tapNode(from, rest);
            return;
        }
        if (w.length != 2) throw new Refused("tap: a point is two numbers <x> <y>, not \"" + rest + "\"");
        float x = coordinate("tap", "tap <x> <y>", w[0]);
        float y = coordinate("tap", "tap <x> <y>", w[1]);
        host.tapPoint(x, y, w[0] + "," + w[1]);
    }

    private static void drag(Host host, Source from, String rest) throws Refused {
        String[] w = rest.isEmpty() ? new String[0] : rest.split("\\s+");
        if (w.length != 4 && w.length != 5) {
            throw new Refused("drag: needs <x1> <y1> <x2> <y2> [frames], e.g. drag 500 300 700 300"
                    + (rest.isEmpty() ? "" : ", not \"" + rest + "\""));
        }
        float[] xy = new float[4];
        for (int i = 0; i < 4; i++) xy[i] = coordinate("drag", "drag", w[i]);
        int frames = DRAG_FRAMES;
        if (w.length == 5) {
            // Digits only: a long run parses as a double, too long rather than an overflow.
            double n = WHOLE.matcher(w[4]).matches() ? Double.parseDouble(w[4]) : -1;
            if (n < 1 || n > MAX_DRAG_FRAMES) {
                throw new Refused("drag: \"" + w[4] + "\" is not a number of frames from 1 to " + MAX_DRAG_FRAMES);
            }
            frames = (int) n;
        }
        host.drag(xy, frames, w[0] + "," + w[1], w[2] + "," + w[3]);
    }

    private static void type(Host host, Source from, String rest) throws Refused {
        if (rest.isEmpty()) throw new Refused("type: needs a text, e.g. type Ava");
        if (rest.codePointCount(0, rest.length()) > MAX_TYPE_CHARS) {
            throw new Refused("type: the text is longer than " + MAX_TYPE_CHARS + " characters");
        }
        if (!Native.nativeInsertText(rest)) throw new Refused("type: no edit box has focus (tap one first)");
        Host.say("typed \"" + rest + "\"");
    }

    /** usage: what the message says takes pixels. */
    private static float coordinate(String command, String usage, String text) throws Refused {
        if (!SIGNED.matcher(text).matches()) {
            throw new Refused(command + ": \"" + text + "\" is not a number (" + usage + " takes pixels)");
        }
        return Float.parseFloat(text);
    }
}
