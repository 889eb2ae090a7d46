package com.brakmoor.host;

import java.io.IOException;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.nio.file.AccessDeniedException;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The host's command line: one table of flags, each with the parser of its value and its line
 * of the usage. Relative paths are taken from --cwd, or from the working directory without it.
 */
final class Options {
    /** The frame buffer's largest side (FrameBuffer::kMaxSide): a larger window could not be drawn. */
    static final int MAX_SIDE = 8192;
    private static final Pattern SIZE = Pattern.compile("(\\d{1,9})[xX](\\d{1,9})");

    int width = 1136;
    int height = 640;
    boolean fast;
    boolean console = true;
    boolean verbose;
    // The phone's SIM operator (mobile country and network code) and carrier name; null: the
    // stand-in's own answers.
    String simOperator;
    String carrier;
    boolean help;
    boolean window;
    /** Where relative paths are taken from, also those typed at the console. */
    Path base;
    final List<String[]> settings = new ArrayList<>();
    /** Absolute once parsed. */
    Path lib;
    Path resources;
    Path writable;
    Path script;
    /** The script's lines, empty without one. */
    final List<String> scriptLines = new ArrayList<>();

    // The texts as given, resolved once every flag is read (--cwd may come last).
    private String libText;
    private String resourcesText;
    private String writableText;
    private String scriptText;
    private String cwdText;

    private interface Apply {
        void to(Options options, String value) throws Refused;
    }

    private static final class Flag {
        final String value;
        final String help;
        final Apply apply;

        Flag(String value, String help, Apply apply) {
            this.value = value;
            this.help = help;
            this.apply = apply;
        }
    }

    private static final Map<String, Flag> FLAGS = new LinkedHashMap<>();

    private static void flag(String name, String value, String help, Apply apply) {
        FLAGS.put(name, new Flag(value, help, apply));
    }

    static {
        flag("--lib", "<file>", "libbrakmoor.so to load (default: the one of this build)",
                (o, v) -> o.libText = v);
        flag("--resources", "<folder>", "the resource folder (default: resources)",
                (o, v) -> o.resourcesText = v);
        flag("--writable", "<folder>",
                "the application's data folder, made if missing; game.log goes there "
                        + "(default: a new temporary folder)",
                (o, v) -> o.writableText = v);
        flag("--size", "<W>x<H>", "the window in pixels, 1x1 to " + MAX_SIDE + "x" + MAX_SIDE
                + " (default: 1136x640)", Options::size);
        flag("--setting", "<name>=<value>", "overrides a deployment setting; may be repeated",
                Options::setting);
        flag("--script", "<file>",
                "runs the console commands of the file, then goes on with the console",
                (o, v) -> o.scriptText = v);
        flag("--fast", null, "runs the frames back to back instead of 60 a second",
                (o, v) -> o.fast = true);
        flag("--no-console", null, "reads no commands from standard input; ends after the script",
                (o, v) -> o.console = false);
        flag("--verbose", null,
                "also shows the Java side's calls ([java] ...) and the game log on standard error",
                (o, v) -> o.verbose = true);
        flag("--window", null,
                "shows each frame in a window; the mouse's button 1 touches, Escape and Backspace "
                        + "are the back key, closing it ends the host (default: headless)",
                (o, v) -> o.window = true);
        flag("--cwd", "<folder>",
                "relative paths of the other flags are taken from there (default: the working "
                        + "directory)",
                (o, v) -> o.cwdText = v);
        flag("--help", null, "prints this text", (o, v) -> o.help = true);
        flag("--sim", "<mcc-mnc>[:<carrier>]",
                "the SIM operator the phone reports (like 45204 or 52004), and its carrier name "
                        + "(default: none, and the carrier UNKNOW)",
                Options::sim);
    }

    private static void sim(Options o, String v) throws Refused {
        int colon = v.indexOf(':');
        String code = colon < 0 ? v : v.substring(0, colon);
        if (!code.matches("[0-9]{4,9}")) throw new Refused("--sim: \"" + code + "\" is not a mobile country and network code");
        o.simOperator = code;
        if (colon >= 0) o.carrier = v.substring(colon + 1);
    }

    static String usage() {
        StringBuilder out = new StringBuilder("usage: Host [flag]...");
        for (Map.Entry<String, Flag> e : FLAGS.entrySet()) {
            Flag f = e.getValue();
            String left = e.getKey() + (f.value != null ? " " + f.value : "");
            out.append(String.format("%n  %-26s %s", left, f.help));
        }
        return out.append(String.format("%nAt the console, help lists the commands.")).toString();
    }

    static Options parse(String[] args) throws Refused {
        Options o = new Options();
        for (int i = 0; i < args.length; i++) {
            String name = args[i];
            Flag f = FLAGS.get(name);
            if (f == null) {
                throw new Refused(name.startsWith("-") ? "unknown flag \"" + name + "\""
                                                       : "\"" + name + "\" is not a flag (flags start with --)");
            }
            String value = null;
            if (f.value != null) {
                if (i + 1 >= args.length) throw new Refused(name + ": needs a value " + f.value);
                value = args[++i];
                if (FLAGS.containsKey(value)) {
                    throw new Refused(name + ": needs a value " + f.value + " before " + value);
                }
            }
            f.apply.to(o, value);
        }
        if (!o.help) o.resolve();
        return o;
    }

    private static void size(Options o, String v) throws Refused {
        Matcher m = SIZE.matcher(v);
        if (!m.matches()) throw new Refused("--size: \"" + v + "\" is not a size like 1136x640");
        int w = Integer.parseInt(m.group(1));
        int h = Integer.parseInt(m.group(2));
        if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE) {
            throw new Refused("--size: \"" + v + "\" is outside 1x1 to " + MAX_SIDE + "x" + MAX_SIDE);
        }
        o.width = w;
        o.height = h;
    }

    private static void setting(Options o, String v) throws Refused {
        int eq = v.indexOf('=');
        if (eq < 0) throw new Refused("--setting: \"" + v + "\" is not name=value");
        if (eq == 0) throw new Refused("--setting: \"" + v + "\" has no name before the =");
        o.settings.add(new String[] {v.substring(0, eq), v.substring(eq + 1)});
    }

    private void resolve() throws Refused {
        Path here = Paths.get("").toAbsolutePath();
        Path base = here;
        if (cwdText != null) {
            base = path("--cwd", here, cwdText);
            if (!Files.isDirectory(base)) throw new Refused("--cwd: no folder " + base);
        }
        this.base = base;
        lib = libText != null ? path("--lib", base, libText) : defaultLibrary();
        if (!Files.isRegularFile(lib)) {
            throw new Refused("--lib: no file " + lib
                    + (libText == null ? " (build the library, or name one with --lib)" : ""));
        }
        // The default is the host's own, beside where it is started, not a path of the user's.
        resources = resourcesText != null ? path("--resources", base, resourcesText) : here.resolve("resources");
        if (!Files.isDirectory(resources)) throw new Refused("--resources: no folder " + resources);
        if (scriptText != null) {
            script = path("--script", base, scriptText);
            if (!Files.isRegularFile(script)) throw new Refused("--script: no file " + script);
            try {
                scriptLines.addAll(Files.readAllLines(script, StandardCharsets.UTF_8));
            } catch (CharacterCodingException e) {
                throw new Refused("--script: " + script + " is not UTF-8 text");
            } catch (IOException e) {
                throw new Refused("--script: cannot read " + script + " (" + why(e) + ")");
            }
        }
        // Made last: a run refused for another flag leaves no folder behind.
        try {
            if (writableText == null) {
                writable = Files.createTempDirectory("brakmoor-writable-");
            } else {
                writable = path("--writable", base, writableText);
                if (Files.exists(writable) && !Files.isDirectory(writable)) {
                    throw new Refused("--writable: " + writable + " is not a folder");
                }
                Files.createDirectories(writable);
            }
        } catch (IOException e) {
            throw new Refused("--writable: cannot make the folder " + (writable != null ? writable : "")
                    + " (" + why(e) + ")");
        }
    }

    /** The reason of a failed file operation, as a person reads it. */
    private static String why(IOException e) {
        if (e instanceof AccessDeniedException) return "access denied";
        if (e instanceof NoSuchFileException) return "no such file or folder";
        if (e instanceof FileSystemException && ((FileSystemException) e).getReason() != null) {
            return ((FileSystemException) e).getReason();
        }
        return e.getMessage();
    }

    private static Path path(String flag, Path base, String text) throws Refused {
        if (text.isEmpty()) throw new Refused(flag + ": the path is empty");
        try {
            return base.resolve(text).toAbsolutePath().normalize();
        } catch (InvalidPathException e) {
            throw new Refused(flag + ": \"" + text + "\" is not a path (" + e.getReason() + ")");
        }
    }

    /** libbrakmoor.so of the build this jar belongs to (build/<preset>/Classes/). */
    private static Path defaultLibrary() throws Refused {
        String set = System.getProperty("brakmoor.lib");
        if (set != null) return Paths.get(set).toAbsolutePath();
        try {
            Path jar = Paths.get(Options.class.getProtectionDomain().getCodeSource().getLocation().toURI());
            return jar.getParent().resolveSibling("Classes").resolve("libbrakmoor.so");
        } catch (Exception e) {
            throw new Refused("--lib: this build's library is not found (" + e + "); name one with --lib");
        }
    }
}
