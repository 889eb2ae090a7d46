#pragma once
// Process-wide facts of the current events, set from the server's event configuration.
class EventConfig {
public:
    // Start of the current clan tournament (seconds); a cached top-clan picture older than it
    // is fetched again.
    static int clanTournamentStart;
};
