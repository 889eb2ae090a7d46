#pragma once
// Process-wide facts of the current events, set from the server's event configuration.
class EventConfig {
public:
    // Start of the current clan tournament (seconds); a cached top-clan picture older than it
    // is fetched again.
    static int clanTournamentStart;
    // The SMS surcharge and the card promotion rate (percent), and the promotion's window on the
    // synchronised clock (seconds); 0 until the configuration has arrived.
    static int smsRate;
    static int cardRate;
    static int cardStart;
    static int cardEnd;
};
