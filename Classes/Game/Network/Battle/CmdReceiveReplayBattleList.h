#pragma once
// Reply 9010: the battle logs. The replay manager takes the lists over (moves them out).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/LogBattleData.h"

#include <vector>

class CmdReceiveReplayBattleList : public CPacket {
public:
    CmdReceiveReplayBattleList(const char* bytes, int count) : CPacket(bytes, count) {}
    // Island reports not later than this (the player's last online time) are dropped; the
    // dispatcher sets it before reading.
    long long lastOnlineTime = 0;

    bool readData();
    bool isComplete() const { return complete; }

    std::vector<LogBattleData> defenceLogs;
    std::vector<LogBattleData> attackLogs;
    std::vector<LogBattleData> islandReports;

private:
    bool readLogs(std::vector<LogBattleData>& out);
    bool complete = false;
};
