/*
 * Holds a clan war's state between server replies and answers which phase it is in. The war
 * information sets the week day, registration and both clans, on which the phase tests, the base
 * lock and the map's side depend, and ends by requesting the own war city. That reply fills
 * warBase and, if savedCity is empty, the snapshot restoreDataCity builds from. An enemy id of -1
 * means no enemy, and a running tournament puts its calendar in place of the week-day rules. Later
 * messages edit members in place and refresh the view.
 */
#include "Game/ClanWar/ClanWarMgr.h"

#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/BaseLayouts.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/TournamentCalendar.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/ClanWarRecordReaders.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/BuildingFactory.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ClanWarView.h"
#include "Game/Views/LayoutEditorView.h"
#include "engine/base/SystemClock.h"

#include <algorithm>
#include <cstdint>

namespace {

using City = CmdReceiveClanWarCityInfo;

// Which bonus of a war city sets which statue working: decoration number, bonus.
struct StatueBonus {
    int decoration;
    City::Bonus bonus;
};
// The decoration number is used twice: as an index into decoStartTimes, without a range check, and
// as the number in the type "DEC_n". An added entry must therefore stay below kDecorationKinds.
constexpr StatueBonus kStatueBonuses[] = {
    {1, City::TroopDamage},
    {2, City::TroopHitPoints},
    {3, City::DefenceDamage},
    {4, City::DefenceHitPoints},
};

bool isDecoration(const std::string& type) { return Utility::getObjectType(type) == "DEC"; }

// The slot of a decoration's number in decoStartTimes, -1 for none.
int decorationSlot(const std::string& type) {
    if (!isDecoration(type)) return -1;
    const int n = Utility::getObjectTypeNumber(type);
    return n >= 0 && n < ClanWarMgr::kDecorationKinds ? n : -1;
}

// The first jewel entry of that building, or null.
const WarCityDecoration* jewelsOf(const City& reply, int buildingId) {
    for (const WarCityDecoration& d : reply.decorations)
        if (d.id == buildingId) return &d;
    return nullptr;
}

// Null jewels count as 0, so callers may loop without testing the pointer first, and the cap
// bounds what is read from the reply.
size_t jewelCount(const WarCityDecoration* jewels) {
    return jewels ? std::min(jewels->jewels.size(), static_cast<size_t>(ClanWarMgr::kMaxJewels)) : 0;
}

// A war-base decoration's buff: its level-1 record's, with its (at most nine) jewels'.
float decorationBuff(const std::string& type, const WarCityDecoration* jewels) {
    // The record of level 1 is used whatever level the building has. A base buff of 0.05 with
    // jewels of 0.01 and 0.02 gives 0.08; the second half of a jewel pair is its level.
    JsonMgr* json = JsonMgr::getInstance();
    float buff = json->getDataDEC(type, 1).buff;
    for (size_t i = 0; i < jewelCount(jewels); ++i) buff += json->configUpgradeJewel(jewels->jewels[i].second).buff;
    return buff;
}

// The cast drops the fraction, so adding a half rounds values from zero up: 0.1234 gives 123 and
// 0.1236 gives 124.
long long roundedThousandths(float v) { return static_cast<long long>(v * 1000.0f + 0.5f); }

// Built anew on each call, so the phase tests follow the event configuration's present times.
TournamentCalendar calendar() { return TournamentCalendar::fromEventConfig(); }

bool inTournament(long long t) { return calendar().isRunning(t); }

bool playing(int clanId) { return TopClanMgr::getInstance()->isPlayingClan(clanId); }

int ownUserId() { return GameDataMgr::getInstance()->myInfo.userId; }

int ownClanId() { return GameDataMgr::getInstance()->myInfo.clan.id; }

void cityMapTouch(bool on) {
    if (CityMap* map = MapMgr::getInstance()->getCityMap()) map->setTouchEnabled(on);
}

} // namespace

long long ClanWarMgr::now() { return Utility::getCurTime(); }

// ---- configuration

void ClanWarMgr::getConfig() {
    config = JsonMgr::loadJsonFile(kConfigFile);
    registerDate = configInt("registerDate");
    readyDate = configInt("readyDate");
    pairingHour = configInt("pairingHour");
    attackDate = configInt("attackDate");
    challengeRegisterDate = configInt("challengeRegisterDate");
    challengeRegisterHour = configInt("challengeRegisterHour");
    challengeAttackDate = configInt("challengeAttackDate");
}

// One result, -1, covers a missing configuration, a missing "config" block and a missing name.
int ClanWarMgr::configInt(const char* name) const {
    // A missing day matches no week day.
    if (!config || !config->IsObject()) return -1;
    const auto block = config->FindMember("config");
    if (block == config->MemberEnd() || !block->value.IsObject()) return -1;
    const auto it = block->value.FindMember(name);
    return it == block->value.MemberEnd() ? -1 : jsonInt(it->value);
}

// ---- the day and the phase

bool ClanWarMgr::isRegisterDayAt(long long t) const { return weekDay == registerDate && !inTournament(t); }

// During a tournament the calendar alone decides and the week day is ignored. Outside it, the
// challenge registration day counts as preparation once challengeFirst is above 0, that is once a
// challenge is matched; 0 and -1 do not count.
bool ClanWarMgr::isPrepareDayAt(long long t) const {
    if (inTournament(t)) return calendar().isPrepareTime(t);
    return weekDay == readyDate || (weekDay == challengeRegisterDate && challengeFirst > 0);
}

bool ClanWarMgr::isBattleDayAt(long long t) const {
    if (inTournament(t)) return calendar().isBattleTime(t);
    return weekDay == attackDate || (weekDay == challengeAttackDate && challengeFirst > 0);
}

// Week days alone are compared here; a running tournament makes no difference to the answer.
bool ClanWarMgr::isNormalWarTime() const {
    return weekDay == registerDate || weekDay == readyDate || weekDay == attackDate;
}

// Both end days belong to the range: with days 2 and 4 configured, days 2, 3 and 4 pass. The
// comparison does not wrap, so the registration day must not be the larger number.
bool ClanWarMgr::isChallengeTime() const {
    return challengeRegisterDate <= weekDay && weekDay <= challengeAttackDate && !inTournament(now()) &&
           Utility::isOpenFeature("challengeOpen");
}

// The hour is local and the limit is excluded: with a limit of 20, registration lasts through
// 19:59:59.
bool ClanWarMgr::isChallengeRegisterTime() const {
    const int hour = engine::SystemClock::localTime(static_cast<double>(now())).tm_hour;
    return weekDay == challengeRegisterDate && hour < challengeRegisterHour && !inTournament(now()) &&
           Utility::isOpenFeature("challengeOpen");
}

// A new challenge is possible after a refusal or cancellation (-1), or when there is neither a
// match nor a target (0 and 0). A waiting one, such as 0 with target 42, blocks it, and so does a
// matched one.
bool ClanWarMgr::isMyChallengeRegisterTime() const {
    return isChallengeRegisterTime() && (challengeFirst == -1 || (challengeFirst == 0 && challengeSecond == 0));
}

bool ClanWarMgr::isRegisterTournamentDay() const {
    const long long t = now();
    return inTournament(t) && calendar().isRegisterTime(t) && playing(myClan.clanId);
}

// In a tournament both sides must still be playing, which matters when one of the two clans on the
// map is out; elsewhere the day is enough.
bool ClanWarMgr::canPlayBattle() const {
    if (!inTournament(now())) return isBattleDay();
    return isBattleDay() && playing(myClan.clanId) && playing(enemyClan.clanId);
}

// A member list that has not been loaded counts as 0 members.
bool ClanWarMgr::checkValidDeclare() const {
    const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers();
    const int have = members ? static_cast<int>(members->size()) : 0;
    return have >= configInt("minUser");
}

// The two totals are sums of floats gathered in different orders, so they are compared in
// thousandths; a difference from rounding in the additions is not taken for a changed decoration.
bool ClanWarMgr::checkStatusDEC() const {
    return roundedThousandths(decoBuffTotal) != roundedThousandths(warBaseBuffTotal);
}

// Outside a tournament this is the last second of the local day. At 10:00:00, secondOfDay is
// 36000, so the result is t - 36000 + 86399, or 23:59:59.
long long ClanWarMgr::getResetTimeAt(long long t) const {
    if (inTournament(t)) return calendar().resetTime(t);
    const std::tm local = engine::SystemClock::localTime(static_cast<double>(t));
    const long long secondOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
    return t - secondOfDay + 23 * 3600 + 59 * 60 + 59;
}

// ---- the war information (15002)

void ClanWarMgr::onGetClanWarInfo(const CmdReceiveClanWarInfo* reply) {
    engine::log("onGetClanWarInfo weekDay = %d", reply->weekDay);
    // The reply may list the own clan second, and the sides are then swapped. When neither clan is
    // the own one, as for a visited match, the first takes the place of myClan.
    const bool secondIsOwn = reply->hasSecond && reply->second.clanId == ownClanId();
    myClan = secondIsOwn ? reply->second : reply->first;
    enemyClan = secondIsOwn ? reply->first : reply->second;
    weekDay = reply->weekDay;
    isRegistered = reply->registered != 0;
    // The order of members is also their displayed number, so both lists are sorted before
    // anything looks up an index.
    sortByPower(&myClan);
    sortByPower(&enemyClan);
    // -1 remains when no battle can be played or the player is not on the own side. canPlayBattle
    // reads the week day and both clans, so it has to run after they are stored. With a
    // "maxAttack" of 2 and one attack used, 1 is left.
    attacksLeft = -1;
    if (canPlayBattle())
        // Only the own side counts the player's attacks.
        if (const DataWarClansTownhall* me = memberOf(myClan, ownUserId()))
            attacksLeft = configInt("maxAttack") - me->attacksUsed;
    // Marking the enemy as absent makes the map, the lock and the player lookup treat the clan as
    // having no opponent.
    if (inTournament(now()) && TopClanMgr::getInstance()->canJoinTournament(now()) && !playing(myClan.clanId))
        enemyClan.clanId = -1;
    if (GameDataMgr::gameState == GameState::kClanWarMap) {
        showClanWarMap();
        ServerCommunication* session = ServerCommunication::getInstance();
        session->sendCustomMessage(clan_war_cmd::TROOP_INFO);
        // The history is requested while none is held; once a list exists, entering the map again
        // does not ask for it.
        if (!historyList) session->sendCustomMessage(clan_war_cmd::CLAN_HISTORY);
        CityHudView::get().openCurtain();
    }
    // The lock test inside reads the week day, registration and enemy id, including the -1 set
    // above, so this comes last.
    recheckDataBuilding();
}

// ---- a war city (15003)

void ClanWarMgr::onGetClanWarCityInfo(const CmdReceiveClanWarCityInfo* reply) {
    CityHudView& hud = CityHudView::get();
    // The curtain opens ahead of the error test, so a failed reply does not leave it closed.
    if (!hud.isCurtainOpen()) hud.openCurtain();
    if (reply->getErrorCode() != 0) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    // The same message serves the own base's refresh and a scouted city. The flag set by
    // requestDataSorting tells them apart, because the player's own city can be scouted too.
    if (reply->userId == data->myInfo.userId && waitingWarBase) {
        warBase.clear();
        warBaseBuffTotal = 0;
        // Decided once before the loop, since the loop itself fills savedCity. A snapshot already
        // there is kept, so an arrangement saved on this device is not replaced by the server's.
        const bool takeSnapshot = savedCity.empty();
        std::vector<DataBaseHouse> all;
        for (const WarCityBuilding& b : reply->buildings) {
            const DataBaseHouse house{b.type, b.level, b.x, b.y, b.id};
            // The layout list gets every building, so this precedes the test that keeps ignored
            // kinds out of warBase and the snapshot.
            all.push_back(house);
            if (BaseLayouts::isIgnoredKind(b.type, MapObject::kStateNormal)) {
                engine::log("fail");
                continue;
            }
            warBase.push_back(house);
            if (takeSnapshot) savedCity.push_back(house);
            if (isDecoration(b.type)) warBaseBuffTotal += decorationBuff(b.type, jewelsOf(*reply, b.id));
        }
        // The clan camp's layout in use, as the layout list keeps it.
        ClanWarView::get().saveWarBaseLayout(BaseLayouts::getInstance()->curClanSlot(), all, reply->defenceModes);
        if (takeSnapshot) {
            // A statue whose bonus is active counts as started now, one without it gets 0; the
            // reply carries the bonus but no start time is taken from it.
            decoStartTimes.fill(0);
            const int t = static_cast<int>(now());
            for (const StatueBonus& s : kStatueBonuses)
                decoStartTimes[static_cast<size_t>(s.decoration)] = reply->bonuses[s.bonus] != 0 ? t : 0;
        }
        warBaseCount = static_cast<int>(reply->buildings.size());
        // From here on, a reply for the own id is handled as a scouted city until the next
        // request.
        waitingWarBase = false;
        return;
    }
    // A city that arrives after the player has left scouting is dropped.
    if (GameDataMgr::gameState != GameState::kScouting) return;
    // convertData hands over ownership, and the smart pointer deletes the built reply when this
    // function ends.
    std::unique_ptr<CmdReceiveBuildingInfo> built(convertData(reply));
    CityMgr::getInstance()->onGetBuildingInfo(built.get());
    ClanWarView& view = ClanWarView::get();
    if (!view.hasPanels()) showScoutGUI();
    // The index counts from 0 and the label from 1, so the strongest member, at index 0, is shown
    // as "1. ".
    scoutIndex = findNumberOfPlayer(reply->userId);
    view.setScoutInfo(std::to_string(scoutIndex + 1) + ". " + reply->firstText, reply->clanName, reply->clanAvatar);
    ServerCommunication* session = ServerCommunication::getInstance();
    session->sendGetClanKillInfo(reply->userId);
    session->sendGetClanDetail(data->shownInfo.clan.id);
}

// Builds a building reply by hand so that CityMgr can show a war city through its usual path. It
// also writes the player and clan into shownInfo, and the caller must delete the result.
CmdReceiveBuildingInfo* ClanWarMgr::convertData(const CmdReceiveClanWarCityInfo* reply) {
    auto* built = new CmdReceiveBuildingInfo(nullptr, 0);
    GameDataMgr* data = GameDataMgr::getInstance();
    data->shownInfo.userId = reply->userId;
    data->shownInfo.clan.name = reply->clanName;
    data->shownInfo.clan.avatar = reply->clanAvatar;
    const long long t = now();
    for (const WarCityBuilding& b : reply->buildings) {
        // An unknown prefix makes a plain map object.
        MapObject* o = building_factory::newOfCode(b.type);
        o->id = b.id;
        o->type = b.type;
        // The level is read as a signed byte, so 255 becomes -1.
        o->level = static_cast<int>(static_cast<int8_t>(b.level));
        o->posX = b.x;
        o->posY = b.y;
        o->startTime = 0;
        o->state = MapObject::kStateNormal;
        // An altar is shown awake whatever its owner's timers say, since a war city carries no
        // such times.
        if (auto* altar = dynamic_cast<KQBarrack*>(o)) {
            altar->isAwake = true;
            altar->hitPointsAtMark = 0;
        }
        if (auto* decoration = dynamic_cast<DecorationObject*>(o)) {
            const WarCityDecoration* jewels = jewelsOf(*reply, b.id);
            for (size_t i = 0; i < jewelCount(jewels); ++i) {
                decoration->jewelSlots[i] = jewels->jewels[i].first;
                decoration->jewelLevels[i] = jewels->jewels[i].second;
            }
            // A start time other than 0 marks the statue as working. "DEC_1" gets it when the
            // TroopDamage bonus is above 0; the remaining decorations keep the 0 set earlier.
            for (const StatueBonus& s : kStatueBonuses)
                if (b.type == "DEC_" + std::to_string(s.decoration) && reply->bonuses[s.bonus] > 0) o->startTime = t;
        }
        built->objects.push_back(o);
    }
    // The two lists run in parallel: entry i of modes belongs to the building at entry i of
    // modeIds.
    for (const DefenceMode& m : reply->defenceModes) {
        built->modeIds.push_back(m.buildingId);
        built->modes.push_back(m.mode);
    }
    return built;
}

// ---- the war base and the home-city snapshot

void ClanWarMgr::requestDataSorting() {
    // Set before the request goes out, so that the reply is recognised as the own war base rather
    // than a city to scout.
    waitingWarBase = true;
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::WAR_CITY_INFO));
    packet->putInt(ownUserId());
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

// Three cases lock the base: preparation against a real enemy, registration day after registering,
// and a tournament the own clan is still playing in.
bool ClanWarMgr::isWarBaseLocked() const {
    if (isPrepareDay() && enemyClan.clanId != -1) return true;
    if (weekDay == registerDate && isRegistered) return true;
    return inTournament(now()) && playing(ownClanId());
}

void ClanWarMgr::recheckDataBuilding() {
    if (isWarBaseLocked()) {
        // With the snapshot emptied, the reply to the request below takes a new one from the
        // server's base. Without a lock the snapshot stays, and the reply refreshes only warBase
        // and its totals.
        savedCity.clear();
        decoBuffTotal = warBaseBuffTotal;
    }
    requestDataSorting();
}

// Replaces the snapshot with the city as it stands now. Buildings under construction and those the
// layout editor ignores are left out, so restoreDataCity does not bring them back.
void ClanWarMgr::saveDataBuilding() {
    ++savedCities;
    CityHudView::get().saveLayout();
    savedCity.clear();
    saveDecoInfo();
    const LayoutEditorView& editor = LayoutEditorView::get();
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList())
        if (!editor.isIgnore(o) && o->state != MapObject::kStateBuilding)
            savedCity.push_back({o->type, o->level, o->posX, o->posY, o->id});
}

// The total starts again from 0 and covers every decoration. One whose number has no slot still
// adds its buff; only its start time is not kept.
void ClanWarMgr::saveDecoInfo() {
    decoBuffTotal = 0;
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList()) {
        const auto* decoration = dynamic_cast<const DecorationObject*>(o);
        if (!decoration) continue;
        decoBuffTotal += decoration->getBuffValue();
        const int slot = decorationSlot(o->type);
        if (slot >= 0) decoStartTimes[static_cast<size_t>(slot)] = static_cast<int>(o->startTime);
    }
}

// Creates each saved building in the normal state and adds it to the building list without
// emptying that list first. Id, position and start time are set before addToCity, so the object
// enters the city complete.
void ClanWarMgr::restoreDataCity() {
    GameDataMgr* data = GameDataMgr::getInstance();
    for (const DataBaseHouse& house : savedCity) {
        if (BaseLayouts::isIgnoredKind(house.type, MapObject::kStateNormal)) continue;
        engine::RefPtr<MapObject> made = building_factory::createBuilding(house.type, house.level);
        MapObject* o = made.get();
        o->state = MapObject::kStateNormal;
        o->id = house.id;
        o->setPosition(house.x, house.y);
        const int slot = decorationSlot(house.type);
        if (slot >= 0) o->startTime = decoStartTimes[static_cast<size_t>(slot)];
        // The building list keeps its own reference.
        o->retain();
        data->addToList(o);
        o->addToCity();
    }
}

// 0 means the server's base has no such building, which checkSendUpdate then sees as a differing
// level for any building above level 0.
int ClanWarMgr::findServerLV(int id) const {
    for (const DataBaseHouse& house : warBase)
        if (house.id == id) return house.level;
    return 0;
}

// With the base locked, new means absent from the snapshot, even if the building is finished;
// otherwise it means still under construction. Buildings are matched by id, not by type or place.
bool ClanWarMgr::isNewBuilding(const MapObject* object) const {
    const bool locked = (isPrepareDay() && enemyClan.clanId != -1) || (weekDay == registerDate && isRegistered);
    if (!locked) return object->state == MapObject::kStateBuilding;
    return std::none_of(savedCity.begin(), savedCity.end(),
                        [&](const DataBaseHouse& house) { return house.id == object->id; });
}

// Looks for a reason to send the base again. A changed level or an added building shows in the
// loop, a removed one in the count: 50 counted against 51 from the server gives true. Positions
// are not compared.
bool ClanWarMgr::checkSendUpdate() const {
    const LayoutEditorView& editor = LayoutEditorView::get();
    int counted = 0;
    for (const MapObject* o : GameDataMgr::getInstance()->getBuildingList()) {
        if (editor.isIgnore(o)) continue;
        ++counted;
        if (o->level != findServerLV(o->id)) {
            engine::log("check level building fail");
            return true;
        }
    }
    if (counted == warBaseCount) return false;
    engine::log("check number building fail");
    return true;
}

// ---- members

DataWarClansTownhall* ClanWarMgr::memberOf(DataWarClans& clan, int userId) {
    // The pointer leads into the member list, so sorting or replacing that list makes it point at
    // another member or at nothing valid.
    for (DataWarClansTownhall& m : clan.members)
        if (m.userId == userId) return &m;
    return nullptr;
}

// The index is the place within the player's own side, so both clans have a member at index 0. The
// own clan is searched first, and the enemy's list is skipped when its id is -1.
int ClanWarMgr::findNumberOfPlayer(int userId) const {
    const auto indexIn = [userId](const DataWarClans& clan) {
        for (size_t i = 0; i < clan.members.size(); ++i)
            if (clan.members[i].userId == userId) return static_cast<int>(i);
        return -1;
    };
    const int own = indexIn(myClan);
    if (own >= 0 || enemyClan.clanId == -1) return own;
    return indexIn(enemyClan);
}

// Besides building the label, this remembers the player's index in scoutIndex, replacing the one
// held before.
std::string ClanWarMgr::getSortedName(int userId, const std::string& name) {
    scoutIndex = findNumberOfPlayer(userId);
    return std::to_string(scoutIndex + 1) + ". " + name;
}

void ClanWarMgr::sortByPower(DataWarClans* clan) {
    std::vector<DataWarClansTownhall>& m = clan->members;
    // Strongest first: powers 3, 9, 5 become 9, 3, 5 and then 9, 5, 3. Writing i + 1 < size avoids
    // subtracting from an unsigned 0 when the list is empty.
    for (size_t i = 0; i + 1 < m.size(); ++i)
        for (size_t j = i + 1; j < m.size(); ++j)
            if (m[i].power < m[j].power) std::swap(m[i], m[j]);
}

// Level 1 is the answer both before the army has arrived and for a type it lacks.
int ClanWarMgr::getTroopLevel(const std::string& type) const {
    if (warArmy)
        for (const TroopStruct& t : *warArmy)
            if (t.type == type) return t.level;
    return 1;
}

int ClanWarMgr::getTroopNumber(const std::string& type) const {
    if (warArmy)
        for (const TroopStruct& t : *warArmy)
            if (t.type == type) return t.count;
    return 0;
}

// The count stops at 0 and the entry stays, so the type's level can still be looked up.
void ClanWarMgr::removeTroop(const std::string& type) {
    if (!warArmy) return;
    for (TroopStruct& t : *warArmy)
        if (t.type == type && t.count > 0) --t.count;
}

// ---- the war's other replies

void ClanWarMgr::onReceiveTroopInfo(MessageBuffer& body) {
    std::vector<TroopStruct> troops;
    if (!clan_war_records::readWarArmy(body, troops)) return;
    // The army is replaced as a whole, and only after the body was read, so a failed read keeps
    // the former one.
    warArmy = std::make_unique<std::vector<TroopStruct>>(std::move(troops));
}

void ClanWarMgr::onReceiveUserAttacking(MessageBuffer& body) {
    clan_war_records::WarAttacking notice;
    if (!clan_war_records::readAttacking(body, notice)) return;
    // In the own city the notice only raises the badge. Member data changes on the war map alone;
    // in other states the notice is dropped.
    if (GameDataMgr::gameState == GameState::kOwnCity) {
        ClanWarView::get().showWarBadge();
        return;
    }
    if (GameDataMgr::gameState != GameState::kClanWarMap) return;
    DataWarClans& side = GameDataMgr::getInstance()->isClanmate(notice.defenderId) ? myClan : enemyClan;
    DataWarClansTownhall* defender = memberOf(side, notice.defenderId);
    if (!defender) return;
    defender->underAttack = true;
    defender->attackerName = notice.attackerName;
    ClanWarView& view = ClanWarView::get();
    view.updateClan();
    view.markInfoUnderAttack(true, notice.attackerName);
}

void ClanWarMgr::onReceiveUserAttacked(MessageBuffer& body) {
    if (GameDataMgr::gameState == GameState::kOwnCity) {
        ClanWarView::get().showWarBadge();
        return;
    }
    if (GameDataMgr::gameState != GameState::kClanWarMap) return;
    clan_war_records::WarAttacked result;
    if (!clan_war_records::readAttacked(body, result)) return;
    // The defender decides the sides, and the attacker is then looked up in the opposite clan. An
    // attacker listed on the defender's side is therefore not found, and nothing is applied.
    const bool ownDefender = memberOf(myClan, result.defenderId) != nullptr;
    DataWarClans& defenders = ownDefender ? myClan : enemyClan;
    DataWarClans& attackers = ownDefender ? enemyClan : myClan;
    DataWarClansTownhall* defender = memberOf(defenders, result.defenderId);
    DataWarClansTownhall* attacker = memberOf(attackers, result.attackerId);
    // A member the lists do not hold changes nothing.
    if (!defender || !attacker) {
        engine::log("war attack %d on %d: not on the war map", result.attackerId, result.defenderId);
        return;
    }
    applyWarAttack(attackers, *attacker, *defender, result.attackerName, result.stars, result.percentage);
    ClanWarView& view = ClanWarView::get();
    // The result is already stored at this point; without the map on screen just the redrawing is
    // skipped.
    if (!view.isClanWarMapShown()) return;
    view.updateClan();
    view.markInfoUnderAttack(false, "");
    view.updateTopCenter();
}

void ClanWarMgr::onReceiveClanHistory(MessageBuffer& body) {
    std::vector<DataClanWarHistory> wars;
    int key = 0;
    if (!clan_war_records::readHistory(body, wars, key)) return;
    if (!historyList) historyList = std::make_unique<std::vector<DataClanWarHistory>>();
    *historyList = std::move(wars);
    rewardKey = key;
    // The front entry is the newest war. Its kind later selects the table getWarRewardAt reads,
    // and an empty history keeps the kind known before.
    if (!historyList->empty()) lastWarKind = historyList->front().kind;
    ClanWarView::get().updateHistory();
}

void ClanWarMgr::onReceiveClanRank(MessageBuffer& body) {
    std::vector<DataClanWarHistory> rows;
    if (!clan_war_records::readRanking(body, rows, now, EventConfig::timeToChangeCombatClanRank)) return;
    if (!rankList) rankList = std::make_unique<std::vector<DataClanWarHistory>>();
    *rankList = std::move(rows);
    ClanWarView::get().updateRanking();
}

// ---- the war castles

void ClanWarMgr::onReceiveRequestTroop(MessageBuffer& body) {
    clan_war_records::WarRequestText request;
    if (!clan_war_records::readRequestText(body, request)) return;
    if (DataWarClansTownhall* m = memberOf(myClan, request.userId)) m->requestText = request.text;
}

// Each troop listed takes one from the player's own army if the player is the donor, while the
// receiver's castle is updated for every donor.
void ClanWarMgr::onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg* reply) {
    const bool mine = reply->donorId == ownUserId();
    for (const TroopStruct& troop : reply->troops) {
        if (mine) removeTroop(troop.type);
        updateRequest(reply->receiverId, troop, mine);
    }
    ClanWarView& view = ClanWarView::get();
    if (mine) view.stopDonationWait();
    if (view.isClanWarMapShown()) view.updateClan();
}

void ClanWarMgr::onReceiveRemoveTroop(MessageBuffer& body) {
    clan_war_records::WarTroopTaken taken;
    if (!clan_war_records::readTroopTaken(body, taken)) return;
    // A taken troop is passed as a negative donation, so one method handles both: taking 2 arrives
    // in updateRequest as -2.
    updateRequest(taken.userId, {taken.troop.type, -taken.troop.count, taken.troop.level}, true);
    ClanWarView& view = ClanWarView::get();
    if (view.isClanWarMapShown()) view.updateClan();
}

// Troops are merged when type and level both match. A stack of 5 with -2 leaves 3, a stack of 2
// with -2 is erased, and a negative count without a matching stack adds nothing. Only the own
// clan's castles are held, so an unknown user is ignored.
void ClanWarMgr::updateRequest(int userId, const TroopStruct& troop, bool) {
    DataWarClansTownhall* m = memberOf(myClan, userId);
    if (!m) return;
    const auto same = std::find_if(m->troops.begin(), m->troops.end(), [&](const TroopStruct& t) {
        return t.type == troop.type && t.level == troop.level;
    });
    if (same != m->troops.end()) {
        same->count += troop.count;
        if (same->count <= 0) m->troops.erase(same);
    } else if (troop.count > 0) {
        m->troops.push_back(troop);
    }
    ClanWarView::get().updateDonation(*m);
}

// ---- screens and moves

void ClanWarMgr::showClanWarMap() {
    mapShown = true;
    isShowingMyClan = true;
    ClanWarView& view = ClanWarView::get();
    if (myClan.members.empty()) CityMgr::getInstance()->showMessageBox("thongbao", "CLAN_WAR_FIRST_TIME");
    // On a battle day the enemy's side is shown first.
    const bool enemy = isBattleDay() && enemyClan.clanId != -1;
    // The flag has to agree with the side passed to the view below; on a battle day without an
    // enemy the own clan is still shown.
    if (enemy) isShowingMyClan = false;
    view.showClanWarMap(enemy ? enemyClan : myClan, enemy);
    showClanWarGui();
}

void ClanWarMgr::showClanWarGui() {
    // Back on the map no player is being scouted, which -1 stands for.
    scoutIndex = -1;
    checkStatusClanWar();
}

void ClanWarMgr::hideClanWarMap() {
    mapShown = false;
    ClanWarView::get().hideClanWarMap();
}

void ClanWarMgr::showScoutGUI() { ClanWarView::get().showScoutGUI(); }

void ClanWarMgr::showBattleGUI(int userId) { ClanWarView::get().showBattleGUI(userId); }

// Picks the board's notice. During a tournament the one case is a clan that is no longer playing.
// Otherwise, an unregistered member who is not the leader sees the registration notice on
// registration day, and a preparation or attack day without enemy members shows the notice for a
// clan without a match.
void ClanWarMgr::checkStatusClanWar() {
    ClanWarView& view = ClanWarView::get();
    if (inTournament(now())) {
        if (!playing(myClan.clanId)) view.showBoardText("TOP_CLAN_LOOSER");
        return;
    }
    const bool leader = GameDataMgr::getInstance()->myInfo.clanTitle == 1;
    if (isRegistered || !isRegisterDay() || leader) {
        if (!enemyClan.members.empty()) return;
        if (isPrepareDay() || weekDay == attackDate) view.showBoardText("CLAN_WAR_NOTICE_3");
        return;
    }
    view.showBoardText("CLAN_WAR_NOTICE_1");
}

void ClanWarMgr::visitClanWarMap(int clanId) {
    // The state changes before the request, because onGetClanWarInfo opens the map only if the war
    // map state is already set when it runs.
    CityMgr::getInstance()->setState(GameState::kClanWarMap);
    cityMapTouch(true);
    ServerCommunication::getInstance()->sendGetMatchTournament(clanId);
}

void ClanWarMgr::reloadClanMap() {
    hideClanWarMap();
    ServerCommunication::getInstance()->sendGetMatchTournament(ownClanId());
}

void ClanWarMgr::attackEnemy(int userId) {
    CityMgr::getInstance()->setState(GameState::kClanWarAttack);
    ServerCommunication::getInstance()->sendAttackEnemy(userId);
}

void ClanWarMgr::replayBattle(int replayId) {
    lastReplayAsked = replayId;
    // The replay manager sets the replay up itself: only the state's value changes here.
    GameDataMgr::gameState = GameState::kClanWarReplay;
    ServerCommunication::getInstance()->sendReplayClanWar(replayId);
}

void ClanWarMgr::loop() { GameDataMgr::getInstance()->getGameEffect()->loop(); }

// ---- the war panels

void ClanWarMgr::onReceiveRegisterClanWar(int errorCode) {
    CityMgr* city = CityMgr::getInstance();
    // Error 8 has its own message; every other error but 0 shares the general one, and both leave
    // the registration untouched.
    if (errorCode == 8) {
        city->showMessageBox("thongbao", "COMBAT_REGISTER_NOT_ENOUNGH_TROPHY");
        return;
    }
    if (errorCode != 0) {
        city->showMessageBox("thongbao", "CLAN_WAR_REGISTER_FAILED");
        return;
    }
    city->showMessageBox("thongbao", "CLAN_WAR_REGISTERED");
    ClanWarView::get().registerSuccess();
    // Must precede the recheck: on registration day this flag is what locks the base and makes the
    // recheck drop the old snapshot.
    isRegistered = true;
    recheckDataBuilding();
    ServerCommunication::getInstance()->sendClanChat(localizedText("CLAN_WAR_NOTICE_2"));
}

// Stars decide first and destruction breaks a tie: 30 stars each with 80 against 75 percent is a
// win, 3. The numbers 1 to 3 are what getWarRewardAt expects as its outcome.
int ClanWarMgr::warOutcome(const DataClanWarHistory& war) {
    constexpr int kLose = 1, kDraw = 2, kWin = 3;
    if (war.stars != war.enemyStars) return war.stars > war.enemyStars ? kWin : kLose;
    if (war.destruction == war.enemyDestruction) return kDraw;
    return war.destruction > war.enemyDestruction ? kWin : kLose;
}

// Looks up table, key and word in turn, and any missing step gives 0. Outcome 3 with key 10 reads
// "win" under "10", from the challenge bets if the last war's kind was 2, else from the clan
// bonuses. A tournament the clan can join pays nothing here.
int ClanWarMgr::getWarRewardAt(int outcome, int key, long long t) const {
    if (inTournament(t) && TopClanMgr::getInstance()->canJoinTournament(t)) return 0;
    static constexpr const char* kWords[] = {"lose", "draw", "win"};
    if (outcome < 1 || outcome > 3 || !config || !config->IsObject()) return 0;
    const char* tableName = lastWarKind == 2 ? "challengeBet" : "clanBonus";
    const auto table = config->FindMember(tableName);
    if (table == config->MemberEnd() || !table->value.IsObject()) return 0;
    const std::string keyText = std::to_string(key);
    const auto entry = table->value.FindMember(keyText.c_str());
    if (entry == table->value.MemberEnd() || !entry->value.IsObject()) return 0;
    const auto word = entry->value.FindMember(kWords[outcome - 1]);
    return word == entry->value.MemberEnd() ? 0 : jsonInt(word->value);
}

// The pointer leads into the history list and becomes invalid when onReceiveClanHistory replaces
// its contents.
const DataClanWarHistory* ClanWarMgr::newestWar() const {
    return historyList && !historyList->empty() ? &historyList->front() : nullptr;
}

int ClanWarMgr::starBarPercent(int stars, int ownMembers) {
    if (ownMembers <= 0) return 0;
    // Three stars per member make the full bar: 20 stars with 10 members give 2000 / 30 = 66. The
    // wider type keeps the product from overflowing, and the clamp bounds unexpected counts.
    const long long percent = static_cast<long long>(stars) * 100 / (static_cast<long long>(ownMembers) * 3);
    return static_cast<int>(std::clamp<long long>(percent, 0, 100));
}

int ClanWarMgr::wrapIndex(int index, int step, int count) {
    if (count <= 0) return -1;
    // The remainder keeps the sign of the sum, so stepping back from 0 among 5 gives -1, which
    // becomes 4; stepping on from 4 gives 0. An empty list has no index and yields -1.
    const long long i = (static_cast<long long>(index) + step) % count;
    return static_cast<int>(i < 0 ? i + count : i);
}

long long ClanWarMgr::tournamentPauseEndAt(long long t) const { return TopClanMgr::getInstance()->getTimeToUpdate(t); }

// The first match wins, so the order sets the priority: the pause after a bracket change hides
// every phase, and a missing enemy is reported only when no registration, preparation or playable
// battle applies.
std::string ClanWarMgr::warDayKeyAt(long long t) const {
    if (tournamentPauseEndAt(t) > 0) return "L_Update_Time";
    if (isRegisterDayAt(t)) return "L_WEEKDAY_6";
    if (isPrepareDayAt(t)) return "L_WEEKDAY_7";
    if (canPlayBattle()) return "L_WEEKDAY_1";
    if (enemyClan.clanId == -1) return "L_WEEKDAY_2";
    if (isRegisterTournamentDay()) return "L_TOP_CLAN_REGISTER_MEMBER";
    return "L_NO_WAR";
}

ClanWarMgr::BattleReward ClanWarMgr::lootForTownHall(int townHallLevel) const {
    return war_loot::atTownHallLevel(config.get(), townHallLevel);
}
