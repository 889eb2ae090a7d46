#pragma once
// The Olympus event's state as the server sends it (reply 7057): a plain value the reply's reader
// fills and the Olympus manager's object holds.
struct OlympusState {
    bool flagA = false;
    int resetCount = 0;
    bool flagC = false;
    int resetTickets = 0;
    int attackAgainTickets = 0;
    int healthItems = 0;
    int strengthItems = 0;
    int speedItems = 0;
    int valueI = 0;
};
