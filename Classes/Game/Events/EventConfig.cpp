/*
 * Holds the event settings as process-wide statics and fills them from parsed JSON. Two tables
 * pair a JSON key with the int it sets and the value used when the key gives no number; readConfig
 * and readClanTournamentTimes walk one table each. The 64-bit discount window, the two step arrays
 * and the bomber's level are read outside the tables. loadDocuments only replaces the stored
 * documents; no number changes until one of the read methods is given a JSON value. Each static is
 * defined next to its own reset step, so a new one needs both.
 */
#include "Game/Events/EventConfig.h"

#include "Game/Data/JsonMgr.h"
#include "engine/base/InstanceRegistry.h"

#include <algorithm>
#include <climits>
#include <vector>

// Set by readClanTournamentTimes from the key "start", together with clanTournamentEnd and the
// stage times below; readConfig leaves it alone.
int EventConfig::clanTournamentStart = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentStart);
int EventConfig::smsRate = 0;
ENGINE_RESETS_TO_START(EventConfig::smsRate);
int EventConfig::cardRate = 0;
ENGINE_RESETS_TO_START(EventConfig::cardRate);
int EventConfig::cardStart = 0;
ENGINE_RESETS_TO_START(EventConfig::cardStart);
int EventConfig::cardEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::cardEnd);
// The two ends of the discount window are 64-bit, so they cannot sit in the int tables; readConfig
// fetches them through readWide.
long long EventConfig::decoDiscountStart = 0;
ENGINE_RESETS_TO_START(EventConfig::decoDiscountStart);
long long EventConfig::decoDiscountEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::decoDiscountEnd);
// Null until loadDocuments runs, and null again after its reset step, so it must be tested before
// use. A unique_ptr is reset by emptying it, hence the written-out step here and for the other
// documents.
std::unique_ptr<rapidjson::Document> EventConfig::decoDiscountConfig;
static const engine::ResetStep resetDecoDiscountConfig("EventConfig::decoDiscountConfig",
                                                       [] { EventConfig::decoDiscountConfig.reset(); });
int EventConfig::clanTournamentEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentEnd);
int EventConfig::roseEventStart = 0;
ENGINE_RESETS_TO_START(EventConfig::roseEventStart);
int EventConfig::roseEventEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::roseEventEnd);
int EventConfig::roseEventTownHallLevelRequire = 0;
ENGINE_RESETS_TO_START(EventConfig::roseEventTownHallLevelRequire);
int EventConfig::roseEventMaxSeed = 0;
ENGINE_RESETS_TO_START(EventConfig::roseEventMaxSeed);
// The starting value stands here and again in configKeys. This one holds until the first
// readConfig, the table's one whenever a configuration lacks the key, so the two have to be
// changed together. The same goes for the other non-zero starting values that have a table entry.
int EventConfig::roseEventTrophyRange = 1500;
ENGINE_RESETS_TO_START(EventConfig::roseEventTrophyRange);
int EventConfig::eventCardStart = 0;
ENGINE_RESETS_TO_START(EventConfig::eventCardStart);
int EventConfig::eventCardEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::eventCardEnd);
// Read from the key "eventCardLevel2Buff", which does not resemble the member's name.
int EventConfig::eventCardReduceSpellTrainTime = 50;
ENGINE_RESETS_TO_START(EventConfig::eventCardReduceSpellTrainTime);
int EventConfig::vicStarStart = 0;
ENGINE_RESETS_TO_START(EventConfig::vicStarStart);
int EventConfig::vicStarEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::vicStarEnd);
// A configuration without the key gives 3, but one that says 0 gives 0: only a missing or
// non-numeric value falls back.
int EventConfig::vicStarRequireTownHallLevel = 3;
ENGINE_RESETS_TO_START(EventConfig::vicStarRequireTownHallLevel);
int EventConfig::goatEventStart = 0;
ENGINE_RESETS_TO_START(EventConfig::goatEventStart);
int EventConfig::goatEventEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::goatEventEnd);
int EventConfig::rockMazeStart = 0;
ENGINE_RESETS_TO_START(EventConfig::rockMazeStart);
int EventConfig::rockMazeEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::rockMazeEnd);
// The keys of this window are "olympusStart" and "olympusEnd", without the "Event" of the member
// names.
int EventConfig::olympusEventStart = 0;
ENGINE_RESETS_TO_START(EventConfig::olympusEventStart);
int EventConfig::olympusEventEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::olympusEventEnd);
int EventConfig::olympusTownHallLevelRequire = 3;
ENGINE_RESETS_TO_START(EventConfig::olympusTownHallLevelRequire);
// The keys of this event are spelled out as "resourcefulIslandStart", "resourcefulIslandEnd" and
// "resourcefulIslandRequire".
int EventConfig::resIslandEventStart = 0;
ENGINE_RESETS_TO_START(EventConfig::resIslandEventStart);
int EventConfig::resIslandEventEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::resIslandEventEnd);
int EventConfig::resIslandTownHallLevelRequire = 3;
ENGINE_RESETS_TO_START(EventConfig::resIslandTownHallLevelRequire);
int EventConfig::bomberEventStart = 0;
ENGINE_RESETS_TO_START(EventConfig::bomberEventStart);
int EventConfig::bomberEventEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::bomberEventEnd);
int EventConfig::bonusBattleStart = 0;
ENGINE_RESETS_TO_START(EventConfig::bonusBattleStart);
int EventConfig::bonusBattleEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::bonusBattleEnd);
int EventConfig::smsStart = 0;
ENGINE_RESETS_TO_START(EventConfig::smsStart);
int EventConfig::smsEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::smsEnd);
int EventConfig::roseEventNumWater = 0;
ENGINE_RESETS_TO_START(EventConfig::roseEventNumWater);
int EventConfig::roseEventNumSeedFree = 5;
ENGINE_RESETS_TO_START(EventConfig::roseEventNumSeedFree);
int EventConfig::roseEventNumWaterFree = 10;
ENGINE_RESETS_TO_START(EventConfig::roseEventNumWaterFree);
int EventConfig::roseEventMaxSeedShop = 4;
ENGINE_RESETS_TO_START(EventConfig::roseEventMaxSeedShop);
int EventConfig::roseEventNumSeedPerBuy = 5;
ENGINE_RESETS_TO_START(EventConfig::roseEventNumSeedPerBuy);
int EventConfig::roseEventGoldStatueCost = 30;
ENGINE_RESETS_TO_START(EventConfig::roseEventGoldStatueCost);
int EventConfig::eventCardGiftDayNumber = 5;
ENGINE_RESETS_TO_START(EventConfig::eventCardGiftDayNumber);
int EventConfig::eventCardDailyGift = 100;
ENGINE_RESETS_TO_START(EventConfig::eventCardDailyGift);
// Has no entry in configKeys, so readConfig leaves this value as it is.
int EventConfig::eventCardTotalPayMoney = 100000;
ENGINE_RESETS_TO_START(EventConfig::eventCardTotalPayMoney);
int EventConfig::monthyGiftStart = 0;
ENGINE_RESETS_TO_START(EventConfig::monthyGiftStart);
int EventConfig::monthyGiftEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::monthyGiftEnd);
// Read from the key "changeNameLimit".
int EventConfig::numChangeName = 0;
ENGINE_RESETS_TO_START(EventConfig::numChangeName);
int EventConfig::timeToChangeInventory = 0;
ENGINE_RESETS_TO_START(EventConfig::timeToChangeInventory);
int EventConfig::timeToChangeCombatClanRank = 0;
ENGINE_RESETS_TO_START(EventConfig::timeToChangeCombatClanRank);
int EventConfig::inviteFbPontixStart = 0;
ENGINE_RESETS_TO_START(EventConfig::inviteFbPontixStart);
int EventConfig::inviteFbPontixEnd = 0;
ENGINE_RESETS_TO_START(EventConfig::inviteFbPontixEnd);
int EventConfig::inviteFbPontixDayToReset = 30;
ENGINE_RESETS_TO_START(EventConfig::inviteFbPontixDayToReset);
// Kept out of configKeys on purpose of its rule: a configuration that lacks the key leaves the
// level last set, where a table entry would put it back to its initial value.
int EventConfig::bomberTHLevelRequire = 3;
ENGINE_RESETS_TO_START(EventConfig::bomberTHLevelRequire);
int EventConfig::onlyShowIAP = 0;
ENGINE_RESETS_TO_START(EventConfig::onlyShowIAP);
int EventConfig::chargingTHLevelRequire = 5;
ENGINE_RESETS_TO_START(EventConfig::chargingTHLevelRequire);
// The stage times from here to clanTournamentAttack2 are rewritten together on each read. A stage
// missing from the new document becomes 0 instead of keeping its old time, so stages of two
// tournaments never mix.
int EventConfig::clanTournamentReady64 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady64);
int EventConfig::clanTournamentAttack64 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack64);
int EventConfig::clanTournamentReady32 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady32);
int EventConfig::clanTournamentAttack32 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack32);
int EventConfig::clanTournamentReady16 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady16);
int EventConfig::clanTournamentAttack16 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack16);
int EventConfig::clanTournamentReady8 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady8);
int EventConfig::clanTournamentAttack8 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack8);
int EventConfig::clanTournamentReady4 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady4);
int EventConfig::clanTournamentAttack4 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack4);
int EventConfig::clanTournamentReady2 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentReady2);
int EventConfig::clanTournamentAttack2 = 0;
ENGINE_RESETS_TO_START(EventConfig::clanTournamentAttack2);
// Read from the key "timeToRegister" of the tournament's times, not from the event configuration;
// 12 when that key is missing.
int EventConfig::timeToReselectMember = 12;
ENGINE_RESETS_TO_START(EventConfig::timeToReselectMember);
// The braces zero all the steps, the same state readSteps leaves when the configuration has no
// list.
std::array<int, EventConfig::kRoseEventSteps> EventConfig::roseEventStepMoney{};
ENGINE_RESETS_TO_START(EventConfig::roseEventStepMoney);
std::array<int, EventConfig::kRoseEventSteps> EventConfig::roseEventChangeGiftCost{};
ENGINE_RESETS_TO_START(EventConfig::roseEventChangeGiftCost);
// Replaced as a whole by loadDocuments. References into the old document, down to single values
// and strings, end with it.
std::unique_ptr<rapidjson::Document> EventConfig::rawConfig;
static const engine::ResetStep reset_rawConfig("EventConfig::rawConfig", [] { EventConfig::rawConfig.reset(); });
std::unique_ptr<rapidjson::Document> EventConfig::chargeConfig;
static const engine::ResetStep reset_chargeConfig("EventConfig::chargeConfig",
                                                  [] { EventConfig::chargeConfig.reset(); });
std::unique_ptr<rapidjson::Document> EventConfig::chargeGift;
static const engine::ResetStep reset_chargeGift("EventConfig::chargeGift", [] { EventConfig::chargeGift.reset(); });
std::unique_ptr<rapidjson::Document> EventConfig::roseEventItemList;
static const engine::ResetStep reset_roseEventItemList("EventConfig::roseEventItemList",
                                                       [] { EventConfig::roseEventItemList.reset(); });
// The one document that is also loaded on demand, through roseEventGifts; reading the pointer
// directly may find it null.
std::unique_ptr<rapidjson::Document> EventConfig::roseEventGift;
static const engine::ResetStep reset_roseEventGift("EventConfig::roseEventGift",
                                                   [] { EventConfig::roseEventGift.reset(); });

namespace {

// One int of a document: its key, where it goes and what it is when the key is missing.
struct IntKey {
    const char* key;
    // Points at a static member, so it stays valid for the life of the process and can be written
    // without an EventConfig object.
    int* target;
    // Written over the target when the key is missing or not a number, so an earlier
    // configuration's value does not survive.
    int initial;
};

// Configuration numbers are whole seconds, counts and levels: a fraction is cut, a number out of
// range clamps, anything else is the initial value.
int readNumber(const rapidjson::Value& object, const char* key, int initial) {
    // FindMember may only be called on an object; a document that is an array, or empty after a
    // failed load, ends here with the initial value.
    if (!object.IsObject()) return initial;
    const auto it = object.FindMember(key);
    // The missing key has to be tested first, since the end iterator must not be dereferenced. A
    // quoted number such as "5" is a string in JSON and gives the initial value too.
    if (it == object.MemberEnd() || !it->value.IsNumber()) return initial;
    return jsonInt(it->value);
}

// The 64-bit counterpart of readNumber. It takes no initial value: a missing key is 0, and a value
// that is present goes straight to jsonInt64, whatever its type.
long long readWide(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return 0;
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? 0 : jsonInt64(it->value);
}

// Up to the array's size; entries past the document's list, or not numbers, are 0.
void readSteps(const rapidjson::Value& object, const char* key, std::array<int, EventConfig::kRoseEventSteps>& out) {
    // Cleared before any check, so each early return and each short list leaves zeros, not the
    // steps of the configuration read before.
    out.fill(0);
    if (!object.IsObject()) return;
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsArray()) return;
    const rapidjson::Value& list = it->value;
    // The type is named because Size() and kRoseEventSteps may differ in type, which std::min
    // would not deduce. A list of 12 entries gives the first 10; a list of 3 fills three steps and
    // leaves seven at 0.
    const rapidjson::SizeType n = std::min<rapidjson::SizeType>(list.Size(), EventConfig::kRoseEventSteps);
    for (rapidjson::SizeType i = 0; i < n; ++i) out[i] = jsonInt(list[i]);
}

// The int settings of the event configuration. The key is what the JSON says and may differ from
// the member's name, so renaming a member must leave its key alone. A new plain int setting needs
// a line here, besides its definition and reset step.
const std::vector<IntKey>& configKeys() {
    using E = EventConfig;
    // Built on the first call and kept, so it does not depend on the order in which statics of
    // different files are initialised.
    static const std::vector<IntKey> keys = {
        {"bonusBattleStart", &E::bonusBattleStart, 0},
        {"bonusBattleEnd", &E::bonusBattleEnd, 0},
        {"cardStart", &E::cardStart, 0},
        {"cardEnd", &E::cardEnd, 0},
        {"cardRate", &E::cardRate, 0},
        {"smsStart", &E::smsStart, 0},
        {"smsEnd", &E::smsEnd, 0},
        {"smsRate", &E::smsRate, 0},
        {"roseEventStart", &E::roseEventStart, 0},
        {"roseEventEnd", &E::roseEventEnd, 0},
        {"roseEventMaxSeed", &E::roseEventMaxSeed, 0},
        {"roseEventTownHallLevelRequire", &E::roseEventTownHallLevelRequire, 0},
        {"roseEventTrophyRange", &E::roseEventTrophyRange, 1500},
        {"roseEventNumWater", &E::roseEventNumWater, 0},
        {"roseEventNumSeedFree", &E::roseEventNumSeedFree, 5},
        {"roseEventNumWaterFree", &E::roseEventNumWaterFree, 10},
        {"roseEventMaxSeedShop", &E::roseEventMaxSeedShop, 4},
        {"roseEventNumSeedPerBuy", &E::roseEventNumSeedPerBuy, 5},
        {"roseEventGoldStatueCost", &E::roseEventGoldStatueCost, 30},
        {"vicStarStart", &E::vicStarStart, 0},
        {"vicStarEnd", &E::vicStarEnd, 0},
        {"vicStarRequireTownHallLevel", &E::vicStarRequireTownHallLevel, 3},
        {"eventCardStart", &E::eventCardStart, 0},
        {"eventCardEnd", &E::eventCardEnd, 0},
        {"eventCardGiftDayNumber", &E::eventCardGiftDayNumber, 5},
        {"eventCardDailyGift", &E::eventCardDailyGift, 100},
        {"eventCardLevel2Buff", &E::eventCardReduceSpellTrainTime, 50},
        {"monthyGiftStart", &E::monthyGiftStart, 0},
        {"monthyGiftEnd", &E::monthyGiftEnd, 0},
        {"goatEventStart", &E::goatEventStart, 0},
        {"goatEventEnd", &E::goatEventEnd, 0},
        {"rockMazeStart", &E::rockMazeStart, 0},
        {"rockMazeEnd", &E::rockMazeEnd, 0},
        {"changeNameLimit", &E::numChangeName, 0},
        {"timeToChangeInventory", &E::timeToChangeInventory, 0},
        {"timeToChangeCombatClanRank", &E::timeToChangeCombatClanRank, 0},
        {"olympusStart", &E::olympusEventStart, 0},
        {"olympusEnd", &E::olympusEventEnd, 0},
        {"olympusTownHallLevelRequired", &E::olympusTownHallLevelRequire, 3},
        {"inviteFbPontixStart", &E::inviteFbPontixStart, 0},
        {"inviteFbPontixEnd", &E::inviteFbPontixEnd, 0},
        {"inviteFbPontixDayToReset", &E::inviteFbPontixDayToReset, 30},
        {"resourcefulIslandStart", &E::resIslandEventStart, 0},
        {"resourcefulIslandEnd", &E::resIslandEventEnd, 0},
        {"resourcefulIslandRequire", &E::resIslandTownHallLevelRequire, 3},
        {"bomberStart", &E::bomberEventStart, 0},
        {"bomberEnd", &E::bomberEventEnd, 0},
        {"onlyShowIA", &E::onlyShowIAP, 0},
        {"chargingTHLevelRequire", &E::chargingTHLevelRequire, 5},
    };
    return keys;
}

// The same kind of table for the clan tournament's document. Its keys are short, such as "start"
// and "end", and have a meaning only there, so the tables cannot be merged.
const std::vector<IntKey>& tournamentKeys() {
    using E = EventConfig;
    static const std::vector<IntKey> keys = {
        {"start", &E::clanTournamentStart, 0},
        {"end", &E::clanTournamentEnd, 0},
        {"ready64", &E::clanTournamentReady64, 0},
        {"attack64", &E::clanTournamentAttack64, 0},
        {"ready32", &E::clanTournamentReady32, 0},
        {"attack32", &E::clanTournamentAttack32, 0},
        {"ready16", &E::clanTournamentReady16, 0},
        {"attack16", &E::clanTournamentAttack16, 0},
        {"ready8", &E::clanTournamentReady8, 0},
        {"attack8", &E::clanTournamentAttack8, 0},
        {"ready4", &E::clanTournamentReady4, 0},
        {"attack4", &E::clanTournamentAttack4, 0},
        {"ready2", &E::clanTournamentReady2, 0},
        {"attack2", &E::clanTournamentAttack2, 0},
        {"timeToRegister", &E::timeToReselectMember, 12},
    };
    return keys;
}

} // namespace

// Each assignment destroys the document held before, so pointers or references into the old ones
// must not be kept across this call. The settings themselves stay as they are: readConfig still
// has to be run on the loaded configuration.
void EventConfig::loadDocuments() {
    rawConfig = JsonMgr::loadJsonFile("json/EventConfig.json");
    chargeConfig = JsonMgr::loadJsonFile("json/ChargingEvent.json");
    chargeGift = JsonMgr::loadJsonFile("json/ChargingGift.json");
    decoDiscountConfig = JsonMgr::loadJsonFile("json/DecoDiscount.json");
    roseEventItemList = JsonMgr::loadJsonFile("json/RoseEventItemList.json");
    // Loaded afresh even when roseEventGifts has already fetched it, so a newer stored copy takes
    // effect.
    roseEventGift = JsonMgr::loadJsonFile(kRoseEventGiftFile);
}

// Lets a caller use the gifts without loadDocuments having run. The reference is good until the
// document is reloaded or reset, so it should be fetched again for each use.
const rapidjson::Document& EventConfig::roseEventGifts() {
    // Loads at most once while the pointer is set; after the reset step has emptied it, the next
    // call reads the file again.
    if (!roseEventGift) roseEventGift = JsonMgr::loadJsonFile(kRoseEventGiftFile);
    return *roseEventGift;
}

// Replaces the settings instead of merging them: given a value that is not an object, the table's
// ints return to their initial values, and the discount window and both step arrays become 0. The
// bomber's level is the exception. With 5 set before, a configuration without its key, or with
// text in it, leaves 5.
void EventConfig::readConfig(const rapidjson::Value& config) {
    for (const IntKey& k : configKeys()) *k.target = readNumber(config, k.key, k.initial);
    decoDiscountStart = readWide(config, "decoDiscountStart");
    decoDiscountEnd = readWide(config, "decoDiscountEnd");
    // Entry i of this list and of the next one land in step i of their arrays; a list shorter than
    // the other simply ends in zeros.
    readSteps(config, "roseEventStepMoney", roseEventStepMoney);
    readSteps(config, "roseEventChangeGiftCost", roseEventChangeGiftCost);
    // Older configurations leave the bomber's level out: the one set before stays.
    if (config.IsObject() && config.HasMember("bomberTHLevelRequire"))
        bomberTHLevelRequire = readNumber(config, "bomberTHLevelRequire", bomberTHLevelRequire);
}

// Takes the object that holds the times directly, not a document with a section around it. A
// document with only "start" sets that time, puts the other stage times and the end at 0 and
// timeToReselectMember at 12.
void EventConfig::readClanTournamentTimes(const rapidjson::Value& times) {
    for (const IntKey& k : tournamentKeys()) *k.target = readNumber(times, k.key, k.initial);
}
