#include "Game/Battle/BattleMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Battle/CmdSendAckBattle.h"
#include "Game/Network/Training/CmdSendAddTroop.h"
#include "Game/Network/Battle/CmdSendEndBattle.h"
#include "Game/Network/ServerCommunication.h"

BattleMgr::~BattleMgr() { clearPending(); }

void BattleMgr::clearPending() {
    for (CmdSendAddTroop* r : pendingTroops) delete r;
    pendingTroops.clear();
    for (CmdSendAddTroop* r : replayCopies) delete r;
    replayCopies.clear();
}

void BattleMgr::init() {
    running = false;
    tick = 0;
}

void BattleMgr::returnHome() {
    running = false;
    showGoHome(false);
}

void BattleMgr::resetData() {
    tick = 0;
    deployments = 0;
    stars = gold = elixir = darkElixir = trophy = percentage = 0;
    ackAllowed = true;
    // The copies for the battle report stay until the report is written.
    for (CmdSendAddTroop* r : pendingTroops) delete r;
    pendingTroops.clear();
}

void BattleMgr::loop() {
    if (!running) return;
    ++tick;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->getGameEffect()->loop();
    if (tick % 300 == 0) sendCmdAck();
}

void BattleMgr::queueAddTroop(CmdSendAddTroop* record) {
    if (record == nullptr) return;
    record->sequence = deployments;
    if (!GameDataMgr::writeReplayUrl.empty()) {
        auto* copy = new CmdSendAddTroop();
        copy->code = record->code;
        copy->cell = record->cell;
        copy->tick = record->tick;
        copy->sequence = record->sequence;
        replayCopies.push_back(copy);
    }
    if (deployments == 0) {
        record->putData();
        record->pack();
        ServerCommunication::getInstance()->waitToSend(record);
    } else {
        pendingTroops.push_back(record);
    }
    ++deployments;
}

void BattleMgr::sendCmdAck() {
    if (!ackAllowed || !reported) return;
    // One acknowledgement carries everything pending; only a list too long for one frame is
    // split over several, so that no deployment is ever cut off.
    do {
        auto* ack = new CmdSendAckBattle();
        ack->putData(tick, &pendingTroops);
        ack->pack();
        ServerCommunication::getInstance()->waitToSend(ack);
    } while (!pendingTroops.empty());
}

std::string BattleMgr::getCheckSum() {
    return "check sum curLoop numObj,hp,dx,dy,ext : " + std::to_string(tick) + " " + std::to_string(deployments);
}

void BattleMgr::sendCmdEndBattle(int) {
    if (!reported) return;
    const std::string checkSum = getCheckSum();
    // Deployments that would not fit the end report's frame go out first in acknowledgements.
    while (CmdSendEndBattle::capacityFor(pendingTroops, checkSum) < pendingTroops.size()) {
        auto* ack = new CmdSendAckBattle();
        ack->putData(tick, &pendingTroops);
        ack->pack();
        ServerCommunication::getInstance()->waitToSend(ack);
    }
    auto* end = new CmdSendEndBattle();
    end->putData(tick, &pendingTroops, stars, gold, elixir, darkElixir, battleState == 1 ? trophy : 0, percentage,
                 checkSum, deployments);
    end->pack();
    ServerCommunication::getInstance()->waitToSend(end);
}

void BattleMgr::onGetBattleInfo(const BattleDescription& battle) {
    description = battle;
    clearPending();
    deployments = 0;
    tick = 0;
    running = true;
}

void BattleMgr::onGetAddTroopMsg(bool accepted) { lastAddTroopAccepted = accepted; }

void BattleMgr::onGetBattleUpdate(bool value) {
    lastBattleUpdate = value;
    running = false;
}
