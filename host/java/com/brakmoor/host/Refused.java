package com.brakmoor.host;

/** A flag or a console command that cannot be carried out; its message is one line for a person. */
final class Refused extends Exception {
    private static final long serialVersionUID = 1L;

    Refused(String message) {
        super(message);
    }
}
