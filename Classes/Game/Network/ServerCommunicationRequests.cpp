// The send operations of the player, city, item, training and research requests, and of the
// battle and replay requests. Each builds its packet, writes the body in the order the server
// reads it, applies its guard, and ends in waitToSend.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Shop/BuyResCallBack.h"
#include "Game/GameData/GameDataMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Network/Player/CmdSendBuyRes.h"
#include "Game/Network/City/CmdSendCancelPlacing.h"
#include "Game/Network/City/CmdSendCollect.h"
#include "Game/Network/Training/CmdSendFinishTrainTroop.h"
#include "Game/Network/Battle/CmdSendGetBattleInfo.h"
#include "Game/Network/City/CmdSendGetBuildingInfo.h"
#include "Game/Network/Player/CmdSendGetCurTime.h"
#include "Game/Network/Player/CmdSendGetPlayerInfo.h"
#include "Game/Network/Battle/CmdSendGetSingleMapInfo.h"
#include "Game/Network/City/CmdSendMoveListWall.h"
#include "Game/Network/City/CmdSendMoveObj.h"
#include "Game/Network/Battle/CmdSendOlympusAttack.h"
#include "Game/Network/City/CmdSendPlaceBuilding.h"
#include "Game/Network/City/CmdSendQuickFinish.h"
#include "Game/Network/Training/CmdSendQuickResearch.h"
#include "Game/Network/Training/CmdSendQuickTraining.h"
#include "Game/Network/City/CmdSendRebuildClanCastle.h"
#include "Game/Network/City/CmdSendRemoveOBS.h"
#include "Game/Network/Training/CmdSendRemoveSpell.h"
#include "Game/Network/Training/CmdSendRemoveTroop.h"
#include "Game/Network/Training/CmdSendResearch.h"
#include "Game/Network/Training/CmdSendTrainTroop.h"
#include "Game/Network/City/CmdSendUpgrade.h"
#include "Game/Network/City/CmdSendUpgradeWall.h"
#include "Game/Network/Player/CmdSendUseTimeItem.h"
#include "Game/Network/Player/CmdSendVisitFriend.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

// A packet of class T for the command, written by `body`, packed and sent.
template <class T, class F> void sendAs(ServerCommunication* s, int command, F body) {
    auto* packet = new T();
    packet->setCommandId(static_cast<short>(command));
    body(*packet);
    packet->pack();
    s->waitToSend(packet);
}

template <class F> void sendGeneric(ServerCommunication* s, int command, F body) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(command));
    body(*packet);
    packet->pack();
    s->waitToSend(packet);
}

void none(CPacket&) {}

} // namespace

std::function<void(const CPacket& packet)> ServerCommunication::sendObserver;

void ServerCommunication::sendCustomMessage(int commandId) { sendGeneric(this, commandId, none); }

// ---- player ---------------------------------------------------------------------------------

void ServerCommunication::getUserInfo() {
    engine::log("get player info");
    sendAs<CmdSendGetPlayerInfo>(this, 1001, none);
}

void ServerCommunication::getBuildingInfo() { sendAs<CmdSendGetBuildingInfo>(this, 1002, none); }

void ServerCommunication::sendVisitFriend(int userId) {
    sendAs<CmdSendVisitFriend>(this, 1006, [&](CPacket& p) { p.putInt(userId); });
}

void ServerCommunication::sendBuyRes(BuyResCallBack* callback, int gold, int elixir, int darkElixir) {
    if (buyResPending) return; // one purchase at a time; the caller keeps its callback
    if (buyResCallBack && buyResCallBack != callback) buyResCallBack->release();
    if (callback && callback != buyResCallBack) callback->retain();
    buyResCallBack = callback;
    if (callback) {
        callback->gold = gold;
        callback->elixir = elixir;
        callback->darkElixir = darkElixir;
    }
    buyResPending = true;
    sendAs<CmdSendBuyRes>(this, 1008, [&](CPacket& p) {
        p.putInt(gold);
        p.putInt(elixir);
        p.putInt(darkElixir);
    });
}

void ServerCommunication::sendUpdateTut() {
    auto* packet = new CmdSendCustomMessage(1009);
    packet->setWaitForReply(true);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendChangeName(const std::string& name) {
    sendGeneric(this, 1011, [&](CPacket& p) { p.putString(name); });
    GameDataMgr* data = GameDataMgr::getInstance();
    data->myInfo.name = name;
    data->shownInfo.name = name;
}

void ServerCommunication::sendGetCurTime() {
    if (!connected) return;
    sendAs<CmdSendGetCurTime>(this, 1015, none);
}

void ServerCommunication::sendGetRank(int kind) {
    sendGeneric(this, 1016, [&](CPacket& p) { p.putByte(kind); });
}

void ServerCommunication::sendBuySheild(int offer) {
    sendGeneric(this, 1018, [&](CPacket& p) { p.putByte(offer); });
}

void ServerCommunication::sendDisconect() { sendGeneric(this, 1032, none); }

void ServerCommunication::sendBuyUranium(int amount) {
    sendGeneric(this, 1044, [&](CPacket& p) { p.putInt(amount); });
}

void ServerCommunication::sendGetClanKillInfo(int clanId) {
    sendGeneric(this, 1045, [&](CPacket& p) { p.putInt(clanId); });
}

// ---- city -----------------------------------------------------------------------------------

void ServerCommunication::sendPlaceBuilding(const std::string& type, int x, int y, int builderId) {
    sendAs<CmdSendPlaceBuilding>(this, 2001, [&](CPacket& p) {
        p.putString(type);
        p.putByte(x);
        p.putByte(y);
        p.putInt(builderId);
    });
}

void ServerCommunication::sendMoveObj(const std::string& type, int objectId, int x, int y) {
    sendAs<CmdSendMoveObj>(this, 2002, [&](CPacket& p) {
        p.putString(type);
        p.putInt(objectId);
        p.putByte(x);
        p.putByte(y);
    });
}

void ServerCommunication::sendUpgradeBuilding(int objectId, const std::string& type, int builderId) {
    sendAs<CmdSendUpgrade>(this, 2003, [&](CPacket& p) {
        p.putString(type);
        p.putInt(objectId);
        p.putInt(builderId);
    });
}

void ServerCommunication::sendCollect(int objectId, const std::string&) {
    sendAs<CmdSendCollect>(this, 2004, [&](CPacket& p) { p.putInt(objectId); });
}

void ServerCommunication::sendFinish(int objectId, const std::string& type) {
    auto* packet = new CmdSendQuickFinish();
    packet->setCommandId(2005);
    packet->putData(objectId, type);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendQuickFinish(int objectId, const std::string& type) {
    auto* packet = new CmdSendQuickFinish();
    packet->putData(objectId, type);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendQuickFinishOBS(int objectId, const std::string& type) {
    if (obstacleFinishPending) return;
    obstacleFinishPending = true;
    sendQuickFinish(objectId, type);
}

void ServerCommunication::sendMoveListWall(Wall* wall) {
    if (GameDataMgr::isEditMode || wall == nullptr) return;
    auto* packet = new CmdSendMoveListWall();
    packet->putShort(1);
    packet->putInt(wall->id);
    packet->putByte(wall->gridX);
    packet->putByte(wall->gridY);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendMoveListWall(ListWall* row) {
    if (GameDataMgr::isEditMode || row == nullptr) return;
    auto* packet = new CmdSendMoveListWall();
    packet->putData(row);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendUpgradeWall(Wall* wall, int builderId, bool option) {
    if (wall == nullptr) return;
    auto* packet = new CmdSendUpgradeWall();
    packet->putInt(builderId);
    packet->putShort(1);
    packet->putInt(wall->id);
    packet->putByte(option ? 1 : 0);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendUpgradeWall(ListWall* row, int builderId, bool option) {
    if (row == nullptr) return;
    auto* packet = new CmdSendUpgradeWall();
    packet->putData(row, builderId, option);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::cancelPlace(int objectId, const std::string& type) {
    sendAs<CmdSendCancelPlacing>(this, 2009, [&](CPacket& p) {
        p.putString(type);
        p.putInt(objectId);
    });
}

void ServerCommunication::sendRemoveOBS(int objectId, const std::string& type, int builderId) {
    engine::log("sendRemoveOBS.............");
    auto* packet = new CmdSendRemoveOBS();
    packet->putData(objectId, type, builderId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendFinishRemoveOBS(int objectId, const std::string& type, int builderId) {
    auto* packet = new CmdSendRemoveOBS();
    packet->setCommandId(2011);
    packet->putData(objectId, type, builderId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendRebuildClanCastle() { sendAs<CmdSendRebuildClanCastle>(this, 2012, none); }

void ServerCommunication::sendResetDecoration(int decorationId) {
    sendGeneric(this, 2014, [&](CPacket& p) { p.putInt(decorationId); });
}

void ServerCommunication::sendHarvestRose(int roseId) {
    sendGeneric(this, 2016, [&](CPacket& p) { p.putInt(roseId); });
}

void ServerCommunication::sendRemoveRose(int roseId, const std::string& type, int builderId) {
    engine::log("sendRemoveRose.............");
    auto* packet = new CmdSendRemoveOBS();
    packet->setCommandId(2017);
    packet->putData(roseId, type, builderId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendFinishRemoveRose(int objectId, bool flag) {
    sendGeneric(this, 2019, [&](CPacket& p) {
        p.putInt(objectId);
        p.putByte(flag ? 1 : 0);
    });
}

void ServerCommunication::sendOpenSlotDEC(int decorationId, int slot) {
    sendGeneric(this, 2020, [&](CPacket& p) {
        p.putInt(decorationId);
        p.putByte(slot);
    });
}

void ServerCommunication::sendUpgradeJewel(int jewelId, int count) {
    sendGeneric(this, 2022, [&](CPacket& p) {
        p.putInt(jewelId);
        p.putShort(count);
    });
}

void ServerCommunication::sendEditMap(int mode) {
    if (mode != 0) {
        // The clan-war layout belongs with the clan-war requests.
        engine::log("sendEditMap: clan-war layout %d is not sent from here", mode);
        return;
    }
    const std::vector<MapObject*>& list = GameDataMgr::getInstance()->getBuildingList();
    auto counted = [](const MapObject* o) {
        const std::string prefix = Utility::getObjectType(o->type);
        return prefix != "OBS" && prefix != "ROS";
    };
    auto* packet = new CmdSendCustomMessage(2024);
    int n = 0;
    for (const MapObject* o : list)
        if (counted(o)) ++n;
    packet->putInt(n);
    for (const MapObject* o : list) {
        if (!counted(o)) continue;
        packet->putInt(o->id);
        packet->putString(o->type);
        packet->putByte(o->gridX);
        packet->putByte(o->gridY);
    }
    engine::log("PACK SIZE: %d", packet->getSize());
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendSaveMap(int slotRemainder, const std::string& layout, int slotQuotient) {
    sendGeneric(this, 2025, [&](CPacket& p) {
        p.putInt(slotRemainder);
        p.putString(layout);
        p.putByte(slotQuotient);
    });
}

void ServerCommunication::sendRepairTrap(int trapId) {
    sendGeneric(this, 2027, [&](CPacket& p) { p.putInt(trapId); });
}

void ServerCommunication::sendChangeMode(int defenceId) {
    sendGeneric(this, 2028, [&](CPacket& p) { p.putInt(defenceId); });
}

void ServerCommunication::sendChangeDirection(int defenceId, int direction) {
    sendGeneric(this, 2029, [&](CPacket& p) {
        p.putInt(defenceId);
        p.putByte(direction);
    });
}

void ServerCommunication::sendChangeTheme(int theme) {
    sendGeneric(this, 2030, [&](CPacket& p) { p.putByte(theme); });
}

void ServerCommunication::sendBuyTheme(int theme) {
    sendGeneric(this, 2031, [&](CPacket& p) { p.putByte(theme); });
}

// ---- items ----------------------------------------------------------------------------------

void ServerCommunication::sendGetItemInfo() { sendGeneric(this, 10001, none); }

void ServerCommunication::sendUseItemItem(int itemId, int count, int targetId, const std::string& target) {
    sendAs<CmdSendUseTimeItem>(this, 10003, [&](CPacket& p) {
        p.putInt(itemId);
        p.putShort(count);
        p.putInt(targetId);
        p.putString(target);
    });
}

void ServerCommunication::sendUseItemRes(int itemId, int count) {
    sendGeneric(this, 10005, [&](CPacket& p) {
        p.putInt(itemId);
        p.putShort(count);
    });
}

void ServerCommunication::sendUseHolyWater(int roseId) {
    const DataInventoryItem* water = GameDataMgr::getInstance()->getDataItem(10, 0);
    const int waterId = water ? water->id : 0;
    sendGeneric(this, 10006, [&](CPacket& p) {
        p.putInt(waterId);
        p.putInt(roseId);
    });
}

// ---- training and research ------------------------------------------------------------------

void ServerCommunication::sendTrainTroop(int barrackId, const std::string& troop, int count) {
    auto* packet = new CmdSendTrainTroop();
    packet->setCommandId(11001);
    packet->setWaitForReply(true);
    packet->putData(barrackId, troop, count);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendCancelTrainTroop(int barrackId, const std::string& troop, int count) {
    auto* packet = new CmdSendTrainTroop();
    packet->setCommandId(11002);
    packet->putData(barrackId, troop, count);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendFinishTrainTroop(const std::string& troop, int barrackId) {
    sendAs<CmdSendFinishTrainTroop>(this, 11003, [&](CPacket& p) {
        p.putString(troop);
        p.putInt(barrackId);
    });
}

void ServerCommunication::sendQuickTraining(int barrackId) {
    engine::log("SEND QUICK TRAIN>>>>>>>>>>>>");
    sendAs<CmdSendQuickTraining>(this, 11004, [&](CPacket& p) { p.putInt(barrackId); });
}

void ServerCommunication::sendResearch(const std::string& code) {
    sendAs<CmdSendResearch>(this, 11005, [&](CPacket& p) { p.putString(code); });
}

void ServerCommunication::sendQuickResearch() { sendAs<CmdSendQuickResearch>(this, 11007, none); }

void ServerCommunication::sendCreateSpell(const std::string& spell, int count) {
    sendGeneric(this, 11008, [&](CPacket& p) {
        p.putString(spell);
        p.putByte(count);
    });
}

void ServerCommunication::sendCancelSpell(const std::string& spell, int count) {
    sendGeneric(this, 11009, [&](CPacket& p) {
        p.putString(spell);
        p.putByte(count);
    });
}

void ServerCommunication::sendFinishSpell(const std::string& spell) {
    sendGeneric(this, 11010, [&](CPacket& p) { p.putString(spell); });
}

void ServerCommunication::sendQuickCreateSpell(int) { sendGeneric(this, 11011, none); }

void ServerCommunication::sendHealKQ(int altar) {
    sendGeneric(this, 11012, [&](CPacket& p) { p.putByte(altar); });
}

void ServerCommunication::sendUpdateKQ(int altar) {
    sendGeneric(this, 11013, [&](CPacket& p) { p.putByte(altar); });
}

void ServerCommunication::sendUpdateBarrack() { sendGeneric(this, 11014, none); }

void ServerCommunication::sendRemoveTroop(int, int count, std::vector<TroopStruct>* troops) {
    // The count comes from the caller; never more entries than the list holds.
    const int n = troops == nullptr ? 0 : std::max(0, std::min(count, static_cast<int>(troops->size())));
    sendAs<CmdSendRemoveTroop>(this, 11015, [&](CPacket& p) {
        p.putByte(n);
        for (int i = 0; i < n; ++i) {
            p.putString((*troops)[i].type);
            p.putShort((*troops)[i].count);
        }
    });
}

void ServerCommunication::sendRemoveSpell(std::vector<TroopStruct>* spells) {
    const int n = spells == nullptr ? 0 : static_cast<int>(spells->size());
    sendAs<CmdSendRemoveSpell>(this, 11016, [&](CPacket& p) {
        p.putByte(n);
        for (int i = 0; i < n; ++i) {
            p.putString((*spells)[i].type);
            p.putByte((*spells)[i].count);
        }
    });
}

// ---- battle and replays ---------------------------------------------------------------------

int ServerCommunication::scaleFlag() { return MapMgr::scale > 0.6 ? 1 : 2; }

void ServerCommunication::sendFindMatch(int singleMap, int island) {
    sendAs<CmdSendGetBattleInfo>(this, 9001, [&](CPacket& p) {
        p.putInt(singleMap);
        p.putInt(scaleFlag());
        p.putInt(island);
    });
}

void ServerCommunication::sendGetSingleMapInfo() { sendAs<CmdSendGetSingleMapInfo>(this, 9009, none); }

void ServerCommunication::sendAttackOccupy(int first, int second) {
    sendGeneric(this, 9017, [&](CPacket& p) {
        p.putInt(first);
        p.putInt(second);
        p.putInt(scaleFlag());
    });
}

void ServerCommunication::sendOlympusAttack(int target) {
    sendAs<CmdSendOlympusAttack>(this, 9018, [&](CPacket& p) {
        p.putInt(target);
        p.putInt(scaleFlag());
    });
}

void ServerCommunication::sendViewSharedReplay(int replayId) {
    sendGeneric(this, 9019, [&](CPacket& p) { p.putInt(replayId); });
}

void ServerCommunication::sendAttackFriend(int userId) {
    sendGeneric(this, 9036, [&](CPacket& p) {
        p.putInt(userId);
        p.putInt(scaleFlag());
    });
}
