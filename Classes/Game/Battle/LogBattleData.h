#pragma once
// One battle-log entry (defence, attack or island report).
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

struct LogBattleData {
    LogBattleData() = default;
    LogBattleData(const LogBattleData&) = default;
    LogBattleData& operator=(const LogBattleData&) = default;
    ~LogBattleData() = default;

    int logId = 0;
    int opponentId = 0;
    std::string opponentName;
    std::string opponentClanName;
    int opponentClanAvatar = 0; // below 1: no clan
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    int opponentTrophies = 0;
    int trophies = 0; // won or lost; the uranium lost in an island report
    int stars = 0;
    int percentage = 0;
    long long firstTime = 0;
    long long battleTime = 0;
    int opponentLevel = 0;
    bool flagF = false;
    bool canRevenge = false;
    long long valueH = 0;
    long long valueI = 0;
    long long valueJ = 0;
    long long valueK = 0;
    std::vector<TroopStruct> troops;
};
