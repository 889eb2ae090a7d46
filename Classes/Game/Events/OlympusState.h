#pragma once
// The Olympus event's counters as the server sends them (reply 7057): a plain value the reply's
// reader fills and the event's state holds.
struct OlympusState {
    bool hasDailyGift = false;
    int playCount = 0; // restarts counted by the server
    bool hasKnight = false;
    int resetTickets = 0;
    int attackAgainTickets = 0;
    int healthItems = 0;
    int strengthItems = 0;
    int speedItems = 0;
    int spins = 0;
};
