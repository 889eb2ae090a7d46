#pragma once
// A mail of the game server, possibly with a gift.
struct DataNewMail {
    int id = 0;
    int type = 0; // 15 clan-tournament uranium, 16 resource-island gift
};
