#pragma once
// Plays recorded battles back, tick by tick, and keeps the player's battle logs.
#include "Game/Battle/LogBattleData.h"
#include "Game/Replay/ReplayDropStruct.h"
#include "Engine/Utility/ManagerInstance.h"

#include <vector>

class CmdReceiveBattleInfo;
class CmdReceiveReplayBattleInfo;
class CmdReceiveReplayBattleList;

class ReplayMgr : public ManagerInstance<ReplayMgr> {
public:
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

    // Requests: the battle log (9010), a recorded battle (9011), the first log's replay, a
    // revenge on the attacker of a defence-log entry (9013; nothing when no entry has that id) and a
    // recorded battle for debugging (9038).
    virtual void sendGetLogInfo();
    virtual void sendReplayBattle(int logId, int key);
    virtual void replayFirstLog();
    virtual void sendRevenge(int logId);
    virtual void sendDebugBattle(int logId, int key);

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
    friend class ManagerInstance<ReplayMgr>;
    ReplayMgr() = default;
};
