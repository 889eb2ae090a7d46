/*
 * Answers questions about, and applies changes to, the player's locally held state: event windows,
 * items, clan data, buff totals, achievements and the daily quest. Server replies and game actions
 * change the member lists and counters here, and the methods then refresh views, raise badges or
 * send notifications. The event checks read the clock and configured bounds at each call, so their
 * results are not stored. Buff totals are running sums whose non-zero state decides which effects
 * are drawn on buildings and troops. An achievement step moves from running to reward waiting, and
 * collecting the reward either loads the next step or closes the entry.
 */
#include "Game/Data/GameDataMgr.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/LevelInvestmentData.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Player/CmdReceiveItemInfo.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ClanWindowView.h"
#include "Game/Views/EventsView.h"
#include "Game/Views/ItemsView.h"
#include "Game/Views/PaymentView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>

int GameDataMgr::NUM_OF_G_USE_NOTIFY = 100;
// This list and the next share one size constant. If that constant grows without new values here,
// the added entries become zero.
std::array<int, GameDataMgr::kNumPaymentOffers> GameDataMgr::coins = {25, 50, 100};
std::array<int, GameDataMgr::kNumPaymentOffers> GameDataMgr::moneys = {5000, 10000, 15000};
ENGINE_RESETS_TO_START(GameDataMgr::NUM_OF_G_USE_NOTIFY);
ENGINE_RESETS_TO_START(GameDataMgr::coins);
ENGINE_RESETS_TO_START(GameDataMgr::moneys);

namespace {

constexpr long long kOneDay = 86400;
constexpr long long kOneWeek = 7 * kOneDay;

// The item that stands for the player's uranium in the inventory.
constexpr int kUraniumItemType = 201;
constexpr int kUraniumItemLevel = 1;
// Items added without a stack of their type come from the configuration at this level.
constexpr int kNewItemLevel = 1;

// Achievement kinds whose progress the player state counts.
constexpr int kAchievementCount = 16;
constexpr int kAchievementObstacles = 2011;
constexpr int kAchievementBuildings = 2017;
constexpr int kAchievementDonations = 3001;
constexpr int kAchievementTrophies = 9003;
// The entry whose progress is the single map's star total.
constexpr int kSingleMapAchievementIndex = 1;
// Collecting the reward of this step closes the entry; no record for a higher step is looked up.
constexpr int kLastAchievementStep = 5;
// Completion marks: running, reward waiting, collected.
constexpr int kAchievementRunning = 0;
constexpr int kAchievementFinished = 1;
// An entry with this mark is skipped by updateAchievement and not counted by
// countFinishedAchievements, so it stays closed however far its progress rises.
constexpr int kAchievementCollected = 2;

// The buff effects over a defence's picture.
constexpr int kDefenceEffectFrames = 10;
constexpr int kDamageEffectDepth = 30000;
constexpr int kHpDefEffectDepth = 2;
constexpr float kHpEffectOpacity = -9.0f;
// And over a troop's figure.
constexpr int kTroopDamageEffectFrames = 5;
constexpr int kHpTroopEffectFrames = 12;
constexpr int kHpTroopEffectDepth = 6;

long long now() { return Utility::getCurTime(); }

// Both bounds belong to the window: for 100 to 200, the times 100 and 200 give true. The clock is
// read once so that both comparisons judge the same moment. A window whose end lies before its
// start is never open.
bool within(long long start, long long end) {
    const long long t = now();
    return start <= t && t <= end;
}

// Here the bounds are outside the window: for 100 to 200, only 101 to 199 give true.
bool strictlyWithin(long long start, long long end) {
    const long long t = now();
    return start < t && t < end;
}

// A whole-second time of a JSON member that may be written as an integer or a fraction.
bool readTime(const rapidjson::Value& object, const char* key, long long& out) {
    if (!object.IsObject()) return false;
    auto m = object.FindMember(key);
    if (m == object.MemberEnd() || !m->value.IsNumber()) return false;
    const double v = m->value.GetDouble();
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    // The limit also keeps the cast below valid, since converting a double beyond the range of
    // long long is undefined behaviour.
    if (!(v > -1e15 && v < 1e15)) return false;
    // The cast drops the fraction, so 1700.9 becomes 1700. On the failing paths above, out keeps
    // the caller's value.
    out = static_cast<long long>(v);
    return true;
}

} // namespace

// ---- event windows and payment marks ----------------------------------------------------------

bool GameDataMgr::isRoseEvent() const {
    return within(EventConfig::roseEventStart, EventConfig::roseEventEnd) &&
           myInfo.townHallLevel >= EventConfig::roseEventTownHallLevelRequire;
}

bool GameDataMgr::isGiftCardEvent() const { return within(EventConfig::eventCardStart, EventConfig::eventCardEnd); }

// The same town hall setting also gates isGoatEvent and isRockMazeEvent, so changing it moves the
// entry level of three events.
bool GameDataMgr::isVicStarEvent() const {
    return within(EventConfig::vicStarStart, EventConfig::vicStarEnd) &&
           myInfo.townHallLevel >= EventConfig::vicStarRequireTownHallLevel;
}

bool GameDataMgr::isGoatEvent() const {
    return within(EventConfig::goatEventStart, EventConfig::goatEventEnd) &&
           myInfo.townHallLevel >= EventConfig::vicStarRequireTownHallLevel;
}

bool GameDataMgr::isRockMazeEvent() const {
    return within(EventConfig::rockMazeStart, EventConfig::rockMazeEnd) &&
           myInfo.townHallLevel >= EventConfig::vicStarRequireTownHallLevel;
}

bool GameDataMgr::isOlympusEvent() const {
    return within(EventConfig::olympusEventStart, EventConfig::olympusEventEnd) &&
           myInfo.townHallLevel >= EventConfig::olympusTownHallLevelRequire;
}

bool GameDataMgr::isClanTournamentEvent() const {
    return within(EventConfig::clanTournamentStart, EventConfig::clanTournamentEnd);
}

// Wider than the tournament itself: it opens seven days before the start and closes one day after
// the end. The bounds are widened to long long before the arithmetic, so the shift is computed in
// that type.
bool GameDataMgr::isShowClanTournamentEvent() const {
    return within(static_cast<long long>(EventConfig::clanTournamentStart) - kOneWeek,
                  static_cast<long long>(EventConfig::clanTournamentEnd) + kOneDay);
}

// Begins at the very second the tournament ends, and because bounds are inclusive, that second
// also still counts for isClanTournamentEvent.
bool GameDataMgr::isEndClanTournamentOneWeek() const {
    return within(EventConfig::clanTournamentEnd, static_cast<long long>(EventConfig::clanTournamentEnd) + kOneWeek);
}

bool GameDataMgr::isResIslandEvent() const {
    return strictlyWithin(EventConfig::resIslandEventStart, EventConfig::resIslandEventEnd) &&
           myInfo.townHallLevel >= EventConfig::resIslandTownHallLevelRequire;
}

bool GameDataMgr::isBomberEvent() const {
    return strictlyWithin(EventConfig::bomberEventStart, EventConfig::bomberEventEnd);
}

// The window comes from the gift document rather than EventConfig. A missing document object,
// config member or either time means no event, so a half-filled configuration never opens it. No
// town hall level is asked for.
bool GameDataMgr::isGratefullEvent() const {
    const rapidjson::Document& gift = JsonMgr::getInstance()->getGratefulGift();
    if (!gift.IsObject()) return false;
    auto config = gift.FindMember("config");
    if (config == gift.MemberEnd()) return false;
    long long start = 0;
    long long end = 0;
    if (!readTime(config->value, "startTime", start) || !readTime(config->value, "endTime", end)) return false;
    return within(start, end);
}

bool GameDataMgr::isSMSCharged() const { return myInfo.smsPaymentCount > 0; }

// True only when card payments outnumber SMS payments: 2 card and 1 SMS give true, 2 and 2 give
// false. The first test still matters if the SMS count were negative.
bool GameDataMgr::isCardCharged() const {
    return myInfo.cardPaymentCount >= 1 && myInfo.smsPaymentCount < myInfo.cardPaymentCount;
}

// ---- gift card ---------------------------------------------------------------------------------

void GameDataMgr::setDataGiftCard(int value, int startDay, int endDay, long long endTime) {
    giftCardValue = value;
    giftCardStartDay = startDay;
    giftCardEndDay = endDay;
    giftCardEndTime = endTime;
    const long today = Utility::timeToTime(Utility::getCurTime());
    // The start day itself is excluded and the end day included: with days 10 to 12, the message
    // mark is set on 11 and 12 but not on 10.
    if (today > startDay && today <= endDay) CityMgr::getInstance()->setNewMessage(true);
    PaymentView::get().updateGiftCard();
    // Decided once, at the time of the call. At exactly endTime the reduction is already 0.
    buffGiftCardReduction = now() < endTime ? static_cast<float>(EventConfig::eventCardReduceSpellTrainTime) : 0.f;
}

// ---- items -------------------------------------------------------------------------------------

void GameDataMgr::onItemInfoReceived(CmdReceiveItemInfo* reply) {
    if (!reply) return;
    itemList = std::move(reply->items);
    // A moved-from container may hold anything valid, so it is cleared to leave the reply in a
    // known state.
    reply->items.clear();
    DataInventoryItem uranium;
    uranium.type = kUraniumItemType;
    uranium.level = kUraniumItemLevel;
    // This is a copy taken now; a later change of myInfo.uranium does not reach the entry by
    // itself.
    uranium.count = myInfo.uranium;
    itemList.push_back(uranium);

    ItemsView::get().updateStore();
    ItemsView::get().updateListJewel();

    LevelInvestmentData* investment = LevelInvestmentData::getInstance();
    // The item views above refresh on every reply, but the investment badge is considered only
    // once. The flag is set before the reward test, so a later reply stops here whatever that test
    // returned.
    if (investment->checkedThisRun) return;
    investment->checkedThisRun = true;
    if (!investment->isReceiveReward()) notifyBadgeRaised("btn_lv_investment");
}

// Merges by exact type and level. Level 0 is no wildcard here, unlike in getDataItem. When
// merging, only the count is taken over and the held entry keeps its other fields.
void GameDataMgr::addItem(const DataInventoryItem& item) {
    for (DataInventoryItem& held : itemList)
        if (held.type == item.type && held.level == item.level) {
            held.count += item.count;
            return;
        }
    itemList.push_back(item);
}

// Level 0 matches any level and yields the first stack of the type in list order. The result
// points into itemList, so do not keep it across calls that add or replace items.
const DataInventoryItem* GameDataMgr::getDataItem(int type, int level) const {
    for (const DataInventoryItem& item : itemList)
        if (item.type == type && (level == 0 || item.level == level)) return &item;
    return nullptr;
}

// Reuses the const search so that the matching rule exists once. Casting const away is valid
// because this overload runs on a non-const object.
DataInventoryItem* GameDataMgr::getDataItem(int type, int level) {
    return const_cast<DataInventoryItem*>(static_cast<const GameDataMgr*>(this)->getDataItem(type, level));
}

DataInventoryItem* GameDataMgr::getDataItemById(int id) {
    for (DataInventoryItem& item : itemList)
        if (item.id == id) return &item;
    return nullptr;
}

// Reports the first stack of the type, not a sum: with 3 at level 1 followed by 4 at level 2, the
// answer is 3.
int GameDataMgr::getNumOfItem(int type) const {
    const DataInventoryItem* item = getDataItem(type, 0);
    return item ? item->count : 0;
}

// Touches the same first stack that getNumOfItem reads. A type that is not held is left absent;
// addNumOfItem is the call that creates one.
void GameDataMgr::setNumOfItem(int type, int n) {
    if (DataInventoryItem* item = getDataItem(type, 0)) item->count = n;
}

void GameDataMgr::addNumOfItem(int type, int n) {
    if (DataInventoryItem* item = getDataItem(type, 0)) {
        item->count += n;
        return;
    }
    // The remaining fields, such as the id, come from the configuration, while type, level and
    // count are set below.
    DataInventoryItem item = JsonMgr::getInstance()->getDataInventoryItem(type, kNewItemLevel);
    // A type the configuration lacks still counts as held.
    item.type = type;
    item.level = kNewItemLevel;
    item.count = n;
    itemList.push_back(item);
}

// ---- clan --------------------------------------------------------------------------------------

void GameDataMgr::setClanMemBer(std::vector<UserInfoStruct> members, std::vector<UraniumClanRank> ranking,
                                std::vector<LastWeekUraniumClanRank> lastWeekRanking) {
    clanMembers = std::move(members);
    uraniumRanking = std::move(ranking);
    lastWeekUraniumRanking = std::move(lastWeekRanking);
    ClanOnlineMgr::getInstance()->reqData();
}

const UserInfoStruct* GameDataMgr::getClanMember(int userId) const { return getClanMember(userId, getClanMembers()); }

// Accepts a null list, which the overload above may pass on when no member list is loaded, and
// treats it as having no members. The pointer returned is valid only as long as the list is
// unchanged.
const UserInfoStruct* GameDataMgr::getClanMember(int id, const std::vector<UserInfoStruct>* list) {
    if (!list) return nullptr;
    for (const UserInfoStruct& member : *list)
        if (member.userId == id) return &member;
    return nullptr;
}

// Returns a copy, and an empty string for an unknown member, so callers need no null check.
std::string GameDataMgr::getClanMemberName(int userId) const {
    const UserInfoStruct* member = getClanMember(userId);
    return member ? member->name : std::string();
}

bool GameDataMgr::isClanmate(int userId) const { return getClanMember(userId) != nullptr; }

void GameDataMgr::removeClanMember(int userId) {
    if (clanMembers) {
        auto& list = *clanMembers;
        // remove_if only shifts the kept members forward; the erase then cuts off the leftover
        // tail. Every entry with this id goes, should there be duplicates.
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const UserInfoStruct& m) { return m.userId == userId; }),
            list.end());
        ClanWindowView::get().setListMemberOfOpenPage(list, uraniumRanking, lastWeekUraniumRanking);
    }
    // The calls from here on do not depend on a loaded member list, so chat, donation window and
    // online state drop the member in either case.
    CityHudView::get().removeMemberChat(userId);
    ClanWindowView::get().closeDonationTo(userId);
    ClanOnlineMgr::getInstance()->removeMember(userId);
}

void GameDataMgr::leaveClan() {
    myInfo.clan.id = 0;
    myInfo.clan.godName.clear();
    myInfo.clanLeaveTime = now();
    // Resetting differs from emptying: removeClanMember skips its list work when there is no list
    // at all.
    clanMembers.reset();
    // A clan joined later brings its own chat history.
    clanChatLoaded = false;
    ClanOnlineMgr::getInstance()->leaveClan();
}

void GameDataMgr::clearGameData() {
    clanMembers.reset();
    clanSkills.clear();
    ClanWindowView::get().finishLeaveOfOpenPage();
    singleMapLoaded = false;
}

int GameDataMgr::getClanSkillLevel(int skillId) const {
    for (const ClanSkillStruct& s : myInfo.clanSkills)
        if (s.skill == skillId) return s.level;
    return 0;
}

// A skill without an entry counts as level 0 in getClanSkillLevel, so its first upgrade adds it at
// level 1.
void GameDataMgr::upgradeClanSKill(int skillId) {
    for (ClanSkillStruct& s : myInfo.clanSkills)
        if (s.skill == skillId) {
            ++s.level;
            return;
        }
    myInfo.clanSkills.push_back({skillId, 1});
}

void GameDataMgr::getSkillClan() {
    for (const ClanSkillStruct& s : myInfo.clanSkills) {
        DataSKillClan record;
        // Level 0 has no lookup: the record keeps its default values and receives just the skill
        // id and level below.
        if (s.level > 0) record = JsonMgr::getInstance()->getDataSkillClan(s.skill, s.level);
        record.skill = s.skill;
        record.level = s.level;
        clanSkills.push_back(record);
    }
}

// Reads shownInfo, not myInfo, so the result belongs to the player being shown. It sums the
// records of the requested type. With clan level 3, a skill at level 5 adds its level 3 value and
// a skill at level 2 adds its level 2 value.
float GameDataMgr::getBuffFromClanSkill(const std::string& buffType) const {
    if (shownInfo.clan.id <= 0) return 0.f;
    float total = 0.f;
    for (const ClanSkillStruct& s : shownInfo.clanSkills) {
        // A skill learnt beyond the clan's level works at the clan's level.
        const int level = std::min(s.level, shownInfo.clan.level);
        // A skill not yet learnt adds nothing, and no record is looked up for it.
        if (level <= 0) continue;
        const DataSKillClan record = JsonMgr::getInstance()->getDataSkillClan(s.skill, level);
        if (record.typeBuff == buffType) total += record.buff;
    }
    return total;
}

void GameDataMgr::updateBuffFromClanSkill(int skillId) {
    for (const DataSKillClan& record : clanSkills)
        if (record.skill == skillId) {
            updateBuff(record.typeBuff, getBuffFromClanSkill(record.typeBuff));
            return;
        }
}

namespace {
// The own entry of last week's uranium ranking not yet rewarded, with its index; -1 for none.
int devoteIndex(const std::vector<LastWeekUraniumClanRank>& ranking, int userId) {
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i].userId == userId && !ranking[i].marked) return static_cast<int>(i);
    return -1;
}
} // namespace

// Looks only at the player's own unmarked entry, and 0 stands for no gift.
int GameDataMgr::getUraniumDevoteGiftId() const {
    const int i = devoteIndex(lastWeekUraniumRanking, myInfo.userId);
    return i < 0 ? 0 : lastWeekUraniumRanking[static_cast<size_t>(i)].value;
}

// The result is a zero-based position in the list, so the first place is 0 and -1 means that no
// reward is waiting.
int GameDataMgr::getRankDevoteUraniumLastWeek() const { return devoteIndex(lastWeekUraniumRanking, myInfo.userId); }

bool GameDataMgr::isReceiveTopUraniumDevote() const { return devoteIndex(lastWeekUraniumRanking, myInfo.userId) >= 0; }

// ---- buffs -------------------------------------------------------------------------------------

float GameDataMgr::*GameDataMgr::buffTotal(const std::string& type) {
    struct Total {
        const char* type;
        float GameDataMgr::*total;
    };
    static const Total kTotals[] = {
        {"HP_TROOP", &GameDataMgr::buffHpTroop},
        {"HP_DEF", &GameDataMgr::buffHpDef},
        {"DAMA_DEF", &GameDataMgr::buffDamaDef},
        {"DAMA_TROOP", &GameDataMgr::buffDamaTroop},
        {"TRAIN_TROOP_TIME", &GameDataMgr::buffTrainTroopTime},
    };
    for (const Total& t : kTotals)
        if (type == t.type) return t.total;
    return nullptr;
}

float GameDataMgr::getBuff(const std::string& type) const {
    float GameDataMgr::*total = buffTotal(type);
    return total ? this->*total : 0.f;
}

// The amount is added to the total, not stored as the new total: 5 followed by 3 gives 8, and
// ending a buff takes a negative amount. The effects are redrawn afterwards because they depend on
// the totals.
void GameDataMgr::updateBuff(const std::string& type, float amount) {
    float GameDataMgr::*total = buffTotal(type);
    if (!total) {
        engine::log("GameDataMgr: no buff \"%s\"", type.c_str());
        return;
    }
    this->*total += amount;
    updateBuffEffect();
}

void GameDataMgr::updateBuffEffect() {
    // City heroes take the troop effects once they walk the city.
    for (MapObject* o : buildings) updateBuffEffectBuilding(o);
    if (CityMgr* city = CityMgr::getCurInstance())
        for (CityTroop* troop : city->getCityTroops()) updateBuffEffectTroop(troop);
}

namespace {
// Brings one named effect in line with its buff, for buildings and troops alike. The hasEffect
// test makes repeated calls harmless: updateBuffEffect runs after each change of a total, and an
// effect already showing is neither added twice nor restarted.
template <class Owner>
void showWhile(Owner* object, bool on, const char* name, int frames, const engine::Vec2& offset, int depth,
               float opacity) {
    if (!on)
        object->removeOtherEffect(name);
    else if (!object->hasEffect(name))
        object->addOtherEffect(name, frames, offset, depth, opacity);
}
} // namespace

void GameDataMgr::updateBuffEffectBuilding(MapObject* object) {
    // The caller passes in the whole building list, so objects whose type does not start with DEF
    // are filtered out here.
    if (!object || !CStringUtils::startsWith(object->type, "DEF")) return;
    engine::Node* picture = object->getDisplayNode();
    // Half the picture's height, scaled to the map: a height of 80 gives 40 times the scale.
    const float rise = picture->getContentSize().height / 2 * static_cast<float>(MapMgr::scale);
    showWhile(object, buffDamaDef != 0.f, "DAMA_DEF", kDefenceEffectFrames, engine::Vec2(0, rise), kDamageEffectDepth,
              255.f);
    showWhile(object, buffHpDef != 0.f, "HP_DEF", kDefenceEffectFrames, engine::Vec2(0, 0), kHpDefEffectDepth,
              kHpEffectOpacity);
}

void GameDataMgr::updateBuffEffectTroop(CityTroop* troop) {
    if (!troop || !(CStringUtils::startsWith(troop->type, "ARM") || CStringUtils::startsWith(troop->type, "DAR")))
        return;
    const engine::Node* picture = troop->getPicture();
    // A troop may have no picture yet; its height then counts as 0 and the damage effect gets no
    // offset.
    const float height = picture ? picture->getContentSize().height : 0.f;
    // A quarter of the height here, against half for buildings: 80 gives 20 times the scale.
    const float rise = height / 4 * static_cast<float>(MapMgr::scale);
    showWhile(troop, buffDamaTroop != 0.f, "DAMA_TROOP", kTroopDamageEffectFrames, engine::Vec2(0, rise),
              kDamageEffectDepth, 255.f);
    showWhile(troop, buffHpTroop != 0.f, "HP_TROOP", kHpTroopEffectFrames, engine::Vec2(0, 0), kHpTroopEffectDepth,
              kHpEffectOpacity);
}

// ---- achievements ------------------------------------------------------------------------------

void GameDataMgr::onGetAchievementInfo(CmdReceiveAchievement* reply) {
    if (!reply) return;
    achievements.clear();
    for (int id = 1; id <= kAchievementCount; ++id) {
        const CmdReceiveAchievement::Entry* received = nullptr;
        for (const CmdReceiveAchievement::Entry& e : reply->entries)
            if (e.id == id) received = &e;
        // An achievement the server did not list starts at its first step.
        const int step = received ? received->level : 1;
        DataAchievement entry = JsonMgr::getInstance()->getDataAchievement(id, step);
        if (received) {
            entry.finished = received->finished;
            entry.progress = received->progress;
        }
        achievements.push_back(entry);
    }
    // The star total known to the client overrides whatever progress the reply carried for this
    // entry.
    if (achievements.size() > kSingleMapAchievementIndex)
        achievements[kSingleMapAchievementIndex].progress = singleMapStars;
    // Must come after the star total is set, so that a target reached by those stars is noticed
    // right away.
    updateAllAchievement();
}

DataAchievement* GameDataMgr::getDataAchievement(int index) {
    // The negative test has to come before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(achievements.size())) return nullptr;
    return &achievements[static_cast<size_t>(index)];
}

// Counts the rewards waiting to be collected; entries already collected are left out.
int GameDataMgr::countFinishedAchievements() const {
    return static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                          [](const DataAchievement& a) { return a.finished == kAchievementFinished; }));
}

void GameDataMgr::updateAchievement(int index) {
    DataAchievement* entry = getDataAchievement(index);
    // Reaching the target exactly is enough: 10 of 10 finishes. Entries already finished or
    // collected return here, so each step sends this notification once.
    if (!entry || entry->finished != kAchievementRunning || entry->progress < entry->number) return;
    entry->finished = kAchievementFinished;
    notifyAchievementsChanged(countFinishedAchievements());
}

void GameDataMgr::updateAllAchievement() {
    for (int i = 0; i < static_cast<int>(achievements.size()); ++i) updateAchievement(i);
}

void GameDataMgr::updateOBSAchievement() {
    for (int i = 0; i < static_cast<int>(achievements.size()); ++i)
        if (achievements[static_cast<size_t>(i)].actionId == kAchievementObstacles) {
            // Progress goes on counting after the step is finished, and getRewardAchievement
            // carries the surplus into the next step.
            ++achievements[static_cast<size_t>(i)].progress;
            updateAchievement(i);
        }
}

void GameDataMgr::updateDonoteTroopAchievement(int n) {
    for (int i = 0; i < static_cast<int>(achievements.size()); ++i)
        if (achievements[static_cast<size_t>(i)].actionId == kAchievementDonations) {
            achievements[static_cast<size_t>(i)].progress += n;
            updateAchievement(i);
        }
}

void GameDataMgr::updateTrophyAchievement() {
    for (int i = 0; i < static_cast<int>(achievements.size()); ++i) {
        DataAchievement& a = achievements[static_cast<size_t>(i)];
        if (a.actionId == kAchievementTrophies && a.actionParam == "trophy") {
            // Set to the present trophy count, so it can fall again. A finished mark already given
            // stays, since updateAchievement never takes it back.
            a.progress = myInfo.trophies;
            updateAchievement(i);
        }
    }
}

void GameDataMgr::updateBuildingAchievement(const std::string& code) {
    for (int i = 0; i < static_cast<int>(achievements.size()); ++i) {
        DataAchievement& a = achievements[static_cast<size_t>(i)];
        if (a.actionId == kAchievementBuildings && a.actionParam == code) {
            // Recounted rather than incremented, because the required level can change with each
            // step and buildings may be upgraded.
            a.progress = countByType(code, a.requiredLevel);
            updateAchievement(i);
        }
    }
}

void GameDataMgr::getRewardAchievement(int index) {
    DataAchievement* entry = getDataAchievement(index);
    // Only a step marked as finished pays out. The mark changes below, so a second call for the
    // same step ends here unless the next step is finished as well.
    if (!entry || entry->finished != kAchievementFinished) {
        engine::log("GameDataMgr: achievement %d has no reward waiting", index);
        return;
    }
    const DataAchievement done = *entry;
    addMoney("exp", done.exp);
    addMoney("coin", done.g);
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_GET",
                                                "ACTION_RESOURCE_ACHIVEMENT", static_cast<float>(done.g),
                                                GALogSender::kAreaTownHallLevel, 0, 0, 0);
    if (done.level >= kLastAchievementStep) {
        entry->finished = kAchievementCollected;
    } else {
        DataAchievement next = JsonMgr::getInstance()->getDataAchievement(done.id, done.level + 1);
        // Progress is kept across steps: 120 reached on a step asking for 50 starts the next one,
        // asking for 100, at 120.
        next.progress = done.progress;
        next.finished = kAchievementRunning;
        *entry = next;
    }
    notifyAchievementsChanged(countFinishedAchievements());
    // The step just loaded may already be met by the carried progress; this pass finishes it at
    // once and notifies again with the new count.
    updateAllAchievement();
}

// ---- daily quest -------------------------------------------------------------------------------

void GameDataMgr::noticeDailyQuestWhenReached() {
    // Tests the state, not the moment of crossing, so each later call while the target is met
    // raises the badge again.
    if (dailyQuest.progress >= dailyQuest.number) notifyBadgeRaised("daily_quest");
}

void GameDataMgr::setDailyQuest(const DailyQuestData& data) {
    dailyQuest = data;
    noticeDailyQuestWhenReached();
    EventsView::get().updateDailyQuest();
}

// Sets the progress outright, whereas updateDailyQuest adds to it. Neither refreshes the events
// view; setDailyQuest does.
void GameDataMgr::setDailyQuestNumber(int n) {
    dailyQuest.progress = n;
    noticeDailyQuestWhenReached();
}

void GameDataMgr::updateDailyQuest(int n) {
    dailyQuest.progress += n;
    noticeDailyQuestWhenReached();
}

void GameDataMgr::updateDailyQuest(const std::string&, int) {}
