/*
 * Keeps the player's own state: resources, buildings, builders, troops, spells and research
 * levels. Amounts go through storeMoney, which reports whether anything changed, and the public
 * operations then tell the listeners. Each building stands in the buildings list, which holds the
 * reference, and usually also in a list of its kind, which only points to it, so both must change
 * together. Capacities and the amounts shown in storages are derived from those lists. Troop
 * levels are copies of the research levels and have to be refreshed after research changes.
 */
#include "Game/Data/GameDataMgr.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/Listeners.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/GameScreenView.h"
#include "engine/files/FileUtils.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {
// The own profile's resources by key; the premium currency is the one wide amount.
struct MoneyField {
    const char* key;
    // Exactly one of the two member pointers is set in each row; amountOf and storeMoney test
    // wideAmount first and otherwise use amount.
    int UserInfoStruct::*amount;
    long long UserInfoStruct::*wideAmount;
};
const MoneyField kMoneyFields[] = {
    {"gold", &UserInfoStruct::gold, nullptr},
    {"elixir", &UserInfoStruct::elixir, nullptr},
    {"darkElixir", &UserInfoStruct::darkElixir, nullptr},
    {"coin", nullptr, &UserInfoStruct::coin},
    {"uranium", &UserInfoStruct::uranium, nullptr},
    {"exp", &UserInfoStruct::exp, nullptr},
};

// Returns null for a key outside the table. getMoney turns that into 0, while storeMoney and
// addMoney log it and change nothing.
const MoneyField* moneyField(const std::string& key) {
    for (const MoneyField& f : kMoneyFields)
        if (key == f.key) return &f;
    return nullptr;
}

// A reply may set an amount near the 64-bit limit; adding to it stops at the limit.
long long saturatingAdd(long long a, long long b) {
    long long sum = 0;
    // The builtin returns true on overflow. A sum can only overflow in the direction of b, so the
    // sign of b picks the limit: the maximum plus 5 stays the maximum.
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

long long amountOf(const UserInfoStruct& info, const MoneyField& f) {
    return f.wideAmount ? info.*f.wideAmount : info.*f.amount;
}

// The list and its reset step are function statics, so both are made once, on the first call,
// whether that call adds a listener or sends a notice.
Listeners<GameDataListener>& listeners() {
    static Listeners<GameDataListener> list;
    static const engine::ResetStep reset("GameDataMgr listeners", [] { list.clear(); });
    return list;
}
} // namespace

int GameDataMgr::gameState = GameState::kBeforeLogin;
bool GameDataMgr::isEditMode = false;
bool GameDataMgr::isEraseMode = false;
int GameDataMgr::uId = 0;
int GameDataMgr::currentTheme = 0;
bool GameDataMgr::paymentOn = true;
bool GameDataMgr::showCityTroop = true;
long long GameDataMgr::installedTime = 0;
bool GameDataMgr::specialShowCharging = false;
bool GameDataMgr::isNewVersion = true;
bool GameDataMgr::enableGP = true;
bool GameDataMgr::firstLaunchGame = true;
std::string GameDataMgr::versionServer;
std::string GameDataMgr::updateUrl;
std::string GameDataMgr::writeReplayUrl;
bool GameDataMgr::isOver = false;
bool GameDataMgr::newUpdate = false;

// Each static defined above has its line here; a new one needs its own line to be covered as well.
ENGINE_RESETS_TO_START(GameDataMgr::gameState);
ENGINE_RESETS_TO_START(GameDataMgr::isEditMode);
ENGINE_RESETS_TO_START(GameDataMgr::isEraseMode);
ENGINE_RESETS_TO_START(GameDataMgr::uId);
ENGINE_RESETS_TO_START(GameDataMgr::currentTheme);
ENGINE_RESETS_TO_START(GameDataMgr::paymentOn);
ENGINE_RESETS_TO_START(GameDataMgr::showCityTroop);
ENGINE_RESETS_TO_START(GameDataMgr::installedTime);
ENGINE_RESETS_TO_START(GameDataMgr::specialShowCharging);
ENGINE_RESETS_TO_START(GameDataMgr::isNewVersion);
ENGINE_RESETS_TO_START(GameDataMgr::enableGP);
ENGINE_RESETS_TO_START(GameDataMgr::firstLaunchGame);
ENGINE_RESETS_TO_START(GameDataMgr::versionServer);
ENGINE_RESETS_TO_START(GameDataMgr::updateUrl);
ENGINE_RESETS_TO_START(GameDataMgr::writeReplayUrl);
ENGINE_RESETS_TO_START(GameDataMgr::isOver);
ENGINE_RESETS_TO_START(GameDataMgr::newUpdate);

namespace {
// The town hall's share of the gold and elixir capacities.
constexpr int kTownHallShare = 1000;
// The full loop() of the buildings is spread over this many counts: building 37 is due when the
// screen's loop count is 7, because 37 % 10 = 7.
constexpr int kLoopSlots = 10;
// How far from the start cell a new object is looked for.
constexpr int kSearchDistance = 14;
// The middle of the city grid: where a new object is looked for without a neighbour.
constexpr int kCityMiddle = MapMgr::kGridSize / 2;
// Above this map scale, stepping through the barracks also stops at the army overview.
constexpr double kPlainMapScale = 0.6;

// Decides which buildings contribute capacity. One being upgraded still counts; one in any other
// state, such as its first construction, does not.
bool standing(const MapObject* o) {
    return o->state == MapObject::kStateNormal || o->state == MapObject::kStateUpgrading;
}

// The pairs of codes that count as one kind.
const char* const kSameKind[][2] = {{"DEF_6", "DEF_7"}, {"DEF_9", "DEF_10"}, {"TRA_6", "TRA_7"}};
// The pairs are tried both ways round, so the order of the arguments does not matter: DEF_7
// matches DEF_6 just as DEF_6 matches DEF_7.
bool sameKind(const std::string& a, const std::string& b) {
    if (a == b) return true;
    for (const auto& pair : kSameKind)
        if ((a == pair[0] && b == pair[1]) || (a == pair[1] && b == pair[0])) return true;
    return false;
}

// Matches by id rather than by pointer and only takes the entries out; the object's reference
// belongs to the buildings list and is not dropped here.
template <class T> void eraseFrom(std::vector<T*>& list, const MapObject* object) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](T* o) { return o->id == object->id; }), list.end());
}

// Without a city map each cell reads as occupied by a house, so the placement code finds no free
// neighbour instead of reading through a null map.
int isoType(int x, int y) {
    MapMgr* maps = MapMgr::getCurInstance();
    BaseMap* map = maps ? maps->getCityMap() : nullptr;
    return map ? map->getIsoType(x, y) : BaseMap::IS_HOUSE;
}

// The object tried at (x, y): the map's own test, with the object put back where it was.
bool fitsAt(const MapObject* object, int x, int y) {
    return MapMgr::getInstance()->checkValidPos(x, y, object->width, object->height);
}
} // namespace

GameDataMgr::GameDataMgr() = default;

// Teardown goes through resetDataCity, which asks for most managers with getCurInstance and tests
// for null, so a manager that is already gone is passed over.
GameDataMgr::~GameDataMgr() { deleteGameData(); }

// The amounts are zeroed with storeMoney rather than setMoney, so no listener is told. The gold
// and elixir capacities start at the town hall's share until updateMaxCapacity counts the real
// storages.
void GameDataMgr::init() {
    gameState = GameState::kResultShown; // the player state exists; no place is shown yet
    goldCapacity = kTownHallShare;
    elixirCapacity = kTownHallShare;
    darkElixirCapacity = 0;
    uraniumCapacity = 0;
    for (const MoneyField& f : kMoneyFields) storeMoney(f.key, 0);
}

// Empties the city for the next one to be loaded. Dialogs are closed first, while their objects
// are still listed, and the objects are destroyed only after every list has let go of them.
// Resources, spells and research levels stay; deleteGameData clears the last two.
void GameDataMgr::resetDataCity() {
    for (MapObject* o : buildings)
        if (o->getObjectDialog()) o->showInfo(false);
    if (CityMgr* city = CityMgr::getCurInstance()) city->resetFrameCounter();
    // A picked-up row of walls would point at the walls about to go.
    if (MapMgr* maps = MapMgr::getCurInstance())
        if (CityMap* map = maps->getCityMap()) map->forgetWallRow();
    // The pointers move to a local list so that code reached from destroy() no longer finds these
    // objects through the manager. The kind lists hold the same pointers and must be empty before
    // the release below, or they would point at freed objects.
    const std::vector<MapObject*> gone = std::move(buildings);
    buildings.clear();
    townHall = nullptr;
    resources.clear();
    barracks.clear();
    builderHuts.clear();
    armyCamps.clear();
    storages.clear();
    kingBarracks.clear();
    traps.clear();
    for (MapObject* o : gone) {
        // Its labels and bars stand on the map beside it: they go with it.
        o->destroy();
        o->release();
    }
    buffHpTroop = buffHpDef = buffOther = buffDamaDef = buffDamaTroop = buffTrainTroopTime = 0.f;
    buffGiftCardReduction = 0.f;
    removeAllRIPStone();
    troopList.clear();
    // Tells an army not yet received from one that is really empty; setTroopList raises it again.
    troopsKnown = false;
    BarrackObject::forgetRequests();
    // Every grid, the battle grids too: a battle's marks (the rings raised around its buildings,
    // their outline ids) would otherwise change the paths and free cells of the next one.
    if (MapMgr* maps = MapMgr::getCurInstance()) maps->clearMap();
    if (GoatEventMgr* goats = GoatEventMgr::getCurInstance()) goats->removeAllGoat();
    if (BattleMgr* battle = BattleMgr::getCurInstance()) battle->clearAllObj();
    if (CityMgr* city = CityMgr::getCurInstance()) city->destroyCityAvatar();
    gameEffect.clearAll();
}

// Goes further than resetDataCity by dropping what belongs to the player rather than to the city
// shown. Lowering chatFilterRead makes the next getChatFilterWords read the file again.
void GameDataMgr::deleteGameData() {
    resetDataCity();
    spellList.clear();
    researchLevels.clear();
    itemList.clear();
    mapPoints.clear();
    chatFilter.clear();
    chatFilterRead = false;
}

void GameDataMgr::resetSingleData() {
    mapPoints.clear();
    singleMapLoaded = false;
    // The screen still shows the points of whoever played before.
    CityHudView::get().resetSingleMap();
}

// The user id in front keeps the same key apart between accounts: with uId 42, "sound" becomes
// "42sound". It uses the id of the moment, so a key built before uId is set differs from one built
// afterwards.
std::string GameDataMgr::getKeyForUser(const std::string& key) const { return std::to_string(uId) + key; }

// Returns an empty string for a code that is empty, too long or holds anything but ASCII letters
// and digits, so callers must read an empty result as no key. With uId 42, the code AB12 gives
// "42giftcode.AB12".
std::string GameDataMgr::getGiftCodeKey(const std::string& code) const {
    // The code is the player's or the server's text: it never shapes a key beyond its own slot.
    const bool fits = !code.empty() && code.size() <= kMaxGiftCodeLength &&
                      std::all_of(code.begin(), code.end(), [](char c) {
                          // Explicit ranges keep the test independent of the locale and of whether
                          // char is signed.
                          return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
                      });
    if (!fits) {
        // Only the length is logged, not the text of the code.
        engine::log("gift code not kept: %zu bytes outside letters and digits", code.size());
        return "";
    }
    return std::to_string(uId) + "giftcode." + code;
}

// An unknown key reads as 0 without a log line, so a 0 does not prove that the resource exists.
long long GameDataMgr::getMoney(const std::string& resourceKey) const {
    const MoneyField* f = moneyField(resourceKey);
    return f ? amountOf(myInfo, *f) : 0;
}

// The one place that writes an amount by key. It applies no capacity and sends no notice; the
// result says whether the stored number differs from before, and is false for an unknown key too.
// Callers rely on that to stay silent when nothing changed.
bool GameDataMgr::storeMoney(const std::string& resourceKey, long long value) {
    const MoneyField* f = moneyField(resourceKey);
    if (f == nullptr) {
        engine::log("GameDataMgr: no resource \"%s\"", resourceKey.c_str());
        return false;
    }
    if (f->wideAmount) {
        if (myInfo.*f->wideAmount == value) return false;
        myInfo.*f->wideAmount = value;
        return true;
    }
    const int narrow = static_cast<int>(value);
    if (myInfo.*f->amount == narrow) return false;
    myInfo.*f->amount = narrow;
    return true;
}

// Adds or, with a negative delta, takes away. The order counts: the effect is announced before the
// amount is stored, the storages are refilled after it, since splitResources reads the stored
// amount, and the change notice comes last. With 900 gold, a capacity of 1000 and a delta of 300,
// the sum 1200 is cut to 1000 and the harvest icons are told that the stores are full.
void GameDataMgr::addMoney(const std::string& resourceKey, long long delta) {
    if (moneyField(resourceKey) == nullptr) {
        engine::log("GameDataMgr: no resource \"%s\"", resourceKey.c_str());
        return;
    }
    // Experience takes its own path because reaching a threshold spends it on a level, which a
    // plain sum would miss.
    if (resourceKey == "exp") {
        if (raiseExp(static_cast<int>(delta))) notifyMoneyChanged();
        return;
    }
    const long long now = getMoney(resourceKey);
    long long next = saturatingAdd(now, delta);
    std::string storageCode;
    if (resourceKey == "gold" || resourceKey == "elixir") {
        const bool gold = resourceKey == "gold";
        const long long cap = gold ? goldCapacity : elixirCapacity;
        next = std::min(next, cap);
        if (delta != 0) notifyMoneyEffect(resourceKey);
        storageCode = gold ? "STO_1" : "STO_2";
        showIconHarvest(next >= cap, gold ? "RES_1" : "RES_2");
    } else if (resourceKey == "darkElixir") {
        // Deliberately not capped, unlike gold and elixir: loot and purchases may go over.
        if (delta != 0) notifyMoneyEffect(resourceKey);
        storageCode = "STO_3";
        showIconHarvest(next >= darkElixirCapacity, "RES_3");
    } else if (resourceKey == "coin") {
        if (delta != 0) notifyMoneyEffect(resourceKey);
    } else if (resourceKey == "uranium") {
        // The cast gives both arguments of std::min one type, which its template needs.
        next = std::min(next, static_cast<long long>(uraniumCapacity));
    }
    const bool changed = storeMoney(resourceKey, next);
    // The visible storages are the player's own only in this state; elsewhere just the stored
    // number changes.
    if (!storageCode.empty() && gameState == GameState::kOwnCity) splitResources(storageCode);
    if (changed) notifyMoneyChanged();
}

// Stores the value as given: unlike addMoney it applies no capacity and does not spread the amount
// over the storages. Only coin has an effect announced here.
void GameDataMgr::setMoney(const std::string& resourceKey, long long value) {
    const bool changed = storeMoney(resourceKey, value);
    if (changed && resourceKey == "coin") notifyMoneyEffect(resourceKey);
    if (changed) notifyMoneyChanged();
}

void GameDataMgr::setMoney(std::initializer_list<MoneyAmount> amounts) {
    bool changed = false;
    // storeMoney stands left of the ||, so it runs for each entry. Written the other way round,
    // the first change would short-circuit the rest and leave them unstored. The whole batch
    // causes a single notice.
    for (const MoneyAmount& a : amounts) changed = storeMoney(a.resourceKey, a.value) || changed;
    if (changed) notifyMoneyChanged();
}

void GameDataMgr::addExp(int amount) {
    if (raiseExp(amount)) notifyMoneyChanged();
}

// A 0 for coin, exp or an unknown key means that no capacity is kept for it, not that its store is
// full.
int GameDataMgr::getMaxCapacity(const std::string& resourceKey) const {
    if (resourceKey == "gold") return goldCapacity;
    if (resourceKey == "elixir") return elixirCapacity;
    if (resourceKey == "darkElixir") return darkElixirCapacity;
    if (resourceKey == "uranium") return uraniumCapacity;
    return 0;
}

// Recomputes each capacity from the lists, so it has to run again after a storage or altar is
// added, removed or changes state or level. It does not trim the amounts already held.
void GameDataMgr::updateMaxCapacity() {
    goldCapacity = getTotalResourceStorage("STO_1");
    elixirCapacity = getTotalResourceStorage("STO_2");
    darkElixirCapacity = getTotalResourceStorage("STO_3");
    int uranium = 0;
    for (const KQBarrack* altar : kingBarracks)
        if (standing(altar)) uranium += altar->capacity;
    uraniumCapacity = uranium;
}

// Two standing gold storages of 500 and 1500 give 1000 + 500 + 1500 = 3000. Dark elixir gets no
// town-hall share, so without a standing storage its total is 0.
int GameDataMgr::getTotalResourceStorage(const std::string& storageCode) const {
    int total = storageCode == "STO_1" || storageCode == "STO_2" ? kTownHallShare : 0;
    for (const StorageObject* s : storages)
        if (s->type == storageCode && standing(s)) total += s->capacity;
    return total;
}

// Looks for the storage in whatever state it is, so it can be true while getTotalResourceStorage
// still gives 0, for example during the first construction.
bool GameDataMgr::hasDarkElixirStorage() const {
    for (const StorageObject* s : storages)
        if (s->type == "STO_3") return true;
    return false;
}

// Shares the stored amount evenly among the holders of that resource, for display only; myInfo is
// not changed. With 1000 units and limits 100, 500 and 1000, the first pass offers 333 each: the
// first holder stops at 100 and 233 come back, plus 1 from the division. The second pass offers
// 234 / 2 = 117, leaving 100, 450 and 450.
void GameDataMgr::splitResources(const std::string& storageCode) {
    struct Holder {
        // Points straight at the shown amount inside the building, so filling a holder updates
        // that building without a copy back.
        int* amount;
        int limit;
    };
    std::vector<Holder> holders;
    if (townHall && (storageCode == "STO_1" || storageCode == "STO_2")) {
        int* shown = storageCode == "STO_1" ? &townHall->shownGold : &townHall->shownElixir;
        *shown = 0;
        holders.push_back({shown, townHall->capacity});
    }
    for (StorageObject* s : storages) {
        if (s->type != storageCode) continue;
        s->shownAmount = 0;
        holders.push_back({&s->shownAmount, s->capacity});
    }
    long long amount = storageCode == "STO_1"   ? myInfo.gold
                       : storageCode == "STO_2" ? myInfo.elixir
                       : storageCode == "STO_3" ? myInfo.darkElixir
                                                : 0;
    while (amount > 0) {
        long long open = 0;
        for (const Holder& h : holders) open += *h.amount < h.limit;
        // When all holders are full the rest is not shown anywhere. This can happen with dark
        // elixir, which addMoney does not cap.
        if (open == 0) break;
        const long long share = amount / open;
        // Fewer units than open holders are left, so an equal share would be 0 and the loop would
        // not advance; the step after the loop places them.
        if (share == 0) break;
        long long excess = 0;
        for (Holder& h : holders) {
            if (*h.amount >= h.limit) continue;
            const long long filled = *h.amount + share;
            if (filled > h.limit) {
                excess += filled - h.limit;
                *h.amount = h.limit;
            } else {
                *h.amount = static_cast<int>(filled);
            }
        }
        // What full holders refused plus the division's remainder goes into the next pass. A pass
        // that fills no holder leaves less than one unit per open holder, so the loop comes to an
        // end.
        amount = excess + amount % open;
    }
    if (amount > 0) {
        // The few leftover units go to the first holder with room; if there is none, nothing is
        // written.
        for (Holder& h : holders)
            if (*h.amount < h.limit) {
                *h.amount += static_cast<int>(amount);
                break;
            }
    }
    updateStorageState();
}

void GameDataMgr::updateStorageState() {
    for (StorageObject* s : storages) s->update();
}

void GameDataMgr::showIconHarvest(bool full, const std::string& producerCode) {
    for (ResourcesObject* r : resources)
        if (r->type == producerCode) r->showIconHarvest(full);
}

void GameDataMgr::onPlayerInfo(const UserInfoStruct& info) {
    // The record on display is replaced on each reply, but myInfo only in the player's own city,
    // so the profile of someone else being visited does not overwrite the player's amounts.
    shownInfo = info;
    if (gameState != GameState::kOwnCity) return;
    bool changed = false;
    // The comparison has to come before the assignment below; afterwards the two records would be
    // equal and no notice would be sent. Short-circuiting is fine here because amountOf only
    // reads.
    for (const MoneyField& f : kMoneyFields) changed = changed || amountOf(myInfo, f) != amountOf(info, f);
    myInfo = info;
    if (changed) notifyMoneyChanged();
}

void GameDataMgr::setPlayerName(const std::string& name) {
    myInfo.name = name;
    shownInfo.name = name;
}

void GameDataMgr::setClanId(int clanId) { myInfo.clan.id = clanId; }

void GameDataMgr::setShownClan(int avatar, const std::string& name) {
    shownInfo.clan.avatar = avatar;
    shownInfo.clan.name = name;
}

void GameDataMgr::setShownClanSkills(int userId, const std::vector<ClanSkillStruct>& skills) {
    // Skills for a player who is no longer the one shown are dropped, so a late answer does not
    // land on another profile.
    if (userId == shownInfo.userId) shownInfo.clanSkills = skills;
}

void GameDataMgr::addListener(GameDataListener* listener) { listeners().add(listener); }

void GameDataMgr::removeListener(GameDataListener* listener) { listeners().remove(listener); }

void GameDataMgr::notifyMoneyChanged() {
    listeners().notify([](GameDataListener& listener) { listener.onMoneyChanged(); });
}

void GameDataMgr::notifyMoneyEffect(const std::string& resourceKey) {
    listeners().notify([&](GameDataListener& listener) { listener.onMoneyEffect(resourceKey); });
}

void GameDataMgr::notifyTroopsChanged() {
    listeners().notify([](GameDataListener& listener) { listener.onTroopsChanged(); });
}

void GameDataMgr::notifyBuildersChanged() {
    listeners().notify([](GameDataListener& listener) { listener.onBuildersChanged(); });
}

void GameDataMgr::notifyShopNoticeChanged() {
    listeners().notify([](GameDataListener& listener) { listener.onShopNoticeChanged(); });
}

void GameDataMgr::notifyAchievementsChanged(int finished) {
    listeners().notify([finished](GameDataListener& listener) { listener.onAchievementsChanged(finished); });
}

void GameDataMgr::notifyBadgeRaised(const std::string& badge) {
    listeners().notify([&](GameDataListener& listener) { listener.onBadgeRaised(badge); });
}

void GameDataMgr::notifyEventsChanged() {
    listeners().notify([](GameDataListener& listener) { listener.onEventsChanged(); });
}

void GameDataMgr::notifyDarkElixirStorageBuilt() {
    listeners().notify([](GameDataListener& listener) { listener.onDarkElixirStorageBuilt(); });
}

void GameDataMgr::getChatFilter() {
    // Set before the file is looked for, so a missing file is logged once and not searched for
    // again on each call.
    chatFilterRead = true;
    const char* const file = "json/chat_filter.json";
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        engine::log("GameDataMgr: %s missing, chat is not filtered", file);
        return;
    }
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(file);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; it then runs to the end of the text, and start = end +
        // 1 ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Strips the carriage return of a Windows line ending, which would otherwise stick to the
        // line's last word and keep it from matching.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const std::string& word : Utility::split(line, ',')) {
            // Empty pieces, as from "a,,b", are left out: an empty word is a substring of every
            // text.
            if (!word.empty()) chatFilter.push_back(word);
        }
        start = end + 1;
    }
}

// Reads the file on the first call only. An empty list is a valid result, for instance when the
// file is missing.
const std::vector<std::string>& GameDataMgr::getChatFilterWords() {
    if (!chatFilterRead) getChatFilter();
    return chatFilter;
}

// Gives each building one step per call: its full loop() when its slot is due, otherwise the
// lighter updateOnScreen(). In the player's city or the layout editor, objects wait until the
// curtain has opened and their display node exists. In other states only decorations still get
// loop().
void GameDataMgr::loop() {
    const bool running = GameState::stateIn(gameState, {GameState::kOwnCity, GameState::kLayoutEditing});
    const bool cloudsOpen = !CityHudView::get().isCurtainClosed();
    const int tick = GameScreenView::get().loopCount();
    // A list index, not an iterator: an object's loop may add to the list.
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        // Read by index each round, since an object added during a loop() may make the vector move
        // its storage.
        MapObject* o = buildings[i];
        const bool onTick = static_cast<int>(i % kLoopSlots) == tick;
        if (running) {
            if (!cloudsOpen || !o->getDisplayNodeIfMade()) continue;
            onTick ? o->loop() : o->updateOnScreen();
        } else if (onTick && CStringUtils::startsWith(o->type, "DEC")) {
            o->loop();
        } else {
            o->updateOnScreen();
        }
    }
    gameEffect.loop();
}

// Files the object with its kind by the prefix of its type, then adds it to the main list. Types
// with no matching prefix, such as walls, stand in the main list alone. Null is ignored.
void GameDataMgr::addToList(MapObject* object) {
    if (!object) return;
    struct Kind {
        const char* prefix;
        // Returns false when the object's class does not match its prefix; the object is then
        // logged but still joins the main list.
        bool (*file)(GameDataMgr*, MapObject*);
    };
    // Filed by prefix; an object whose class is not its kind's stays out of the kind list.
    static const Kind kKinds[] = {
        {"BAR", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->barracks, o); }},
        {"BDH", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->builderHuts, o); }},
        {"AMC", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->armyCamps, o); }},
        {"STO", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->storages, o); }},
        {"RES", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->resources, o); }},
        {"TOW",
         [](GameDataMgr* d, MapObject* o) {
             // The newest town hall replaces the pointer kept before, and a failed cast leaves it
             // null.
             d->townHall = dynamic_cast<TownHallObject*>(o);
             return d->townHall != nullptr;
         }},
        {"KQB", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->kingBarracks, o); }},
        {"TRA", [](GameDataMgr* d, MapObject* o) { return d->fileInto(d->traps, o); }},
    };
    for (const Kind& k : kKinds) {
        if (!CStringUtils::startsWith(object->type, k.prefix)) continue;
        if (!k.file(this, object))
            engine::log("GameDataMgr: %s is a %s, not filed with its kind", object->type.c_str(),
                        object->typeName().c_str());
        break;
    }
    // No retain is made here: the list takes over the caller's reference, which removeBuilding or
    // resetDataCity gives back later.
    buildings.push_back(object);
    if (gameState == GameState::kOwnCity) refreshShopNotice();
}

// The cast selects the MapObject overload; without it this function would call itself without end.
void GameDataMgr::addToList(BarrackObject* object) { addToList(static_cast<MapObject*>(object)); }

void GameDataMgr::addToList(ResourcesObject* object) { addToList(static_cast<MapObject*>(object)); }

// Goes through all the kind lists by id, so the caller need not know the object's class. The main
// list is left to the caller.
void GameDataMgr::removeFromKindList(MapObject* object) {
    eraseFrom(barracks, object);
    eraseFrom(builderHuts, object);
    eraseFrom(armyCamps, object);
    eraseFrom(storages, object);
    eraseFrom(resources, object);
    eraseFrom(kingBarracks, object);
    eraseFrom(traps, object);
    if (townHall && townHall->id == object->id) townHall = nullptr;
}

// Takes the object off its kind list and the main list. Only an object found in the main list
// gives up a reference, so a second call for the same object does not drop another one.
void GameDataMgr::removeBuilding(MapObject* object) {
    if (!object) return;
    auto it = std::find(buildings.begin(), buildings.end(), object);
    removeFromKindList(object);
    if (it != buildings.end()) {
        buildings.erase(it);
        // autorelease puts off the drop of the list's reference, so code still running on the
        // object can finish.
        object->autorelease();
    }
    refreshShopNotice();
}

void GameDataMgr::refreshShopNotice() { notifyShopNoticeChanged(); }

MapObject* GameDataMgr::getBuilding(int id) const {
    for (MapObject* o : buildings)
        if (o->id == id) return o;
    return nullptr;
}

MapObject* GameDataMgr::getBuilding(const std::string& type) const {
    for (MapObject* o : buildings)
        if (o->type == type) return o;
    return nullptr;
}

// Counts buildings at or above minLevel, treating paired codes as one kind: countByType("DEF_6",
// 3) also counts a DEF_7 of level 3. Construction state is not looked at, except that a ruined
// clan castle does not count as owned.
int GameDataMgr::countByType(const std::string& code, int minLevel) const {
    int n = 0;
    for (const MapObject* o : buildings) {
        if (!sameKind(o->type, code) || o->level < minLevel) continue;
        if (o->type == "CLC_1" && o->state == MapObject::kStateRuined) continue;
        ++n;
    }
    return n;
}

std::vector<ArmyCampObject*> GameDataMgr::getArmyCampList() const {
    std::vector<ArmyCampObject*> camps;
    for (ArmyCampObject* c : armyCamps)
        if (c->type == "AMC_1" && standing(c)) camps.push_back(c);
    return camps;
}

std::vector<BuilderHutObject*> GameDataMgr::getBuilderHutList() const {
    std::vector<BuilderHutObject*> huts;
    for (BuilderHutObject* h : builderHuts)
        if (h->type == "BDH_1") huts.push_back(h);
    return huts;
}

// The index counts the BDH_1 huts in list order; one outside the range, negative included, gives
// null.
BuilderHutObject* GameDataMgr::getBuilderHut(int index) const {
    const std::vector<BuilderHutObject*> huts = getBuilderHutList();
    if (index < 0 || index >= static_cast<int>(huts.size())) return nullptr;
    return huts[static_cast<size_t>(index)];
}

KQBarrack* GameDataMgr::getKingOject(const std::string& code) const {
    for (KQBarrack* k : kingBarracks)
        if (k->type == code) return k;
    return nullptr;
}

// Gives the zero-based position among barracks of the same type: in the order BAR_1, BAR_2, BAR_1
// the last one gets 1. Null or an object not in the list gives -1.
int GameDataMgr::getBarrackIndex(const MapObject* object) const {
    if (!object) return -1;
    int index = 0;
    for (const BarrackObject* b : barracks) {
        if (b == object) return index;
        if (b->type == object->type) ++index;
    }
    return -1;
}

int GameDataMgr::getBuildingIndex(const MapObject* object) const {
    auto it = std::find(buildings.begin(), buildings.end(), object);
    return it == buildings.end() ? -1 : static_cast<int>(it - buildings.begin());
}

// Made on first use and kept by armyManagerRef. It is not added to buildings here, which is why
// stepBarrack finds no index for it and starts from an end of the list.
ArmyManagerObject* GameDataMgr::getArmyManager() {
    if (!armyManager) {
        armyManager = ArmyManagerObject::create();
        armyManagerRef.reset(armyManager);
    }
    return armyManager;
}

MapObject* GameDataMgr::getNextBarrack(MapObject* object) { return stepBarrack(object, 1); }

MapObject* GameDataMgr::getPreviousBarrack(MapObject* object) { return stepBarrack(object, -1); }

// Walks the building list from the object to the next one that can train, forwards for step 1 and
// backwards for -1. On a close enough map the army overview takes a place in the ring, between the
// end of the list and its start.
MapObject* GameDataMgr::stepBarrack(MapObject* object, int step) {
    const bool withOverview = MapMgr::scale > kPlainMapScale;
    const int n = static_cast<int>(buildings.size());
    const auto qualifies = [](MapObject* o) {
        // Skips barracks being built or upgraded, and the overview itself, which is offered
        // separately.
        return o->state == MapObject::kStateNormal && dynamic_cast<ObjectWithTrainDialog*>(o) != nullptr &&
               dynamic_cast<ArmyManagerObject*>(o) == nullptr;
    };
    const int at = getBuildingIndex(object);
    if (at < 0) {
        // From the overview (or an object off the list): the whole list from its first (last) end.
        for (int k = 0; k < n; ++k) {
            MapObject* o = buildings[static_cast<std::size_t>(step > 0 ? k : n - 1 - k)];
            if (qualifies(o)) return o;
        }
        // Nothing in the list can train: the caller gets its own object back, or the overview when
        // the scale allows it.
        if (!withOverview) return object;
        return dynamic_cast<ArmyManagerObject*>(object) ? object : getArmyManager();
    }
    for (int k = 1; k < n; ++k) {
        int i = at + step * k;
        if (i >= n || i < 0) {
            // The wrap-around point is where the overview stands.
            if (withOverview) return getArmyManager();
            // The remainder of a negative number is negative in C++, so n is added before the
            // second one: with n = 4, index -1 becomes 3.
            i = (i % n + n) % n;
        }
        MapObject* o = buildings[static_cast<std::size_t>(i)];
        if (qualifies(o)) return o;
    }
    // A full round found no other candidate, so without the overview the selection stays where it
    // is.
    return withOverview ? getArmyManager() : object;
}

int GameDataMgr::getMaxLevelBarrack(const std::string& code) const {
    int best = 0;
    for (const BarrackObject* b : barracks)
        if (b->type == code) best = std::max(best, b->level);
    return best;
}

// The body: short n, then n barracks as the city reply writes them (head, sent queue, tail). The
// copies are read whole first: a body that lies about a count or ends early changes no barracks.
void GameDataMgr::updateDataBarracks(CmdReceiveUpdateBarrack* reply) {
    // A header alone carries no barracks.
    if (!reply || reply->getRemaining() <= 0) return;
    using namespace reply_reading;
    std::vector<engine::RefPtr<BarrackObject>> copies;
    const int n = reply->getShort();
    // Checks the announced count against what the body can hold before anything is made; the 2 is
    // the queue's own short count, the least a barracks carries between head and tail.
    bool whole = !reply->hasOverrun() && countFits(*reply, n, kObjectHeadMin + 2 + kObjectTailMin);
    for (int i = 0; whole && i < n; ++i) {
        auto* b = new BarrackObject();
        copies.emplace_back(b);
        // Gives up the reference that came with new, leaving the RefPtr in the vector as holder.
        // The copies are thus freed on every way out, the bad-body return included.
        b->release();
        // Each read moves the reader on, so these lines must keep the order in which the body is
        // written.
        b->id = reply->getInt();
        b->type = reply->getString();
        b->startTime = reply->getDouble();
        b->pausedElapsed = reply->getDouble();
        b->state = reply->getByte();
        b->level = reply->getByte();
        b->posX = reply->getByte();
        b->posY = reply->getByte();
        const int m = reply->getShort();
        whole = !reply->hasOverrun() && countFits(*reply, m, kStringMin + 2);
        for (int j = 0; whole && j < m; ++j) {
            TroopStruct t;
            t.type = reply->getString();
            t.count = reply->getShort();
            // The body carries only type and count; the level comes from the research list, which
            // should therefore be filled before this reply is applied.
            t.level = getTroopLevel(t.type);
            b->realQueue.push_back(t);
        }
        b->timeBuffStart = reply->getDouble();
        b->reduceItemCount = reply->getShort();
        b->timeReduction = reply->getInt();
        // Keeps an earlier failure of the queue count and adds an overrun in the tail.
        whole = whole && !reply->hasOverrun();
    }
    if (!whole) {
        reportBadBody("CmdReceiveUpdateBarrack", *reply);
        return;
    }
    // Reached only after the whole body was read. An id that is unknown, or belongs to something
    // other than a barracks, gives a null cast and is skipped.
    for (const auto& copy : copies)
        if (auto* mine = dynamic_cast<BarrackObject*>(getBuilding(copy->id))) mine->updateData(*copy.get());
}

// Levels are copied into queue entries, so both queues need rewriting whenever research changes.
void GameDataMgr::updateTroopLevelInBarracks() {
    for (BarrackObject* b : barracks)
        for (auto* queue : {&b->pendingQueue, &b->realQueue})
            for (TroopStruct& t : *queue) t.level = getTroopLevel(t.type);
}

// Proposes a cell for a new object. Beside a wall or trap it tries to carry on the row; otherwise
// it searches outwards from the neighbour or the city's middle. The answer is a proposal: when
// nothing fits, an occupied cell can still come back.
GridPos GameDataMgr::getAvaiablePositionOnMap(MapObject* object, MapObject* nearObject) {
    if (!object) return {};
    if (nearObject && (nearObject->type == "WAL_1" || CStringUtils::startsWith(nearObject->type, "TRA"))) {
        const int x = nearObject->posX, y = nearObject->posY;
        const int left = isoType(x - 1, y), right = isoType(x + 1, y);
        const int up = isoType(x, y - 1), down = isoType(x, y + 1);
        const auto freeCell = [](int t) { return t == BaseMap::CAN_BUILD; };
        const auto wall = [](int t) { return t == BaseMap::IS_WALL; };
        const GridPos toLeft{x - 1, y}, toRight{x + 1, y}, toUp{x, y - 1}, toDown{x, y + 1};
        // These four cases extend a line away from its one blocked side. For a wall at (10, 10)
        // whose neighbour at (9, 10) is also a wall, with the rest free, the result is (11, 10).
        if (freeCell(left) && !freeCell(right) && freeCell(up) && freeCell(down)) return toLeft;
        if (freeCell(left) && freeCell(right) && !freeCell(up) && freeCell(down)) return toDown;
        // If a cell above or below is blocked too, the line goes right only when the left
        // neighbour is a wall and not some other building.
        if (!freeCell(left) && freeCell(right) && !((!freeCell(up) || !freeCell(down)) && !wall(left))) return toRight;
        if (freeCell(left) && freeCell(right) && freeCell(up) && !freeCell(down)) return toUp;
        // With several sides blocked, a free cell opposite a wall comes first, which keeps the row
        // straight; after that any free side will do, in the order left, right, up, down.
        if (freeCell(left) && wall(right)) return toLeft;
        if (freeCell(up) && wall(down)) return toUp;
        if (freeCell(down) && wall(up)) return toDown;
        if (freeCell(left)) return toLeft;
        if (freeCell(right)) return toRight;
        if (freeCell(up)) return toUp;
        // All four sides are taken here, and the cell to the right is returned all the same.
        if (!freeCell(down)) return toRight;
        return toDown;
    }
    const GridPos start = nearObject ? GridPos{nearObject->posX, nearObject->posY} : GridPos{kCityMiddle, kCityMiddle};
    static const int kDirections[][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    // Tries eight rays at growing distance, so a closer spot wins. Cells between the rays are not
    // tested: from (20, 20) at distance 2 it tries (22, 20) and (22, 22) but not (22, 21).
    for (int d = 1; d <= kSearchDistance; ++d)
        for (const auto& dir : kDirections) {
            const GridPos at{start.x + d * dir[0], start.y + d * dir[1]};
            if (fitsAt(object, at.x, at.y)) return at;
        }
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const GridPos beside = getAvaiablePositionNearlyObject(object, buildings[i]);
        // An empty position is the helper's answer for no room, so a spot is accepted only when
        // neither coordinate is 0.
        if (beside.x != 0 && beside.y != 0) return beside;
    }
    return start;
}

// Tries the cells along each side of the building in turn and returns the first that fits, or an
// empty position. For a building at x 10 with width 3, the first column tried is 14.
GridPos GameDataMgr::getAvaiablePositionNearlyObject(MapObject* object, MapObject* building) {
    if (!object || !building) return {};
    const int x = building->posX, y = building->posY, w = building->width, h = building->height;
    const int ow = object->width, oh = object->height;
    // Each side runs along the dimension that side has.
    for (int i = 0; i < h; ++i)
        if (fitsAt(object, x + w + 1, y + i)) return {x + w + 1, y + i};
    for (int i = 0; i < w; ++i)
        if (fitsAt(object, x + i, y + h + 1)) return {x + i, y + h + 1};
    for (int j = 0; j < ow; ++j)
        if (fitsAt(object, x + j - ow, y - oh)) return {x + j - ow, y - oh};
    for (int k = 0; k < oh; ++k)
        if (fitsAt(object, x - ow, y + k - oh)) return {x - ow, y + k - oh};
    return {};
}

// As with addToList, the list takes over the caller's reference; the two removal functions give it
// back.
void GameDataMgr::addToRIPList(RIPStoneObject* stone) {
    if (stone) graveStones.push_back(stone);
}

void GameDataMgr::removeRipStone(RIPStoneObject* stone) {
    auto it = std::find(graveStones.begin(), graveStones.end(), stone);
    // A stone not in the list is left alone, so its reference is not dropped twice.
    if (it == graveStones.end()) return;
    graveStones.erase(it);
    stone->removeFromParentAndCleanup(true);
    stone->autorelease();
}

void GameDataMgr::removeAllRIPStone() {
    const std::vector<RIPStoneObject*> gone = std::move(graveStones);
    graveStones.clear();
    for (RIPStoneObject* s : gone) {
        s->destroy();
        s->release();
    }
}

void GameDataMgr::cleanGraveStone() {
    for (RIPStoneObject* s : graveStones) s->runCleanEffect();
}

bool GameDataMgr::checkMyTheme(int theme) const {
    // Theme 0 belongs to every player and need not be in ownedThemes.
    if (theme == 0) return true;
    return std::find(myInfo.ownedThemes.begin(), myInfo.ownedThemes.end(), theme) != myInfo.ownedThemes.end();
}

// Frees huts whose work is over: the time has passed, there is no target, the target is gone, or
// it is no longer being built, upgraded or removed. This also catches jobs that ended early. The
// three fields are cleared together, since busyUntil 0 is what getTotalFreeBuilder counts.
void GameDataMgr::refreshBuilderList() {
    const long long now = Utility::getCurTime();
    for (BuilderHutObject* hut : builderHuts) {
        bool clear = hut->busyUntil < now || hut->workTargetId == 0;
        if (!clear) {
            const MapObject* job = getBuilding(hut->workTargetId);
            if (!job)
                clear = true;
            else if (job->state != MapObject::kStateBuilding && job->state != MapObject::kStateUpgrading) {
                // An obstacle under removal occupies a builder without being in the building or
                // upgrading state, so it is asked separately.
                const auto* obstacle = dynamic_cast<const ObstacleObject*>(job);
                clear = !(obstacle && obstacle->isRemoving());
            }
        }
        if (clear) {
            hut->workTargetId = 0;
            hut->workTargetType.clear();
            hut->busyUntil = 0;
        }
    }
}

// Refreshes first so that finished jobs do not hide a free builder. The result is an index into
// builderHuts, as takeBuilder expects it, or -1 when all are busy.
int GameDataMgr::getFreeBuilder() {
    refreshBuilderList();
    const long long now = Utility::getCurTime();
    for (std::size_t i = 0; i < builderHuts.size(); ++i)
        if (builderHuts[i]->busyUntil <= now) return static_cast<int>(i);
    return -1;
}

int GameDataMgr::getTotalFreeBuilder() {
    refreshBuilderList();
    return static_cast<int>(std::count_if(builderHuts.begin(), builderHuts.end(),
                                          [](const BuilderHutObject* h) { return h->busyUntil == 0; }));
}

// Assigns the job without asking whether the hut is already busy, so the index should come from a
// fresh getFreeBuilder. Neither this nor freeBuilder tells the listeners; notifyBuildersChanged is
// a separate call.
void GameDataMgr::takeBuilder(int index, int objectId, const std::string& code, long long endTime) {
    if (index < 0 || index >= static_cast<int>(builderHuts.size())) {
        engine::log("GameDataMgr: no builder hut %d of %d", index, static_cast<int>(builderHuts.size()));
        return;
    }
    BuilderHutObject* hut = builderHuts[static_cast<std::size_t>(index)];
    hut->workTargetId = objectId;
    hut->workTargetType = code;
    hut->busyUntil = endTime;
}

void GameDataMgr::freeBuilder(int objectId) {
    for (BuilderHutObject* hut : builderHuts)
        if (hut->workTargetId == objectId) {
            hut->workTargetId = 0;
            hut->workTargetType.clear();
            hut->busyUntil = 0;
        }
}

// Picks the hut with the earliest end time. A free hut has busyUntil 0 and would come first, so
// the result names the next job to finish only while all builders are busy. Without huts it is
// null.
MapObject* GameDataMgr::getBuildingSortestTime() const {
    const BuilderHutObject* first = nullptr;
    for (const BuilderHutObject* hut : builderHuts)
        if (!first || hut->busyUntil < first->busyUntil) first = hut;
    return first ? getBuilding(first->workTargetId) : nullptr;
}

int GameDataMgr::getTroopNumber(const std::string& code) const {
    for (const TroopStruct& t : troopList)
        if (t.type == code) return t.count;
    return 0;
}

void GameDataMgr::updateTroopNumber(const std::string& code, int count) {
    // Runs backwards so that erasing an entry does not shift those still to be visited. A type not
    // in the list is not added.
    for (std::size_t i = troopList.size(); i-- > 0;) {
        if (troopList[i].type != code) continue;
        troopList[i].count = count;
        if (count < 1) troopList.erase(troopList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    refreshTroopTotal();
}

// Takes away one unit; the entry stays listed when its count reaches 0, unlike in
// updateTroopNumber.
void GameDataMgr::removeTroop(const std::string& code) {
    for (TroopStruct& t : troopList)
        if (t.type == code) --t.count;
    refreshTroopTotal();
}

void GameDataMgr::refreshTroopTotal() { notifyTroopsChanged(); }

// Ten troops of space 1 and two of space 5 use 10 + 10 = 20.
int GameDataMgr::getCurrentHousingSpace() const {
    int used = 0;
    for (const TroopStruct& t : troopList) used += t.count * housingSpaceOf(t.type);
    return used;
}

int GameDataMgr::getTotalTroopCapacity() const {
    int total = 0;
    for (const ArmyCampObject* c : armyCamps)
        if (c->type == "AMC_1" && standing(c)) total += c->armyCamp.capacity;
    return total;
}

int GameDataMgr::getTotalTroopAfterTrain() const {
    int total = getCurrentHousingSpace();
    for (const BarrackObject* b : barracks) total += b->getQueueLength();
    return total;
}

// Any housed troop is enough, and so is either of the first two altars in whatever state. The
// third altar counts only for a clan member whose clan has a god named, and only at full hit
// points.
bool GameDataMgr::canAttack() const {
    if (getCurrentHousingSpace() > 0) return true;
    if (getKingOject("KQB_1") || getKingOject("KQB_2")) return true;
    const KQBarrack* third = getKingOject("KQB_3");
    return myInfo.clan.id > 0 && !myInfo.clan.godName.empty() && third &&
           third->getCurHitPoition() >= static_cast<float>(third->maxHitPoints);
}

int GameDataMgr::getTroopLevel(const std::string& code) const {
    for (const TroopStruct& r : researchLevels)
        if (r.type == code) return r.level;
    // A troop without a research entry is at level 1, which is why upgradeTroop starts a missing
    // entry at 2.
    return 1;
}

void GameDataMgr::upgradeTroop(const std::string& code) {
    bool found = false;
    for (TroopStruct& r : researchLevels)
        if (r.type == code) {
            ++r.level;
            found = true;
            break;
        }
    if (!found) researchLevels.emplace_back(code, 0, 2);
    // Runs after the research list has changed, because the copies in troops, barracks queues and
    // spells are taken from it.
    updateTroopLevel();
    updateSpellLevel();
}

// Takes over the caller's list and leaves it empty. Levels already copied elsewhere stay as they
// were until updateTroopLevel and updateSpellLevel run.
void GameDataMgr::getResearchList(std::vector<TroopStruct>& list) {
    researchLevels = std::move(list);
    list.clear();
}

void GameDataMgr::updateTroopLevel() {
    for (TroopStruct& t : troopList) t.level = getTroopLevel(t.type);
    updateTroopLevelInBarracks();
}

// A spell without a research entry keeps its level, whereas a troop in that case falls back to 1.
void GameDataMgr::updateSpellLevel() {
    for (DataSpell& spell : spellList)
        for (const TroopStruct& r : researchLevels)
            if (r.type == spell.type) spell.level = r.level;
}

void GameDataMgr::removeSpell(const std::string& code, int count) {
    for (DataSpell& s : spellList)
        if (s.type == code) s.count -= count;
    // Drops spells used up by the subtraction, so the list holds only those with a count above 0.
    updateSpellList();
}

void GameDataMgr::updateSpellList() {
    spellList.erase(std::remove_if(spellList.begin(), spellList.end(), [](const DataSpell& s) { return s.count <= 0; }),
                    spellList.end());
}

// Replaces the army with the given list and marks it as known, even when it is empty. No notice
// goes out from here.
void GameDataMgr::setTroopList(std::vector<TroopStruct>&& troops) {
    troopList = std::move(troops);
    troops.clear();
    troopsKnown = true;
    cityShown = true;
}

void GameDataMgr::saveMapPoint(std::vector<PointMapStruct>& points) {
    mapPoints = std::move(points);
    points.clear();
}

// Adds experience and turns it into levels. At level 4 with 90 points, thresholds of 100 and 150
// and a gain of 200, the total 290 passes level 5 leaving 190, then level 6 leaving 40. It returns
// false only for an amount of 0, and the caller sends the notice.
bool GameDataMgr::raiseExp(int amount) {
    if (amount == 0) return false;
    myInfo.exp += amount;
    const JsonMgr* config = JsonMgr::getInstance();
    // A threshold of 0 or less ends the loop, so a level for which the configuration gives none
    // cannot be passed endlessly.
    for (int next = config->getExpOfLevel(myInfo.level + 1); next > 0 && next <= myInfo.exp;
         next = config->getExpOfLevel(myInfo.level + 1)) {
        ++myInfo.level;
        GALogSender::getInstance()->sendDesignEvent("PLAYER", "PLAYER_INFO", "EVENT_LEVEL_UP", 1.f,
                                                    GALogSender::kAreaLevel, 0.f, 0.f, 0.f);
        // Subtracts the threshold just passed; next is fetched again only afterwards, for the
        // raised level.
        myInfo.exp -= next;
    }
    return true;
}

int GameDataMgr::housingSpaceOf(const std::string& code) const { return JsonMgr::getInstance()->getHousingSpace(code); }

// ---- daily rewards ----

void GameDataMgr::notifyBadgeCleared(const std::string& badge) {
    listeners().notify([&](GameDataListener& listener) { listener.onBadgeCleared(badge); });
}
