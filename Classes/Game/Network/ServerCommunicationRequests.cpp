// The send operations of the player, city, item, training and research requests, and of the
// battle and replay requests. Each builds its packet, writes the body in the order the server
// reads it, applies its guard, and ends in waitToSend.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/Utility.h"
#include "Game/Shop/BuyResCallBack.h"
#include "Game/Data/GameDataMgr.h"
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
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace {

using request_sending::sendAs;
using request_sending::sendGeneric;

// Stands in as the body for requests that consist of the command alone, since sendAs and
// sendGeneric take a function that writes the fields.
void none(CPacket&) {}

} // namespace

// Starts as an empty std::function. Calling an empty one throws, so it has to be tested before
// use.
std::function<void(const CPacket& packet)> ServerCommunication::sendObserver;

// The common way out for commands without a body, also used by the clan, event, quest and payment
// requests. The packet is not returned, so a request that needs a field or a mark on its packet
// must build one itself.
void ServerCommunication::sendCustomMessage(int commandId) { sendGeneric(this, commandId, none); }

// ---- player ---------------------------------------------------------------------------------

void ServerCommunication::getUserInfo() {
    engine::log("get player info");
    sendAs<CmdSendGetPlayerInfo>(this, player_cmd::GET_PLAYER_INFO, none);
}

void ServerCommunication::getBuildingInfo() { sendAs<CmdSendGetBuildingInfo>(this, city_cmd::GET_BUILDING_INFO, none); }

// Shares its packet class with sendScoutPlayer; the command id tells the two apart.
void ServerCommunication::sendVisitFriend(int userId) {
    sendAs<CmdSendVisitFriend>(this, player_cmd::VISIT_FRIEND, [&](CPacket& p) { p.putInt(userId); });
}

// Starts a purchase of resources and keeps the callback for the answer. Returns false, with
// nothing changed, while another purchase is pending. Otherwise it takes a reference to the
// callback, records the amounts, starts the timeout and sends the three amounts. A null callback
// is allowed: the purchase is sent all the same.
bool ServerCommunication::sendBuyRes(BuyResCallBack* callback, int gold, int elixir, int darkElixir) {
    if (buyResPending) {
        // One purchase at a time; the caller keeps its callback.
        engine::log("purchase refused: another waits for the server");
        return false;
    }
    // The reference to a former callback is dropped and one to the new is taken only when the two
    // differ. Passing the same object again leaves its count as it was, so it cannot be freed
    // between release and retain.
    if (buyResCallBack && buyResCallBack != callback) buyResCallBack->release();
    if (callback && callback != buyResCallBack) callback->retain();
    buyResCallBack = callback;
    if (callback) {
        // The callback gets the amounts before the request leaves, so they are there whenever the
        // answer or the timeout uses it.
        callback->gold = gold;
        callback->elixir = elixir;
        callback->darkElixir = darkElixir;
    }
    // Set before sending, so a second call made from now on is refused at the top. This function
    // does not clear it.
    buyResPending = true;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A timer left over from an earlier purchase is removed first; otherwise it could run out
    // early against this one.
    scheduler->unschedule(schedule_selector(ServerCommunication::onBuyResTimeOut), this);
    scheduler->schedule(schedule_selector(ServerCommunication::onBuyResTimeOut), this, kBuyResTimeOut, 0,
                        kBuyResTimeOut, false);
    sendAs<CmdSendBuyRes>(this, player_cmd::BUY_RES, [&](CPacket& p) {
        p.putInt(gold);
        p.putInt(elixir);
        p.putInt(darkElixir);
    });
    return true;
}

void ServerCommunication::sendUpdateTut() {
    // Built by hand because the wait-for-reply mark must be set on the packet before it is queued,
    // and sendCustomMessage gives no access to it.
    auto* packet = new CmdSendCustomMessage(player_cmd::UPDATE_TUT);
    packet->setWaitForReply(true);
    packet->pack();
    waitToSend(packet);
}

// With store set, the local name changes at once, without waiting for the server's answer. Without
// it only the request is sent and GameDataMgr keeps the old name.
void ServerCommunication::sendChangeName(const std::string& name, bool store) {
    sendGeneric(this, player_cmd::CHANGE_NAME, [&](CPacket& p) { p.putString(name); });
    if (store) GameDataMgr::getInstance()->setPlayerName(name);
}

void ServerCommunication::sendGetCurTime() {
    // Without a connection the request is dropped silently, not queued for later.
    if (!connected) return;
    sendAs<CmdSendGetCurTime>(this, player_cmd::GET_CUR_TIME, none);
}

void ServerCommunication::sendGetRank(int kind) {
    sendGeneric(this, player_cmd::GET_RANK, [&](CPacket& p) { p.putByte(kind); });
}

void ServerCommunication::sendBuySheild(int offer) {
    sendGeneric(this, player_cmd::BUY_SHIELD, [&](CPacket& p) { p.putByte(offer); });
}

// Only queues the request; the connected flag is not touched here.
void ServerCommunication::sendDisconect() { sendGeneric(this, player_cmd::DISCONNECT, none); }

void ServerCommunication::sendBuyUranium(int amount) {
    sendGeneric(this, player_cmd::BUY_URANIUM, [&](CPacket& p) { p.putInt(amount); });
}

// The command is CLAN_SKILL_INFO: despite the name, the request is about the clan's skills.
void ServerCommunication::sendGetClanKillInfo(int clanId) {
    sendGeneric(this, player_cmd::CLAN_SKILL_INFO, [&](CPacket& p) { p.putInt(clanId); });
}

// ---- city -----------------------------------------------------------------------------------

void ServerCommunication::sendPlaceBuilding(const std::string& type, int x, int y, int builderId) {
    // Coordinates take one byte each, while the builder id is an int. A type of 5 characters gives
    // 7 + 1 + 1 + 4 = 13 bytes, the string being preceded by its two-byte length.
    sendAs<CmdSendPlaceBuilding>(this, city_cmd::PLACE_BUILDING, [&](CPacket& p) {
        p.putString(type);
        p.putByte(x);
        p.putByte(y);
        p.putInt(builderId);
    });
}

void ServerCommunication::sendMoveObj(const std::string& type, int objectId, int x, int y) {
    sendAs<CmdSendMoveObj>(this, city_cmd::MOVE_OBJ, [&](CPacket& p) {
        p.putString(type);
        p.putInt(objectId);
        p.putByte(x);
        p.putByte(y);
    });
}

// The body starts with the type although the function takes the object id first; sendMoveObj and
// cancelPlace write the same pair in that order.
void ServerCommunication::sendUpgradeBuilding(int objectId, const std::string& type, int builderId) {
    sendAs<CmdSendUpgrade>(this, city_cmd::UPGRADE, [&](CPacket& p) {
        p.putString(type);
        p.putInt(objectId);
        p.putInt(builderId);
    });
}

// The type is accepted but not sent; the object id alone names what is collected.
void ServerCommunication::sendCollect(int objectId, const std::string&) {
    sendAs<CmdSendCollect>(this, city_cmd::COLLECT, [&](CPacket& p) { p.putInt(objectId); });
}

// Uses the packet of sendQuickFinish with its command replaced by FINISH. The id has to be set
// before pack; without that line this would go out as a quick finish.
void ServerCommunication::sendFinish(int objectId, const std::string& type) {
    auto* packet = new CmdSendQuickFinish();
    packet->setCommandId(city_cmd::FINISH);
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

// Guards sendQuickFinish with a flag: while one obstacle finish is pending, further calls return
// without sending or reporting anything. The flag is raised before the request is queued.
void ServerCommunication::sendQuickFinishOBS(int objectId, const std::string& type) {
    if (obstacleFinishPending) return;
    obstacleFinishPending = true;
    sendQuickFinish(objectId, type);
}

// Sends a single wall in the form of a list, with a count of 1 before the id and position. Nothing
// is sent in edit mode, where moves are not reported one by one, or for a null wall.
void ServerCommunication::sendMoveListWall(Wall* wall) {
    if (GameDataMgr::isEditMode || wall == nullptr) return;
    auto* packet = new CmdSendMoveListWall();
    packet->putShort(1);
    packet->putInt(wall->id);
    packet->putByte(wall->posX);
    packet->putByte(wall->posY);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendMoveListWall(ListWall* row) {
    // Same two conditions as for a single wall. The row is checked before putData, which is handed
    // the pointer.
    if (GameDataMgr::isEditMode || row == nullptr) return;
    auto* packet = new CmdSendMoveListWall();
    packet->putData(row);
    packet->pack();
    waitToSend(packet);
}

// A list of one again, but the builder comes before the count and the option byte closes the body.
// Unlike moving, upgrading is not blocked by edit mode.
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
    sendAs<CmdSendCancelPlacing>(this, city_cmd::CANCEL_PLACING, [&](CPacket& p) {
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

// Same packet and body as sendRemoveOBS; only the command id differs and marks the end of the
// removal.
void ServerCommunication::sendFinishRemoveOBS(int objectId, const std::string& type, int builderId) {
    auto* packet = new CmdSendRemoveOBS();
    packet->setCommandId(city_cmd::FINISH_REMOVE_OBSTACLE);
    packet->putData(objectId, type, builderId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendRebuildClanCastle() {
    sendAs<CmdSendRebuildClanCastle>(this, city_cmd::REBUILD_CLAN_CASTLE, none);
}

void ServerCommunication::sendResetDecoration(int decorationId) {
    sendGeneric(this, city_cmd::RESET_DECORATION, [&](CPacket& p) { p.putInt(decorationId); });
}

void ServerCommunication::sendHarvestRose(int roseId) {
    sendGeneric(this, city_cmd::HARVEST_ROSE, [&](CPacket& p) { p.putInt(roseId); });
}

// A rose is removed with the obstacle packet under the REMOVE_ROSE command, so a change to that
// packet's putData affects both kinds of removal.
void ServerCommunication::sendRemoveRose(int roseId, const std::string& type, int builderId) {
    engine::log("sendRemoveRose.............");
    auto* packet = new CmdSendRemoveOBS();
    packet->setCommandId(city_cmd::REMOVE_ROSE);
    packet->putData(roseId, type, builderId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendFinishRemoveRose(int objectId, bool flag) {
    sendGeneric(this, city_cmd::FINISH_REMOVE_ROSE, [&](CPacket& p) {
        p.putInt(objectId);
        p.putByte(flag ? 1 : 0);
    });
}

void ServerCommunication::sendOpenSlotDEC(int decorationId, int slot) {
    sendGeneric(this, city_cmd::OPEN_JEWEL_SLOT, [&](CPacket& p) {
        p.putInt(decorationId);
        p.putByte(slot);
    });
}

// The count is a short here, while the slot and socket numbers of the neighbouring jewel requests
// are bytes.
void ServerCommunication::sendUpgradeJewel(int jewelId, int count) {
    sendGeneric(this, city_cmd::UPGRADE_JEWEL, [&](CPacket& p) {
        p.putInt(jewelId);
        p.putShort(count);
    });
}

// Writes the decoration, the number of sockets and then three bytes for each socket, in the order
// of its array. Two sockets make 4 + 1 + 6 = 11 bytes. An empty list is still sent, with a count
// of 0.
void ServerCommunication::sendInsertJewels(int decorationId, const std::vector<std::array<int, 3>>& sockets) {
    sendGeneric(this, city_cmd::INSERT_JEWELS, [&](CPacket& p) {
        p.putInt(decorationId);
        p.putByte(static_cast<int>(sockets.size()));
        for (const std::array<int, 3>& socket : sockets)
            for (int field : socket) p.putByte(field);
    });
}

void ServerCommunication::sendUpgradeJewelInDEC(int decorationId, int socket) {
    sendGeneric(this, city_cmd::UPGRADE_INSERTED_JEWEL, [&](CPacket& p) {
        p.putInt(decorationId);
        p.putByte(socket);
    });
}

// Sends the whole layout of the base in one packet: a count, then id, type and position of each
// object. Any mode but 0 is passed to sendEditMapClan instead. The list is walked twice, first to
// count and measure, then to write.
void ServerCommunication::sendEditMap(int mode) {
    if (mode != 0) {
        sendEditMapClan();
        return;
    }
    const std::vector<MapObject*>& list = GameDataMgr::getInstance()->getBuildingList();
    // Leaves out objects whose type prefix is OBS or ROS. Both loops must use this same test, or
    // the count sent first would not match the entries after it.
    auto counted = [](const MapObject* o) {
        const std::string prefix = Utility::getObjectType(o->type);
        return prefix != "OBS" && prefix != "ROS";
    };
    auto* packet = new CmdSendCustomMessage(city_cmd::EDIT_MAP);
    int n = 0;
    // Starts at 4 for the leading count. Each object then adds its id, the string's two-byte
    // length, the type and two bytes of position, so two objects with 5-character types need 4 + 2
    // * 13 = 30. A new field must be added to this sum as well as to the second loop.
    int bytes = 4;
    for (const MapObject* o : list) {
        if (!counted(o)) continue;
        ++n;
        bytes += 4 + 2 + static_cast<int>(o->type.size()) + 1 + 1;
    }
    // A big base outgrows the generic capacity (about 768 objects); the body is sized to it.
    packet->reserveBody(bytes);
    packet->putInt(n);
    for (const MapObject* o : list) {
        if (!counted(o)) continue;
        packet->putInt(o->id);
        packet->putString(o->type);
        packet->putByte(o->posX);
        packet->putByte(o->posY);
    }
    engine::log("PACK SIZE: %d", packet->getSize());
    packet->pack();
    waitToSend(packet);
}

// The slot comes already split by the caller: the remainder is sent as an int before the layout,
// the quotient as a byte after it.
void ServerCommunication::sendSaveMap(int slotRemainder, const std::string& layout, int slotQuotient) {
    sendGeneric(this, city_cmd::SAVE_MAP, [&](CPacket& p) {
        p.putInt(slotRemainder);
        p.putString(layout);
        p.putByte(slotQuotient);
    });
}

void ServerCommunication::sendRepairTrap(int trapId) {
    sendGeneric(this, city_cmd::REPAIR_TRAP, [&](CPacket& p) { p.putInt(trapId); });
}

void ServerCommunication::sendChangeMode(int defenceId) {
    sendGeneric(this, city_cmd::CHANGE_MODE, [&](CPacket& p) { p.putInt(defenceId); });
}

void ServerCommunication::sendChangeDirection(int defenceId, int direction) {
    sendGeneric(this, city_cmd::CHANGE_DIRECTION, [&](CPacket& p) {
        p.putInt(defenceId);
        p.putByte(direction);
    });
}

void ServerCommunication::sendChangeTheme(int theme) {
    sendGeneric(this, city_cmd::CHANGE_THEME, [&](CPacket& p) { p.putByte(theme); });
}

void ServerCommunication::sendBuyTheme(int theme) {
    sendGeneric(this, city_cmd::BUY_THEME, [&](CPacket& p) { p.putByte(theme); });
}

// ---- items ----------------------------------------------------------------------------------

void ServerCommunication::sendGetItemInfo() { sendGeneric(this, player_cmd::GET_ITEM_INFO, none); }

// The target is named twice, by id and by text, after the item and a count of two bytes.
void ServerCommunication::sendUseItemItem(int itemId, int count, int targetId, const std::string& target) {
    sendAs<CmdSendUseTimeItem>(this, player_cmd::USE_TIME_ITEM, [&](CPacket& p) {
        p.putInt(itemId);
        p.putShort(count);
        p.putInt(targetId);
        p.putString(target);
    });
}

void ServerCommunication::sendUseItemRes(int itemId, int count) {
    sendGeneric(this, player_cmd::USE_RES_ITEM, [&](CPacket& p) {
        p.putInt(itemId);
        p.putShort(count);
    });
}

void ServerCommunication::sendUseHolyWater(int roseId) {
    const DataInventoryItem* water = GameDataMgr::getInstance()->getDataItem(10, 0);
    // When the inventory has no such item, the pointer is null and 0 is sent as the water's id.
    // The request goes out either way, so the refusal is left to the server.
    const int waterId = water ? water->id : 0;
    sendGeneric(this, player_cmd::USE_HOLY_WATER, [&](CPacket& p) {
        p.putInt(waterId);
        p.putInt(roseId);
    });
}

// ---- training and research ------------------------------------------------------------------

void ServerCommunication::sendTrainTroop(int barrackId, const std::string& troop, int count) {
    auto* packet = new CmdSendTrainTroop();
    packet->setCommandId(training_cmd::TRAIN_TROOP);
    // Training is marked as waiting for a reply; sendCancelTrainTroop, which shares the packet
    // class and body, does not set this mark.
    packet->setWaitForReply(true);
    packet->putData(barrackId, troop, count);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendCancelTrainTroop(int barrackId, const std::string& troop, int count) {
    auto* packet = new CmdSendTrainTroop();
    packet->setCommandId(training_cmd::CANCEL_TRAIN_TROOP);
    packet->putData(barrackId, troop, count);
    packet->pack();
    waitToSend(packet);
}

// The troop precedes the barrack, in the arguments as well as in the body, while sendTrainTroop
// takes the barrack first.
void ServerCommunication::sendFinishTrainTroop(const std::string& troop, int barrackId) {
    sendAs<CmdSendFinishTrainTroop>(this, training_cmd::FINISH_TRAIN_TROOP, [&](CPacket& p) {
        p.putString(troop);
        p.putInt(barrackId);
    });
}

void ServerCommunication::sendQuickTraining(int barrackId) {
    engine::log("SEND QUICK TRAIN>>>>>>>>>>>>");
    sendAs<CmdSendQuickTraining>(this, training_cmd::QUICK_TRAINING, [&](CPacket& p) { p.putInt(barrackId); });
}

void ServerCommunication::sendResearch(const std::string& code) {
    sendAs<CmdSendResearch>(this, training_cmd::RESEARCH, [&](CPacket& p) { p.putString(code); });
}

void ServerCommunication::sendQuickResearch() {
    sendAs<CmdSendQuickResearch>(this, training_cmd::QUICK_RESEARCH, none);
}

// Creating and cancelling a spell have the same body, the spell's code and a count of one byte;
// the command alone tells them apart.
void ServerCommunication::sendCreateSpell(const std::string& spell, int count) {
    sendGeneric(this, training_cmd::CREATE_SPELL, [&](CPacket& p) {
        p.putString(spell);
        p.putByte(count);
    });
}

void ServerCommunication::sendCancelSpell(const std::string& spell, int count) {
    sendGeneric(this, training_cmd::CANCEL_SPELL, [&](CPacket& p) {
        p.putString(spell);
        p.putByte(count);
    });
}

void ServerCommunication::sendFinishSpell(const std::string& spell) {
    sendGeneric(this, training_cmd::FINISH_SPELL, [&](CPacket& p) { p.putString(spell); });
}

// The argument is ignored and the body stays empty.
void ServerCommunication::sendQuickCreateSpell(int) { sendGeneric(this, training_cmd::QUICK_CREATE_SPELL, none); }

void ServerCommunication::sendHealKQ(int altar) {
    sendGeneric(this, training_cmd::HEAL_KQ, [&](CPacket& p) { p.putByte(altar); });
}

void ServerCommunication::sendUpdateKQ(int altar) {
    sendGeneric(this, training_cmd::UPDATE_KQ, [&](CPacket& p) { p.putByte(altar); });
}

void ServerCommunication::sendUpdateBarrack() { sendGeneric(this, training_cmd::UPDATE_BARRACK, none); }

// Sends type and count of the first entries of the list; the first argument is not used. The
// number of entries is limited on both sides: with 3 in the list, a count of 5 gives 3 and a count
// of -1 gives 0. A null list also gives 0, and the request is then sent with the count alone.
void ServerCommunication::sendRemoveTroop(int, int count, std::vector<TroopStruct>* troops) {
    // The count comes from the caller; never more entries than the list holds.
    const int n = troops == nullptr ? 0 : std::max(0, std::min(count, static_cast<int>(troops->size())));
    sendAs<CmdSendRemoveTroop>(this, training_cmd::REMOVE_TROOP, [&](CPacket& p) {
        p.putByte(n);
        for (int i = 0; i < n; ++i) {
            p.putString((*troops)[i].type);
            p.putShort((*troops)[i].count);
        }
    });
}

// Takes the whole list, with no count from the caller, and treats null as empty. An entry's count
// is one byte here but a short in sendRemoveTroop, so the two bodies are not interchangeable.
void ServerCommunication::sendRemoveSpell(std::vector<TroopStruct>* spells) {
    const int n = spells == nullptr ? 0 : static_cast<int>(spells->size());
    sendAs<CmdSendRemoveSpell>(this, training_cmd::REMOVE_SPELL, [&](CPacket& p) {
        p.putByte(n);
        for (int i = 0; i < n; ++i) {
            p.putString((*spells)[i].type);
            p.putByte((*spells)[i].count);
        }
    });
}

// ---- battle and replays ---------------------------------------------------------------------

int ServerCommunication::scaleFlag() { return MapMgr::scale > 0.6 ? 1 : 2; }

// The scale flag stands between the two arguments: with the map scale at 0.5, a call with 12 and 0
// sends 12, 2, 0. At a scale of 0.75 the middle value would be 1.
void ServerCommunication::sendFindMatch(int singleMap, int island) {
    sendAs<CmdSendGetBattleInfo>(this, battle_cmd::GET_BATTLE_INFO, [&](CPacket& p) {
        p.putInt(singleMap);
        p.putInt(scaleFlag());
        p.putInt(island);
    });
}

void ServerCommunication::sendGetSingleMapInfo() {
    sendAs<CmdSendGetSingleMapInfo>(this, battle_cmd::GET_SINGLE_MAP_INFO, none);
}

// Both numbers are passed on as they come, followed by the scale flag, which the attacks on a
// friend and on Olympus also put last.
void ServerCommunication::sendAttackOccupy(int first, int second) {
    sendGeneric(this, battle_cmd::ATTACK_OCCUPY, [&](CPacket& p) {
        p.putInt(first);
        p.putInt(second);
        p.putInt(scaleFlag());
    });
}

void ServerCommunication::sendOlympusAttack(int target) {
    sendAs<CmdSendOlympusAttack>(this, battle_cmd::OLYMPUS_ATTACK, [&](CPacket& p) {
        p.putInt(target);
        p.putInt(scaleFlag());
    });
}

// Viewing sends the replay id alone; no scale flag is added, unlike in the attack requests around
// it.
void ServerCommunication::sendViewSharedReplay(int replayId) {
    sendGeneric(this, battle_cmd::VIEW_SHARED_REPLAY, [&](CPacket& p) { p.putInt(replayId); });
}

void ServerCommunication::sendAttackFriend(int userId) {
    sendGeneric(this, battle_cmd::ATTACK_FRIEND, [&](CPacket& p) {
        p.putInt(userId);
        p.putInt(scaleFlag());
    });
}
