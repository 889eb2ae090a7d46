#include "Game/Battle/BattleMgr.h"

#include "Game/Battle/BattleData.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/Network/Battle/CmdSendAckBattle.h"
#include "Game/Network/Battle/CmdSendEndBattle.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/CmdSendAddTroop.h"

BattleMgr::~BattleMgr() {
    clearPending();
    delete battleData;
    if (gui) gui->release();
}

void BattleMgr::instanceEnding() {}

void BattleMgr::clearPending() {
    for (CmdSendAddTroop* r : pendingTroops) delete r;
    pendingTroops.clear();
    for (CmdSendAddTroop* r : reportCopies) delete r;
    reportCopies.clear();
}

void BattleMgr::init() {
    if (!battleData) battleData = new BattleData();
    running = false;
    tick = 0;
}

void BattleMgr::initGui() {}

void BattleMgr::returnHome() {
    running = false;
    showGoHome(false);
}

void BattleMgr::deleteBattle() { running = false; }

void BattleMgr::resetData() {
    tick = 0;
    addTroopSequence = 0;
    stars = gold = elixir = darkElixir = trophy = percentage = 0;
    connected = true;
    for (CmdSendAddTroop* r : pendingTroops) delete r;
    pendingTroops.clear();
}

void BattleMgr::clearAllObj() {
    if (battleData) battleData->clearAllObj();
}

void BattleMgr::loop() {
    if (!running) return;
    ++tick;
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) data->getGameEffect()->loop();
    if (tick % kAckTicks == 0) sendCmdAck();
}

void BattleMgr::queueAddTroop(CmdSendAddTroop* record) {
    if (record == nullptr) return;
    record->sequence = addTroopSequence;
    if (!GameDataMgr::writeReplayUrl.empty()) {
        auto* copy = new CmdSendAddTroop();
        copy->code = record->code;
        copy->cell = record->cell;
        copy->tick = record->tick;
        copy->sequence = record->sequence;
        reportCopies.push_back(copy);
    }
    if (addTroopSequence == 0) {
        record->putData();
        record->pack();
        ServerCommunication::getInstance()->waitToSend(record);
    } else {
        pendingTroops.push_back(record);
    }
    ++addTroopSequence;
}

void BattleMgr::sendCmdAck() {
    if (!connected || !sendBattleMessages) return;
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
    return "check sum curLoop numObj,hp,dx,dy,ext : " + std::to_string(tick) + " " + std::to_string(addTroopSequence);
}

void BattleMgr::sendCmdEndBattle(int) {
    if (!sendBattleMessages) return;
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
                 checkSum, addTroopSequence);
    end->pack();
    ServerCommunication::getInstance()->waitToSend(end);
}

void BattleMgr::onGetBattleInfo(const BattleDescription& battle) {
    description = battle;
    clearPending();
    addTroopSequence = 0;
    tick = 0;
    running = true;
}

void BattleMgr::onGetAddTroopMsg(bool accepted) { lastAddTroopAccepted = accepted; }

void BattleMgr::onGetBattleUpdate(bool value) {
    lastBattleUpdate = value;
    running = false;
}

void BattleMgr::showGoHome(bool show) { goHomeShown = show; }

// Not built yet.
void BattleMgr::startBattle() {}
void BattleMgr::startBattleEvent() {}
void BattleMgr::startBattleInWar() {}
void BattleMgr::endTime() {}
void BattleMgr::endBattle(int) {}
void BattleMgr::troopDie() {}
void BattleMgr::addPercentLife(int) {}
void BattleMgr::upStar() {}
void BattleMgr::addMoney(const std::string&, int) {}
void BattleMgr::addObjectToBattle(BuildingObject* building) {
    if (building) building->freeObject();
}
void BattleMgr::setTownHall(const BattleBuilding&) {}
void BattleMgr::setWall(const BattleBuilding&) {}
void BattleMgr::setDefenses(const BattleBuilding&) {}
void BattleMgr::setResources(const BattleBuilding&) {}
void BattleMgr::setTrap(const BattleBuilding&) {}
void BattleMgr::setClan(const BattleBuilding&) {}
void BattleMgr::setKingQueenBuilding(const BattleBuilding&) {}
void BattleMgr::setBuildingObject(const BattleBuilding&) {}
BattleObject* BattleMgr::addTroop(const std::string&, int, int, bool, int) { return nullptr; }
BattleObject* BattleMgr::addSpell(const std::string&, int, int, bool, int) { return nullptr; }
void BattleMgr::castSkill(BattleObject*) {}
void BattleMgr::startAddClanTroop(int) {}
void BattleMgr::startAddOlympusTroop(int) {}
void BattleMgr::dropTroopFromClanHouse(int) {}
void BattleMgr::dropKingQueenFromBuilding(int, const std::string&, int) {}
bool BattleMgr::subTroop(const std::string&, int) { return false; }
int BattleMgr::getLevelTroop(const std::string&, int) const { return 0; }
void BattleMgr::addToTroopList(const TroopStruct&) {}
void BattleMgr::addListTroopDrop(const std::string&, int, int) {}
void BattleMgr::autoDropTroop() {}
void BattleMgr::addSuperBuff(const std::string&, float) {}
float BattleMgr::getSuperBuff(const std::string&) const { return 0; }
void BattleMgr::addAresSwordBuff() {}
void BattleMgr::playEffectStar(int) {}
void BattleMgr::onEffectStarFinish() {}
void BattleMgr::showPercenLifeGui() {}
void BattleMgr::showBattleGuis() {}
void BattleMgr::showBattleGuiEnd(int) {}
void BattleMgr::showResultBattle(int) {}
void BattleMgr::hideAllGui() {}
void BattleMgr::changeSpeedGame(int) {}
void BattleMgr::showRedZone(int) {}
void BattleMgr::setAutoBattle(const std::vector<TroopStruct>&, const std::vector<int>&, int) {}
void BattleMgr::stepDrop(bool&, int&, std::vector<TroopStruct>&, int, bool, int) {}
