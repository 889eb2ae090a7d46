package com.talvik.brakmoor;

/** A build of the main activity that has none of the methods the native side calls. */
public final class Brakmoor {
    private Brakmoor() {}
}
