#include "Game/Replay/ReplayMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BuildingObject.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "Game/Network/Battle/CmdSendGetReplayBattleInfo.h"
#include "Game/Network/Battle/CmdSendRevenge.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/Log.h"

#include <algorithm>

ReplayMgr::~ReplayMgr() { delete revengeInfo; }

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

void ReplayMgr::onGetReplayBattleInfo(CmdReceiveReplayBattleInfo* reply) {
    auto* info = new CmdReceiveBattleInfo();
    info->takeSidesAndBuildings(*reply);
    info->opponentId = reply->replayUserId;
    for (const ReplayDropStruct& d : reply->drops) info->army.emplace_back(d.type, 1, d.level);
    info->attackerClanTroops = reply->attackerClanTroops;
    info->defenderClanTroops = reply->defenderClanTroops;
    info->heroValues = reply->heroValues;
    for (int i = 0; i < CmdReceiveBattleInfo::BonusCount; ++i) info->bonuses[i] = reply->bonuses[i];
    info->thirdHeroType = reply->thirdHeroType;
    info->olympusValue = -1;
    info->modeIds = reply->modeIds;
    info->modes = reply->modes;
    info->theme = reply->theme;
    info->speedBonus = reply->speedBonus;
    info->buildingHpBonus = reply->buildingHpBonus;
    drops = reply->drops;
    dropCells = reply->dropCells;
    startTick = drops.empty() ? 0 : drops.front().tick - 90;
    endTick = reply->endTick;
    recordedPercentage = reply->percentage;
    BattleMgr::getInstance()->onGetBattleInfo(info);
    delete info;
}

void ReplayMgr::onGetBattleRevenge(CmdReceiveBattleInfo* reply) {
    if (reply->getErrorCode() != 0) {
        engine::log("revenge refused: %d", reply->getErrorCode());
        delete reply;
        return;
    }
    delete revengeInfo;
    revengeInfo = reply;
    BattleMgr::getInstance()->onGetBattleInfo(reply);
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
