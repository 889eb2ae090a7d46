package com.brakmoor.desktop;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What every desktop stand-in of the Java side shares: the log of calls it received and the
 * script that tests (or the host) give it.
 *
 * A key names one method, "Class.method" with the short class name, e.g. "Brakmoor.getIMEI".
 * Scripts:
 *  - answer(key, values...): the answers of the next calls in order; the last one stays.
 *  - delay(key, ms): the method sleeps that long before answering (on the caller's thread).
 *  - fail(key, true): the method throws instead of answering.
 *  - deliver(key, mode): how a method with an asynchronous answer sends it back to the native
 *    side: "none" (default: it is only recorded), "inline" (before returning, on the caller's
 *    thread) or "thread" (from a new Java thread, after the key's delay "<key>.later").
 * Everything here is thread-safe; reset() puts the script and the log back to the start.
 */
public final class StandIn {
    /** One received call. */
    public static final class Call {
        public final String key;
        public final String[] args;
        public final String thread;

        Call(String key, String[] args, String thread) {
            this.key = key;
            this.args = args;
            this.thread = thread;
        }

        @Override
        public String toString() {
            return key + "(" + String.join(", ", args) + ")";
        }
    }

    private static final Object LOCK = new Object();
    private static final List<Call> CALLS = new ArrayList<>();
    private static final Map<String, ArrayDeque<String>> ANSWERS = new HashMap<>();
    private static final Map<String, Long> DELAYS = new HashMap<>();
    private static final Map<String, Boolean> FAILS = new HashMap<>();
    private static final Map<String, String> DELIVERY = new HashMap<>();
    private static final List<Thread> DELIVERIES = new ArrayList<>();
    private static volatile boolean echo = false;

    private StandIn() {}

    // ---- used by the stand-ins ----

    /** Records the call, then plays the script's delay and failure for the key. */
    public static void record(String key, Object... args) {
        String[] texts = new String[args.length];
        for (int i = 0; i < args.length; i++) texts[i] = String.valueOf(args[i]);
        Call call = new Call(key, texts, Thread.currentThread().getName());
        long delay;
        boolean fail;
        synchronized (LOCK) {
            CALLS.add(call);
            delay = DELAYS.getOrDefault(key, 0L);
            fail = FAILS.getOrDefault(key, false);
        }
        if (echo) System.out.println("[java] " + call);
        if (delay > 0) sleep(delay);
        if (fail) throw new IllegalStateException("scripted failure of " + key);
    }

    public static String text(String key, String fallback) {
        String v = next(key);
        return v != null ? v : fallback;
    }

    public static int number(String key, int fallback) {
        String v = next(key);
        if (v == null) return fallback;
        try {
            return Integer.parseInt(v.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public static boolean flag(String key, boolean fallback) {
        String v = next(key);
        return v != null ? Boolean.parseBoolean(v.trim()) : fallback;
    }

    /** Sends an asynchronous answer back the way the script says for the key. */
    public static void later(String key, Runnable answer) {
        String mode;
        long delay;
        synchronized (LOCK) {
            mode = DELIVERY.getOrDefault(key, "none");
            delay = DELAYS.getOrDefault(key + ".later", 0L);
        }
        switch (mode) {
            case "inline":
                answer.run();
                break;
            case "thread": {
                Thread t = new Thread(() -> {
                    if (delay > 0) sleep(delay);
                    answer.run();
                }, "java-side " + key);
                t.setDaemon(true);
                synchronized (LOCK) {
                    DELIVERIES.add(t);
                }
                t.start();
                break;
            }
            default:
                break;
        }
    }

    // ---- the script ----

    public static void answer(String key, String... values) {
        synchronized (LOCK) {
            ArrayDeque<String> q = new ArrayDeque<>();
            for (String v : values) q.add(v);
            ANSWERS.put(key, q);
        }
    }

    public static void delay(String key, long millis) {
        synchronized (LOCK) {
            DELAYS.put(key, millis);
        }
    }

    public static void fail(String key, boolean fail) {
        synchronized (LOCK) {
            FAILS.put(key, fail);
        }
    }

    public static void deliver(String key, String mode) {
        synchronized (LOCK) {
            DELIVERY.put(key, mode);
        }
    }

    /** Prints every call to standard output as it arrives (the host's console uses it). */
    public static void setEcho(boolean on) {
        echo = on;
    }

    /** Waits until every answer sent from its own thread has been delivered. */
    public static void joinDeliveries() throws InterruptedException {
        while (true) {
            Thread t;
            synchronized (LOCK) {
                if (DELIVERIES.isEmpty()) return;
                t = DELIVERIES.remove(0);
            }
            t.join();
        }
    }

    public static void reset() {
        synchronized (LOCK) {
            CALLS.clear();
            ANSWERS.clear();
            DELAYS.clear();
            FAILS.clear();
            DELIVERY.clear();
        }
        OwnedPurchases.clear();
    }

    // ---- the log ----

    public static int callCount() {
        synchronized (LOCK) {
            return CALLS.size();
        }
    }

    public static Call call(int i) {
        synchronized (LOCK) {
            return CALLS.get(i);
        }
    }

    /** The key of call i. */
    public static String callKey(int i) {
        return call(i).key;
    }

    /** The arguments of call i as texts. */
    public static String[] callArgs(int i) {
        return call(i).args.clone();
    }

    /** The name of the Java thread that made call i. */
    public static String callThread(int i) {
        return call(i).thread;
    }

    /** How many calls the key received. */
    public static int count(String key) {
        synchronized (LOCK) {
            int n = 0;
            for (Call c : CALLS) if (c.key.equals(key)) n++;
            return n;
        }
    }

    /** Every call as "Class.method(arg, arg)", oldest first. */
    public static String[] calls() {
        synchronized (LOCK) {
            String[] out = new String[CALLS.size()];
            for (int i = 0; i < out.length; i++) out[i] = CALLS.get(i).toString();
            return out;
        }
    }

    public static void clearCalls() {
        synchronized (LOCK) {
            CALLS.clear();
        }
    }

    private static String next(String key) {
        synchronized (LOCK) {
            ArrayDeque<String> q = ANSWERS.get(key);
            if (q == null || q.isEmpty()) return null;
            return q.size() > 1 ? q.poll() : q.peek();
        }
    }

    private static void sleep(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
