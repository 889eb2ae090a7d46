#include "Game/ClanWar/ClanWarMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/LayoutEditorView.h"

#include <algorithm>
#include <cmath>

namespace {

long long thousandths(double v) { return std::llround(v * 1000.0); }

} // namespace

void ClanWarMgr::loadConfig() {
    registerDate = -1;
    const std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(kConfigFile);
    if (!doc || !doc->IsObject()) return;
    const auto it = doc->FindMember("registerDate");
    if (it != doc->MemberEnd()) registerDate = jsonInt(it->value);
}

void ClanWarMgr::onGetClanWarInfo(const CmdReceiveClanWarInfo* reply) {
    engine::log("onGetClanWarInfo weekDay = %d", reply->weekDay);
    weekDay = reply->weekDay;
    registerFlag = reply->registered;
    const int ownClanId = GameDataMgr::getInstance()->myInfo.clan.id;
    const bool secondIsOwn = reply->hasSecond && reply->second.clanId == ownClanId;
    ownClan = secondIsOwn ? reply->second : reply->first;
    enemyClan = secondIsOwn ? reply->first : reply->second;
    const bool enemyPresent = secondIsOwn ? reply->hasFirst : reply->hasSecond;
    opponentClanId = enemyPresent ? enemyClan.clanId : -1;
    for (DataWarClans* clan : {&ownClan, &enemyClan})
        std::stable_sort(
            clan->members.begin(), clan->members.end(),
            [](const DataWarClansTownhall& a, const DataWarClansTownhall& b) { return a.power > b.power; });
    if (GameDataMgr::gameState != GameState::kClanWarMap) return;
    ServerCommunication* session = ServerCommunication::getInstance();
    session->sendCustomMessage(clan_war_cmd::TROOP_INFO);
    if (!historyHeld) session->sendCustomMessage(clan_war_cmd::CLAN_HISTORY);
}

void ClanWarMgr::onGetClanWarCityInfo(const CmdReceiveClanWarCityInfo* reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    data->shownInfo.userId = reply->userId;
    data->shownInfo.clan.name = reply->clanName;
    data->shownInfo.clan.avatar = reply->clanAvatar;
    if (reply->userId != data->myInfo.userId) return;
    serverLayout.clear();
    for (const WarCityBuilding& b : reply->buildings) serverLayout[b.id] = b.level;
    serverLayoutKnown = true;
    using R = CmdReceiveClanWarCityInfo;
    savedDecValues = {reply->bonuses[R::TroopDamage], reply->bonuses[R::TroopHitPoints],
                      reply->bonuses[R::DefenceDamage], reply->bonuses[R::DefenceHitPoints]};
}

void ClanWarMgr::replayBattle(int warId) {
    lastReplayAsked = warId;
    GameDataMgr::gameState = GameState::kClanWarReplay;
    ServerCommunication::getInstance()->sendReplayClanWar(warId);
}

void ClanWarMgr::requestDataSorting() {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::WAR_CITY_INFO));
    packet->putInt(GameDataMgr::getInstance()->myInfo.userId);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

bool ClanWarMgr::checkSendUpdate() const {
    const LayoutEditorView& editor = LayoutEditorView::get();
    std::vector<const MapObject*> counted;
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList())
        if (!editor.isIgnore(o)) counted.push_back(o);
    if (counted.size() != serverLayout.size()) {
        engine::log("check number building fail");
        return true;
    }
    for (const MapObject* o : counted) {
        const auto it = serverLayout.find(o->id);
        if (it == serverLayout.end() || it->second != o->level) {
            engine::log("check level building fail");
            return true;
        }
    }
    return false;
}

bool ClanWarMgr::checkStatusDEC() const {
    for (size_t i = 0; i < decValues.size(); ++i)
        if (thousandths(decValues[i]) != thousandths(savedDecValues[i])) return true;
    return false;
}
