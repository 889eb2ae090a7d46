#pragma once
// A line of the clan chat and the replay a member shared in it.
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

struct ReplayShareInfo {
    int replayId = 0; // a line carries a shared replay exactly when this is above 0
    std::string opponentName;
    std::string opponentClanName;
    int opponentClanAvatar = 0;
    int percent = 0;
    int stars = 0;
    int trophies = 0;
    bool attack = false; // true: the sharer attacked the opponent
    bool operator==(const ReplayShareInfo& o) const {
        return replayId == o.replayId && opponentName == o.opponentName && opponentClanName == o.opponentClanName &&
               opponentClanAvatar == o.opponentClanAvatar && percent == o.percent && stars == o.stars &&
               trophies == o.trophies && attack == o.attack;
    }
};

struct DataChat {
    static constexpr int kMessage = 0;
    static constexpr int kTroopRequest = 1;
    static constexpr int kSharedReplay = 2;

    int userId = 0;
    std::string text;
    int kind = kMessage;
    long long time = 0; // server seconds
    // A troop request: the space filled so far of its capacity, and the player's own donations.
    int filled = 0;
    int capacity = 0;
    std::vector<TroopStruct> troops;
    ReplayShareInfo share;
    float height = 0; // display height, measured when the line is added
};
