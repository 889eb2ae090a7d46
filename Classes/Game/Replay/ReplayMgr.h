#pragma once
// Plays recorded battles back, tick by tick, and keeps the player's battle logs.
#include "Game/Battle/LogBattleData.h"
#include "Game/Replay/ReplayDropStruct.h"

#include <vector>

class CmdReceiveBattleInfo;
class CmdReceiveReplayBattleInfo;
class CmdReceiveReplayBattleList;

class ReplayMgr {
public:
    static ReplayMgr* getInstance();
    static ReplayMgr* getCurInstance();
    static void destroyInstance();
    virtual ~ReplayMgr();

    // One logic run of the replay being played, if any.
    virtual void loop();

    // Takes the defence and attack logs over (sorted by log id, lowest first) and collects the
    // defence logs and island reports that are new since it last looked.
    virtual void onGetReplayBattleList(CmdReceiveReplayBattleList* reply);
    // Turns the replay record into a battle description, starts it and keeps the drops to play.
    virtual void onGetReplayBattleInfo(CmdReceiveReplayBattleInfo* reply);
    // A revenge battle: keeps the description (it becomes the replay manager's).
    virtual void onGetBattleRevenge(CmdReceiveBattleInfo* reply);

    std::vector<LogBattleData> defenceLogs;
    std::vector<LogBattleData> attackLogs;
    std::vector<LogBattleData> newDefenceLogs;
    std::vector<LogBattleData> newIslandReports;
    long long lastSeenTime = -1; // -1: the player's last online time
    std::vector<ReplayDropStruct> drops;
    std::vector<int> dropCells;
    int startTick = 0;
    int endTick = 0;
    int recordedPercentage = 0;
    CmdReceiveBattleInfo* revengeInfo = nullptr; // owned

protected:
    ReplayMgr() = default;
};
