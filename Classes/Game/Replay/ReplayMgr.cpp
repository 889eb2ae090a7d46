#include "Game/Replay/ReplayMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdSendGetReplayBattleInfo.h"
#include "Game/Network/Battle/CmdSendRevenge.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

ReplayMgr::~ReplayMgr() {}

void ReplayMgr::instanceEnding() {}
void ReplayMgr::initMgr() {}
void ReplayMgr::clearData() {}
void ReplayMgr::dropTroop() {}
void ReplayMgr::showEndTime() {}
void ReplayMgr::replay() {}
void ReplayMgr::returnHome() {}
void ReplayMgr::startRevenge() {}
void ReplayMgr::saveForAutoBattle(const ReplayRecord&) {}
void ReplayMgr::showEffectReplayBattle(int logId, int key) { sendReplayBattle(logId, key); }
void ReplayMgr::showDebugReplayBattle(int logId, int key) { sendDebugBattle(logId, key); }
void ReplayMgr::hideAllGuiReplay() {}
void ReplayMgr::showReplayEndGui() {}
void ReplayMgr::showGuiTimeReplay() {}
void ReplayMgr::showGuiBottomRight() {}
void ReplayMgr::showGuiTopLeft() {}
void ReplayMgr::showGuiTopRight() {}

void ReplayMgr::loop() {}

void ReplayMgr::onGetReplayBattleList(CmdReceiveReplayBattleList* reply) {
    auto byId = [](const LogBattleData& a, const LogBattleData& b) { return a.logId < b.logId; };
    defenceLogs = std::move(reply->defenceLogs);
    attackLogs = std::move(reply->attackLogs);
    std::stable_sort(defenceLogs.begin(), defenceLogs.end(), byId);
    std::stable_sort(attackLogs.begin(), attackLogs.end(), byId);
    if (lastSeenTime < 0) lastSeenTime = GameDataMgr::getInstance()->myInfo.lastOnlineTime;
    newDefenceLogs.clear();
    for (const LogBattleData& log : defenceLogs)
        if (log.battleTime > lastSeenTime) newDefenceLogs.push_back(log);
    newIslandReports.clear();
    for (const LogBattleData& report : reply->islandReports)
        if (report.firstTime > lastSeenTime) newIslandReports.push_back(report);
    reply->islandReports.clear();
    lastSeenTime = Utility::getCurTime();
}

namespace {
constexpr int kLeadInTicks = ReplayMgr::kLeadInTicks;

// A recorded tick near the bottom of the range stays there instead of wrapping.
int leadIn(int firstDropTick) {
    const long long start = static_cast<long long>(firstDropTick) - kLeadInTicks;
    return static_cast<int>(std::max<long long>(start, std::numeric_limits<int>::min()));
}
} // namespace

void ReplayMgr::onGetReplayBattleInfo(const ReplayRecord& record) {
    drops = record.drops;
    startTick = drops.empty() ? 0 : leadIn(drops.front().tick);
    endTick = record.endTick;
    recordedPercentage = record.percentage;
    BattleMgr::getInstance()->onGetBattleInfo(describeReplay(record));
}

void ReplayMgr::onGetBattleRevenge(int errorCode, const BattleDescription& battle) {
    if (errorCode != 0) {
        engine::log("revenge refused: %d", errorCode);
        return;
    }
    revenge = battle;
    BattleMgr::getInstance()->onGetBattleInfo(battle);
}

namespace {

void sendRecorded(int command, int logId, int key) {
    auto* packet = new CmdSendGetReplayBattleInfo();
    packet->setCommandId(static_cast<short>(command));
    packet->putInt(logId);
    packet->putInt(key);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

} // namespace

void ReplayMgr::sendGetLogInfo() {
    auto* packet = new CmdSendCustomMessage(9010);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

void ReplayMgr::sendReplayBattle(int logId, int key) { sendRecorded(9011, logId, key); }

void ReplayMgr::replayFirstLog() {
    if (defenceLogs.empty()) return;
    sendReplayBattle(defenceLogs.front().logId, 0);
}

void ReplayMgr::sendRevenge(int logId) {
    const LogBattleData* entry = nullptr;
    for (const LogBattleData& log : defenceLogs)
        if (entry == nullptr && log.logId == logId) entry = &log;
    if (entry == nullptr) return;
    auto* packet = new CmdSendRevenge();
    packet->setCommandId(9013);
    packet->putInt(entry->opponentId);
    packet->putInt(ServerCommunication::scaleFlag());
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

void ReplayMgr::sendDebugBattle(int logId, int key) { sendRecorded(9038, logId, key); }
