#pragma once
// Plays recorded battles back, tick by tick, and keeps the player's battle logs.
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/LogBattleData.h"
#include "Game/Replay/ReplayRecord.h"
#include "Engine/Utility/ManagerInstance.h"

#include <optional>
#include <vector>

class CmdReceiveReplayBattleList;

class ReplayMgr : public ManagerInstance<ReplayMgr> {
public:
    virtual ~ReplayMgr();

    // One logic run of the replay being played, if any.
    virtual void loop();

    // Takes the defence and attack logs over (sorted by log id, lowest first) and collects the
    // defence logs and island reports that are new since it last looked.
    virtual void onGetReplayBattleList(CmdReceiveReplayBattleList* reply);
    // Starts the battle the replay record describes and keeps the drops to play.
    virtual void onGetReplayBattleInfo(const ReplayRecord& record);
    // A revenge battle: unless the server refused it, keeps the description and starts it.
    virtual void onGetBattleRevenge(int errorCode, const BattleDescription& battle);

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
    int startTick = 0;
    int endTick = 0;
    int recordedPercentage = 0;
    std::optional<BattleDescription> revenge; // the last revenge battle started

protected:
    friend class ManagerInstance<ReplayMgr>;
    ReplayMgr() = default;
};
