package com.brakmoor.host;

import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * Where commands come from: the script or the console. Each keeps its own wait; the console's
 * lines are taken once the script has ended.
 */
final class Source {
    /** A refused line of a script fails the run; a person at the console just types it again. */
    final boolean scripted;
    private final ConcurrentLinkedQueue<String> lines = new ConcurrentLinkedQueue<>();
    private volatile boolean closed;

    int waitFrames;
    String untilText;
    int untilFrames;
    /** A node that tap waits for to take touches, and the frames it still waits. */
    String tapName;
    int tapFrames;

    private Source(boolean scripted) {
        this.scripted = scripted;
    }

    static Source script(List<String> lines) {
        Source s = new Source(true);
        s.lines.addAll(lines);
        s.closed = true;
        return s;
    }

    /** Lines come later, from another thread, until close(). */
    static Source console() {
        return new Source(false);
    }

    static Source none() {
        return script(List.of());
    }

    void add(String line) {
        lines.add(line);
    }

    void close() {
        closed = true;
    }

    /** The next line, or null when none is there now. */
    String next() {
        return lines.poll();
    }

    boolean waiting() {
        return untilText != null || waitFrames > 0 || tapName != null;
    }

    /** Nothing more will come from here and nothing is waited for. */
    boolean ended() {
        boolean wasClosed = closed; // read first: a line added before close() is then seen
        return wasClosed && lines.isEmpty() && !waiting();
    }
}
