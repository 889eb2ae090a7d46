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

    int userId = 0;       // 0: a system line
    std::string userName; // world lines; a clan line's row looks the name up among the members
    int clanId = 0;       // world lines
    std::string text;
    int kind = kMessage;
    long long time = 0; // server seconds
    // A troop request: the housing space donated so far of its capacity.
    int donated = 0;
    int capacity = 0;
    int level = 0;    // the sender's player level, 0 when unknown
    float height = 0; // display height, measured when the line is added
    // A troop request: the troops the player has given to it (type, count, level).
    std::vector<TroopStruct> donatedByMe;
    ReplayShareInfo share;
};
