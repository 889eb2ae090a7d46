/*
 * Sends the player's clan requests and applies their outcome when the reply comes. What a reply
 * will need (the record, the price or a flag) is kept from the request until then, and most
 * handlers ignore a reply for which nothing is kept. Success is written into the own clan record;
 * a refusal is logged, then the payment is given back or the clan's record asked for again where
 * the request calls for it.
 */
#include "Game/Clan/ClanMgr.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanLevels.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

namespace {

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// The cast gives null both when there is no such building and when it is of another type; either
// way nothing is refreshed.
void refreshCastle() {
    if (auto* castle = dynamic_cast<ClanCastleObject*>(data()->getBuilding("CLC_1"))) castle->updateClan();
}

// The player's uranium may stand above the altars' room for it (bought, or their room fell):
// paying and giving back move it by the price alone, never down to that room.
void payUranium(long long amount) { data()->setMoney("uranium", data()->getMoney("uranium") - amount); }

void refused(const char* what, int code) { engine::log("ClanMgr: %s refused with %d, nothing changed", what, code); }

} // namespace

// goldPaid is the sum to give back if the request cannot go now or the server refuses it later.
void ClanMgr::createClan(const ClanInfoStruct& record, int goldPaid) {
    ServerCommunication* server = ServerCommunication::getInstance();
    if (creating || server->isClanRequestPending()) {
        // The request would not go: nothing is bought.
        data()->addMoney("gold", goldPaid);
        return;
    }
    creating = record;
    // Set on the kept copy only; the record that is sent stays as the caller filled it.
    creating->clanTrophies = data()->myInfo.trophies;
    creationGold = goldPaid;
    server->sendCreateClan(record);
}

void ClanMgr::onCreateReply(int code, int clanId) {
    if (!creating) return;
    ClanInfoStruct record = *creating;
    // Cleared before the code is looked at, so a refusal too makes room for the next creation.
    creating.reset();
    if (code != 0) {
        refused("the creation", code);
        data()->addMoney("gold", creationGold);
        return;
    }
    record.id = clanId;
    data()->myInfo.clan = record;
    data()->setClanId(clanId);
}

void ClanMgr::editClan(const ClanInfoStruct& record) {
    editing = record;
    ServerCommunication::getInstance()->sendEditClan(record);
}

void ClanMgr::onEditReply(int code) {
    if (!editing) return;
    ClanInfoStruct record = *editing;
    editing.reset();
    if (code != 0) {
        refused("the edit", code);
        return;
    }
    // What the page edits; the rest of the own record is the server's.
    ClanInfoStruct& own = data()->myInfo.clan;
    own.name = record.name;
    own.avatar = record.avatar;
    own.entryType = record.entryType;
    own.requiredTrophies = record.requiredTrophies;
    own.description = record.description;
    refreshCastle();
}

void ClanMgr::joinClan(const ClanInfoStruct& record) {
    ServerCommunication* server = ServerCommunication::getInstance();
    if (server->isClanRequestPending()) return;
    joining = record;
    server->sendJoinClan(record.id, "");
}

// True only when the player has just become a member through this reply.
bool ClanMgr::onJoinReply(int code) {
    if (!joining) return false;
    ClanInfoStruct record = *joining;
    joining.reset();
    if (code != 0) {
        refused("the join", code);
        return false;
    }
    data()->myInfo.clan = record;
    // Has to follow the line above: the hero's name, level and the clan level check are read from
    // the own clan record.
    CityMgr::getInstance()->createHolyOnCity();
    return true;
}

// The uranium is taken at once and its price queued. Several upgrades may be under way, and
// replies are matched to prices by order alone, oldest first.
void ClanMgr::upgradeSkill(int skill, int price) {
    payUranium(price);
    skillPrices.push_back(price);
    ServerCommunication::getInstance()->sendUpgradeClanSkill(skill);
}

void ClanMgr::onSkillReply(int code, int skill) {
    const int price = skillPrices.empty() ? 0 : skillPrices.front();
    if (!skillPrices.empty()) skillPrices.pop_front();
    if (code != 0) {
        refused("the skill", code);
        // A negative price pays back: from 1200 uranium a price of 500 leaves 700, and
        // payUranium(-500) makes it 1200 again.
        payUranium(-price);
        return;
    }
    data()->upgradeClanSKill(skill);
    data()->updateBuffFromClanSkill(skill);
}

// Takes no uranium here. The queued price serves as the mark of a waiting request: the reply
// handler removes it without reading it.
void ClanMgr::startUpgrade(int price) {
    upgradePrices.push_back(price);
    ServerCommunication::getInstance()->sendCustomMessage(clan_cmd::START_UPGRADE);
}

void ClanMgr::onStartUpgradeReply(int code) {
    if (upgradePrices.empty()) return;
    upgradePrices.pop_front();
    if (code == 0) return;
    refused("the clan upgrade", code);
    ServerCommunication::getInstance()->sendGetClanDetail(data()->myInfo.clan.id);
}

void ClanMgr::quickFinish() {
    quickFinishing = true;
    ServerCommunication::getInstance()->sendCustomMessage(clan_cmd::QUICK_FINISH_UPGRADE);
}

void ClanMgr::onQuickFinishReply(int code) {
    if (!quickFinishing) return;
    quickFinishing = false;
    GameDataMgr* d = data();
    if (code != 0) {
        refused("the quick finish", code);
        // The page showed the next level already: the server's record puts it back.
        ServerCommunication::getInstance()->sendGetClanDetail(d->myInfo.clan.id);
        return;
    }
    ClanInfoStruct& own = d->myInfo.clan;
    own.upgradeEndTime = 0;
    ++own.level;
    // ofLevel() counts from 1, so a clan that has just reached level 5 reads element 4.
    const int godLevel = ClanLevels::getInstance()->ofLevel(own.level).holyLevel;
    // The god level is only ever raised here; if the new level brings no higher one, the altar and
    // its hero stay as they are.
    if (godLevel <= own.godLevel) return;
    own.godLevel = godLevel;
    if (KQBarrack* altar = d->getKingOject("KQB_3")) {
        // The new god level is already in the clan record at this point, and createKingQueenOnCity
        // below takes the hero's level from there. The maximum is read after the configuration is
        // loaded, and the altar then counts as full from now.
        altar->loadConfigData();
        altar->hitPointsAtMark = static_cast<float>(altar->maxHitPoints);
        altar->markTime = Utility::getCurTime();
        // With no god chosen the name is empty, and the call then creates no hero.
        CityMgr::getInstance()->createKingQueenOnCity("KQB_3", own.godName);
    }
}
