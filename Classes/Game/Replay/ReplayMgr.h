#pragma once
// Plays recorded battles back, tick by tick, and keeps the player's battle logs. A replay is the
// defender's layout plus the ordered deployments: the battle manager runs it as a battle and this
// manager deploys each record at its tick.
#include "Game/Battle/BattleDescription.h"
#include "Game/Battle/LogBattleData.h"
#include "Game/Replay/ReplayRecord.h"
#include "Engine/Utility/ManagerInstance.h"

#include <optional>
#include <string>
#include <vector>

class CmdReceiveReplayBattleList;

class ReplayMgr : public ManagerInstance<ReplayMgr> {
public:
    // The playback starts this many ticks before the first recorded deployment.
    static constexpr int kLeadInTicks = 90;
    // A playback below the recorded percent at the end tick runs on at most this many ticks.
    static constexpr int kOverrunTicks = 29;
    // What play-again asks for.
    static constexpr int STATE_LOG = 0;
    static constexpr int STATE_CLAN_WAR = 1;
    static constexpr int STATE_SHARED = 2;
    static constexpr int STATE_FRIEND_ATTACK = 3;

    virtual ~ReplayMgr();

    // Forgets the screens and the kept revenge battle, clears the logs (at game start).
    virtual void initMgr();
    // Frees both logs.
    virtual void clearData();

    // One logic run of the replay being played, if any (after the battle manager's).
    virtual void loop();
    // Deploys the first remaining recorded deployment, as the live battle made it; the battle
    // manager calls it while one is due (hasDropDue), so every record of a tick goes at that tick.
    virtual void dropTroop();
    // Whether a playback runs and its next recorded deployment is due at this battle tick.
    bool hasDropDue(int battleTick) const { return playing && nextDrop < drops.size() && battleTick >= nextDropTick; }
    // The recorded deployments not played yet.
    size_t dropsLeft() const { return drops.size() - nextDrop; }
    // The recording has ended: the end panel and play-again.
    virtual void showEndTime();
    // Play again, by the replay state.
    virtual void replay();
    // Leaves the replay for home.
    virtual void returnHome();
    virtual void setReplayState(int state) { replayState = state; }
    int getReplayState() const { return replayState; }

    // Takes the defence and attack logs over (sorted by log id, lowest first) and collects the
    // defence logs and island reports that are new since it last looked.
    virtual void onGetReplayBattleList(CmdReceiveReplayBattleList* reply);
    // Starts the battle the replay record describes and keeps the drops to play.
    virtual void onGetReplayBattleInfo(const ReplayRecord& record);
    // A revenge battle: unless the server refused it, keeps the description and starts it under
    // the clouds.
    virtual void onGetBattleRevenge(int errorCode, const BattleDescription& battle);
    virtual void startRevenge();
    // Prepares an automatic battle from a recording.
    virtual void saveForAutoBattle(const ReplayRecord& record);

    // Requests: the battle log (9010), a recorded battle (9011), the first log's replay, a
    // revenge on the attacker of a defence-log entry (9013; nothing when no entry has that id) and a
    // recorded battle for debugging (9038).
    virtual void sendGetLogInfo();
    virtual void showEffectReplayBattle(int logId, int key);
    virtual void sendReplayBattle(int logId, int key);
    virtual void replayFirstLog();
    virtual void sendRevenge(int logId);
    virtual void showDebugReplayBattle(int logId, int key);
    // A friend's attack on the player, from his message: the names, the state and the id that
    // play again asks for are set, and the recording is asked for.
    virtual void showFriendAttackReplay(int replayId, const std::string& attacker, const std::string& defender);
    virtual void sendDebugBattle(int logId, int key);

    // The panels (ReplayPanelsView): each made once, added to the game screen and shown. The
    // defence-log popup is made with the manager and kept until it ends.
    virtual void hideAllGuiReplay();
    virtual void showReplayEndGui();
    virtual void showGuiTimeReplay();
    virtual void showGuiBottomRight();
    virtual void showGuiTopLeft();
    virtual void showGuiTopRight();

    // The names the report screens set before a replay: who attacked, who defended.
    void setReplayNames(const std::string& attacker, const std::string& defender) {
        attackerName = attacker;
        defenderName = defender;
    }
    const std::string& getAttackerName() const { return attackerName; }
    const std::string& getDefenderName() const { return defenderName; }

    bool isPlaying() const { return playing; }
    bool isFirstDropPending() const { return firstDropPending; }
    int getReplayTick() const { return replayTick; }
    int getNextDropTick() const { return nextDropTick; }
    int getDuration() const { return duration; }

    std::vector<LogBattleData> defenceLogs;
    std::vector<LogBattleData> attackLogs;
    std::vector<LogBattleData> newDefenceLogs;
    std::vector<LogBattleData> newIslandReports;
    long long lastSeenTime = -1;         // -1: the player's last online time
    std::vector<ReplayDropStruct> drops; // a copy of the recording's, played from nextDrop on
    int startTick = 0;
    int endTick = 0;
    int recordedPercentage = 0;
    int requestedLogId = 0;
    int requestedKey = 0;
    int warId = -1;
    int sharedReplayId = 0;
    std::optional<BattleDescription> revenge; // the revenge battle waiting for the clouds

protected:
    friend class ManagerInstance<ReplayMgr>;
    ReplayMgr() = default;
    void instanceMade();
    void instanceEnding();

    int replayTick = -1;
    size_t nextDrop = 0; // the index in drops of the next deployment to play
    int nextDropTick = 0;
    int duration = 0;
    bool firstDropPending = false;
    int replayState = STATE_LOG;
    std::string attackerName;
    std::string defenderName;
    bool playing = false;
};
