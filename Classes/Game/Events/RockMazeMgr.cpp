/*
 * Holds the maze run as the server last described it and turns the indexes in its replies into
 * troops, items and prices from the configuration. An info reply replaces the run's state and sets
 * levelKey, which the per-level tables depend on, so it has to come before they are read.
 * Purchases go through pay, which records the G taken, and settle, which closes the record when
 * the answer comes. Throws and moves instead carry a send time that checkAnswers compares with the
 * clock, and an answer, a refusal or the timeout clears it. RockMazeView does the drawing and
 * walks the king, and kingArrived then stores where he stands.
 */
#include "Game/Events/RockMazeMgr.h"

#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/VictoryStars.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/Event/CmdReceiveEventGifts.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Data/GameState.h"
#include "Game/Views/RockMazeView.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

namespace rock_maze {

// Accepts three capital letters, an underscore and one to four digits, so 5 to 8 characters:
// "TOW_1" passes, "TOW_" is too short and "TOW_12345" too long.
bool isTypeCode(const std::string& code) {
    constexpr size_t kPrefix = 3;
    constexpr size_t kMaxDigits = 4;
    if (code.size() < kPrefix + 2 || code.size() > kPrefix + 1 + kMaxDigits || code[kPrefix] != '_') return false;
    for (size_t i = 0; i < kPrefix; ++i)
        if (code[i] < 'A' || code[i] > 'Z') return false;
    // The cast is needed because std::isdigit is undefined for negative char values, which bytes
    // outside ASCII can produce.
    for (size_t i = kPrefix + 1; i < code.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(code[i]))) return false;
    return true;
}

} // namespace rock_maze

namespace {

using rapidjson::SizeType;
using rapidjson::Value;

constexpr const char* kConfigFile = "json/RockMaze.json";

// Null and non-object input give null, so look-ups can be nested without a check at each level; a
// missing outer key simply makes the inner look-up null too.
const Value* member(const Value* object, const char* key) {
    if (!object || !object->IsObject()) return nullptr;
    auto it = object->FindMember(key);
    return it == object->MemberEnd() ? nullptr : &it->value;
}

// Entry i of an array, or null (i is checked against the array).
const Value* entry(const Value* array, int i) {
    if (!array || !array->IsArray() || i < 0 || static_cast<SizeType>(i) >= array->Size()) return nullptr;
    return &(*array)[static_cast<SizeType>(i)];
}

// The fallback covers a missing key as well as a value that is not an integer, such as "5" in
// quotes or 2.5.
int intOf(const Value* object, const char* key, int fallback = 0) {
    const Value* v = member(object, key);
    return v && v->IsInt() ? v->GetInt() : fallback;
}

int intAt(const Value* array, int i, int fallback) {
    const Value* v = entry(array, i);
    return v && v->IsInt() ? v->GetInt() : fallback;
}

// An entry {"type", "level", "num"} as a troop; false when its type is no type code.
bool troopOf(const Value* e, int count, TroopStruct& out) {
    // The count comes from the caller instead of the entry because single troop offers are always
    // for one, while the other lists read it from "num".
    const Value* type = member(e, "type");
    if (!type || !type->IsString() || !rock_maze::isTypeCode(type->GetString())) {
        engine::log("rock maze: a troop entry without a type code is left out");
        return false;
    }
    out = TroopStruct(type->GetString(), count, intOf(e, "level"));
    return true;
}

// The troops of an array of {"type", "level", "num"}.
std::vector<TroopStruct> troopsOf(const Value* list) {
    std::vector<TroopStruct> out;
    if (!list || !list->IsArray()) return out;
    for (const Value& e : list->GetArray()) {
        TroopStruct t;
        // Entries that fail the type check are skipped and the rest of the list is still used.
        if (troopOf(&e, intOf(&e, "num"), t)) out.push_back(t);
    }
    return out;
}

using gift_lists::itemOf;

// The items of an array of {"id", "level", "num"} with a count above 0.
std::vector<DataInventoryItem> itemsOf(const Value* list) {
    std::vector<DataInventoryItem> out;
    if (!list || !list->IsArray()) return out;
    for (const Value& e : list->GetArray()) {
        const int num = intOf(&e, "num");
        if (num > 0) out.push_back(itemOf(intOf(&e, "id"), intOf(&e, "level"), num));
    }
    return out;
}

RockMazeView& view() { return RockMazeView::get(); }

long long now() { return Utility::getCurTime(); }

} // namespace

RockMazeMgr::RockMazeMgr() { loadConfig(); }

void RockMazeMgr::loadConfig() {
    std::shared_ptr<const rapidjson::Document> doc(JsonMgr::loadJsonFile(kConfigFile));
    // A document that is not an object is stored all the same: the look-ups then find nothing and
    // return empty lists, zero counts or their fallbacks.
    if (!doc->IsObject()) engine::log("rock maze: %s is no configuration", kConfigFile);
    mazeConfig = doc;
}

// Only the two lists are emptied; the nodes, counters and hasKey stay until the next info reply.
void RockMazeMgr::clearData() {
    troops.clear();
    rewards.clear();
}

void RockMazeMgr::loop() {
    if (view().boardRunning()) view().boardLoop();
}

const Value* RockMazeMgr::configMember(const char* key) const { return member(mazeConfig.get(), key); }

const Value* RockMazeMgr::levelTable(const char* key) const {
    // These tables are objects keyed by the level as text, so level 12 reads the member "12". A
    // level without an array gives null, which callers treat as an empty table.
    const Value* table = member(configMember(key), levelKey.c_str());
    return table && table->IsArray() ? table : nullptr;
}

// ---- look-ups ----------------------------------------------------------------------------------

int RockMazeMgr::getIndex(int col, int row) const {
    // Several nodes may share a point; the first one in the server's order wins.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].col == col && nodes[i].row == row) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the nodes vector and must not be kept past the next info reply, which
// replaces the vector.
RockMazeNode* RockMazeMgr::nodeAt(int col, int row) {
    const int i = getIndex(col, row);
    return i < 0 ? nullptr : &nodes[static_cast<size_t>(i)];
}

std::vector<TroopStruct> RockMazeMgr::getTroop(int col, int row) const {
    std::vector<TroopStruct> out;
    for (const RockMazeNode& n : nodes) {
        // The whole list is searched instead of using getIndex, so a camp is found even when
        // another node at the same point comes first. configIndex then picks its entry in the
        // level's table.
        if (n.col != col || n.row != row || n.kind != rock_maze::kCamp) continue;
        const Value* camp = entry(levelTable("troopPackageDetail"), n.configIndex);
        if (!camp) engine::log("rock maze: no camp %d for level %s", n.configIndex, levelKey.c_str());
        for (const TroopStruct& t : troopsOf(camp)) out.push_back(t);
    }
    return out;
}

std::vector<DataInventoryItem> RockMazeMgr::getGift(int col, int row) const {
    std::vector<DataInventoryItem> out;
    for (const RockMazeNode& n : nodes) {
        if (n.col != col || n.row != row || n.kind != rock_maze::kChest) continue;
        const Value* chest = entry(levelTable("chestGift"), n.configIndex);
        if (!chest) engine::log("rock maze: no chest %d for level %s", n.configIndex, levelKey.c_str());
        // An unknown chest is logged and adds nothing, because itemsOf returns an empty list for
        // null.
        for (const DataInventoryItem& item : itemsOf(chest)) out.push_back(item);
    }
    return out;
}

std::vector<DataInventoryItem> RockMazeMgr::getRandomGift() const {
    std::vector<DataInventoryItem> out = itemsOf(configMember("chestGiftRandom"));
    // One key is added to the configured items, also when the configuration has none, so the list
    // is never empty.
    out.push_back(itemOf(rock_maze::kKeyType, 1, 1));
    return out;
}

// freeTroopIndex is set by onGetReceiveTroopFree once the server has named the package, so that
// answer has to come first.
std::vector<TroopStruct> RockMazeMgr::getFreeTroops() const {
    const Value* package = entry(levelTable("troopFree"), freeTroopIndex);
    if (!package) engine::log("rock maze: no free troops %d for level %s", freeTroopIndex, levelKey.c_str());
    return troopsOf(package);
}

void RockMazeMgr::showReceiveTroopFree() { view().showReceivedTroops(getFreeTroops()); }

// Type and level together identify a stack: 5 troops added to 10 of the same type and level make
// 15, while another level gets an entry of its own.
void RockMazeMgr::addToListTroop(const TroopStruct& troop) {
    for (TroopStruct& t : troops)
        if (t.type == troop.type && t.level == troop.level) {
            t.count += troop.count;
            return;
        }
    troops.push_back(troop);
}

void RockMazeMgr::addReward(const DataInventoryItem& item) {
    // The flag is set before the merge, since the loop below returns early when a key is already
    // in the list.
    if (item.type == rock_maze::kKeyType) hasKey = true;
    for (DataInventoryItem& r : rewards)
        if (r.type == item.type && r.level == item.level) {
            r.count += item.count;
            return;
        }
    rewards.push_back(item);
}

// The board is stored as map, then row, then column, the reverse of the parameter order. Points
// off the board, missing entries and values outside kPath to kCampVisited all come back as
// kNoCell, so callers have one case to test.
int RockMazeMgr::boardKind(int col, int row) const {
    if (col < 0 || col >= rock_maze::kBoardColumns || row < 0 || row >= rock_maze::kBoardRows)
        return rock_maze::kNoCell;
    const Value* board = entry(configMember("map"), mapIndex);
    const int kind = intAt(entry(board, row), col, rock_maze::kNoCell);
    return kind >= rock_maze::kPath && kind <= rock_maze::kCampVisited ? kind : rock_maze::kNoCell;
}

bool RockMazeMgr::chestLeft() const {
    return std::any_of(nodes.begin(), nodes.end(),
                       [](const RockMazeNode& n) { return n.kind == rock_maze::kChest && n.used == 0; });
}

// ---- configuration entries ---------------------------------------------------------------------

int RockMazeMgr::dicePackCount() const {
    const Value* packs = configMember("diceCost");
    return packs && packs->IsArray() ? static_cast<int>(packs->Size()) : 0;
}

bool RockMazeMgr::dicePack(int pack, DicePack& out) const {
    const Value* e = entry(configMember("diceCost"), pack);
    if (!e) return false;
    out.num = intOf(e, "num");
    // The fallback -1 separates a missing cost from a cost of 0: a pack without a price is
    // rejected, a free one is valid.
    out.cost = intOf(e, "cost", -1);
    return out.num > 0 && out.cost >= 0;
}

int RockMazeMgr::troopOfferCount(bool package) const {
    const Value* list = levelTable(package ? "troopPackageSale" : "troopCost");
    return list ? static_cast<int>(list->Size()) : 0;
}

// `out` may be partly filled when the result is false, so it is only meaningful after true.
// Packages take their count from "num"; single offers are one troop.
bool RockMazeMgr::troopOffer(bool package, int index, TroopOffer& out) const {
    const Value* e = entry(levelTable(package ? "troopPackageSale" : "troopCost"), index);
    if (!e || !troopOf(e, package ? intOf(e, "num") : 1, out.troop)) return false;
    out.cost = intOf(e, "cost", -1);
    return out.cost >= 0 && out.troop.count > 0;
}

std::vector<DataInventoryItem> RockMazeMgr::getQuickFinishGift() const {
    return itemsOf(levelTable("quickFinishGift"));
}

int RockMazeMgr::numDiceFree() const { return intOf(configMember("config"), "numDiceFree"); }

// The first attempt is free. Later ones read the list at their own number, so 1 reads entry 1, and
// beyond kMaxPricedAttempts the price stays at that entry. A missing price is -1, which pay
// refuses.
int RockMazeMgr::challengePrice(int attempts) const {
    if (attempts <= 0) return 0;
    return intAt(member(configMember("config"), "rebattleCost"), std::min(attempts, rock_maze::kMaxPricedAttempts), -1);
}

int RockMazeMgr::quickFinishPrice() const {
    // The list starts at kMinLevel: that level reads entry 0, the next one entry 1, and a lower
    // level is held at entry 0.
    return intAt(member(configMember("config"), "quickFinishCost"), std::max(level - rock_maze::kMinLevel, 0), -1);
}

int RockMazeMgr::retryPrice() const {
    // With no run played today entry 0 is read; the clamp keeps further runs on the last of the
    // kRunsPerDay prices.
    return intAt(levelTable("playCost"), std::clamp(playsToday, 0, rock_maze::kRunsPerDay - 1), -1);
}

// ---- paid requests -----------------------------------------------------------------------------

bool RockMazeMgr::pay(int command, int price) {
    if (price < 0) {
        engine::log("rock maze: no price for request %d", command);
        return false;
    }
    if (!CityMgr::getInstance()->useG(price)) return false;
    paid.push_back({command, price});
    return true;
}

// Closes the oldest payment recorded for this command. Without a record nothing happens, so a
// repeated refusal does not refund twice. The price is copied first because erase invalidates the
// iterator.
void RockMazeMgr::settle(int command, bool accepted) {
    auto it = std::find_if(paid.begin(), paid.end(), [command](const Paid& p) { return p.command == command; });
    if (it == paid.end()) return;
    const int price = it->price;
    paid.erase(it);
    if (!accepted && price > 0) {
        GameDataMgr::getInstance()->addMoney("coin", price);
        view().updateCounters();
    }
}

// ---- throw and move ----------------------------------------------------------------------------

void RockMazeMgr::rollSent(long long at) { rollSentAt = std::max(at, 1LL); }

void RockMazeMgr::moveSent(long long at) { moveSentAt = std::max(at, 1LL); }

// Silence is handled as a refusal. `at` has to come from the same clock as the send times, and the
// wait ends once the difference reaches kAnswerSeconds.
void RockMazeMgr::checkAnswers(long long at) {
    if (rollSentAt != 0 && at - rollSentAt >= rock_maze::kAnswerSeconds) {
        engine::log("rock maze: no answer to the throw");
        onRollRefused();
    }
    if (moveSentAt != 0 && at - moveSentAt >= rock_maze::kAnswerSeconds) {
        engine::log("rock maze: no answer to the move");
        onMoveRefused();
    }
}

// ---- replies -----------------------------------------------------------------------------------

void RockMazeMgr::onGetEventRockMazeInfo(const RockMazeState& s) {
    dayEnd = victory_stars::endOfDay(now());
    playsToday = s.playsToday;
    mapIndex = s.mapIndex;
    curCol = s.curCol;
    curRow = s.curRow;
    numDice = s.numDice;
    level = s.level;
    pendingDice = s.pendingDice;
    hasKey = s.hasKey;
    freeTroopTaken = s.freeTroopTaken;
    isFinished = s.isFinished;
    freeDiceShown = s.freeDiceShown;
    troops = s.troops;
    // The list is built anew and the key added from its flag, so repeated info replies do not pile
    // up rewards.
    rewards.clear();
    for (const RockMazeReward& r : s.rewards) rewards.push_back(itemOf(r.type, r.level, r.count));
    if (hasKey) rewards.push_back(itemOf(rock_maze::kKeyType, 1, 1));
    nodes = s.nodes;
    // The level is raised to the minimum before levelKey is made from it; in the other order the
    // tables would be looked up under a level they are not kept for.
    if (level < rock_maze::kMinLevel) level = rock_maze::kMinLevel;
    levelKey = std::to_string(level);
    // The server's state is the truth: nothing waits any more, and a maze battle's price was
    // spent on the battle.
    rollSentAt = moveSentAt = 0;
    // Other payments stay recorded, as their own answers still have to settle them.
    paid.erase(std::remove_if(paid.begin(), paid.end(),
                              [](const Paid& p) { return p.command == battle_cmd::ROCK_MAZE_BATTLE; }),
               paid.end());
    // A board already on screen is reloaded in place. Otherwise it opens only in the maze state
    // and when the map's scale is above the small-screen limit.
    if (view().boardRunning()) {
        view().reloadBoard();
    } else if (BattleMgr::getInstance()->battleState == GameState::kRockMaze &&
               MapMgr::scale > rock_maze::kSmallScreenScale) {
        view().openBoard();
    }
}

void RockMazeMgr::onRollDice(int value) {
    constexpr int kFaces = 6;
    rollSentAt = 0;
    // A value outside 1 to 6 counts as a failed throw: the die goes back and pendingDice keeps its
    // value.
    if (value < 1 || value > kFaces) {
        engine::log("rock maze: a throw of %d is no die", value);
        ++numDice;
        view().rollRefused();
        return;
    }
    // The throw stays pending until kingArrived clears it.
    pendingDice = value;
    view().diceRolled(value);
}

void RockMazeMgr::onRollRefused() {
    // A refusal can still arrive after the timeout has handled the throw. The zero send time stops
    // it here, otherwise the die would be given back twice.
    if (rollSentAt == 0) return;
    rollSentAt = 0;
    ++numDice;
    view().rollRefused();
}

void RockMazeMgr::onMoveRefused() {
    if (moveSentAt == 0) return;
    moveSentAt = 0;
    view().moveRefused();
}

// The reply names only the pack; the number of dice comes from the configuration. Settling as
// accepted drops the payment record without a refund.
void RockMazeMgr::onGetBuyDice(int pack) {
    DicePack p;
    if (!dicePack(pack, p)) {
        engine::log("rock maze: no dice pack %d", pack);
        settle(event_cmd::BUY_DICE, true);
        return;
    }
    settle(event_cmd::BUY_DICE, true);
    numDice += p.num;
    view().updateCounters();
    view().diceBought(pack);
}

void RockMazeMgr::onGetBuyTroopRockMaze(int index) {
    settle(event_cmd::BUY_TROOP_ROCK_MAZE, true);
    view().updateCounters();
    TroopOffer offer;
    if (!troopOffer(false, index, offer)) {
        engine::log("rock maze: no troop %d for level %s", index, levelKey.c_str());
        return;
    }
    // A single troop joins the maze's own list, whereas a package goes to BattleMgr's troop list
    // in onGetBuyPackTroop.
    addToListTroop(offer.troop);
    view().troopBought();
}

void RockMazeMgr::onGetBuyPackTroop(int index) {
    settle(event_cmd::BUY_PACK_TROOP_ROCK_MAZE, true);
    view().updateCounters();
    TroopOffer offer;
    if (!troopOffer(true, index, offer)) {
        engine::log("rock maze: no package %d for level %s", index, levelKey.c_str());
        return;
    }
    BattleMgr::getInstance()->addToTroopList(offer.troop);
    view().packageBought(index);
}

namespace {
// A move answered: the king may walk it.
void walk(long long& moveSentAt, int kind) {
    moveSentAt = 0;
    if (view().boardRunning()) view().walk(kind);
}
} // namespace

void RockMazeMgr::onGetRockMazeUpdatePos() { walk(moveSentAt, 0); }

void RockMazeMgr::onGetRockMazeMoveBattle(int col, int row, int opponentId) {
    // The opponent is stored before the walk starts, so the node already has it when the view
    // takes over. Without a node there the king still walks.
    if (RockMazeNode* n = nodeAt(col, row))
        n->opponentId = opponentId;
    else
        engine::log("rock maze: no battle point at (%d, %d)", col, row);
    walk(moveSentAt, 2);
}

void RockMazeMgr::onGetRockMazeMoveChest(CmdReceivedMazeGift* reply) {
    // The gifts are stored before the walk for the same reason; a null reply leaves lastChestGift
    // unchanged.
    if (reply) lastChestGift = reply->gifts;
    walk(moveSentAt, 3);
}

void RockMazeMgr::onGetRockMazeMoveCamp() { walk(moveSentAt, 1); }

void RockMazeMgr::onGetRockMazeOut(bool accepted) {
    if (accepted) view().showFinish();
}

void RockMazeMgr::onGetQuickFinishRockMaze(bool accepted) {
    // Settling first returns the G of a refused request before the view is told the outcome.
    settle(event_cmd::QUICK_FINISH_ROCK_MAZE, accepted);
    view().quickFinished(accepted);
}

void RockMazeMgr::onGetReceiveTroopFree(int index) {
    // The index is checked before it is stored, so a package missing from this level's table
    // leaves the previous choice in place.
    if (!entry(levelTable("troopFree"), index)) {
        engine::log("rock maze: no free troops %d for level %s", index, levelKey.c_str());
        return;
    }
    freeTroopIndex = index;
}

void RockMazeMgr::onGetRandomInRockMaze(int col, int row) {
    // The position changes only for a real board cell, which keeps curCol and curRow usable as
    // board coordinates.
    if (boardKind(col, row) == rock_maze::kNoCell) {
        engine::log("rock maze: the king cannot stand at (%d, %d)", col, row);
        return;
    }
    curCol = col;
    curRow = row;
    if (view().boardRunning()) view().kingPlaced();
}

void RockMazeMgr::onGetReceiveDiceFromDonate() {
    ++numDice;
    view().updateCounters();
}

void RockMazeMgr::onGetRockMazeAttack(int value) {
    // The server counts rewards from 1 and the table from 0: value 1 is entry 0, and value 0
    // becomes -1, which entry rejects.
    if (!entry(levelTable("attackGift"), value - 1)) {
        engine::log("rock maze: no battle reward %d for level %s", value, levelKey.c_str());
        return;
    }
    attackGiftIndex = value - 1;
}

// The position moves on arrival, not when the move is answered, and the throw is used up at the
// same moment.
void RockMazeMgr::kingArrived(int col, int row) {
    curCol = col;
    curRow = row;
    pendingDice = 0;
}

void RockMazeMgr::runFinished() {
    // Counted here without waiting for the server, so retryPrice already gives the next run's
    // price; the next info reply overwrites both values.
    ++playsToday;
    isFinished = true;
    view().updateCounters();
}
