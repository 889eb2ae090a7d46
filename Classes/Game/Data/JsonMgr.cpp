/*
 * Loads the game's JSON configuration and turns its entries into plain records. Control starts in
 * init, which fills one document per file name; hold can later replace a single document, and
 * contentEntry can load the picture names before init has run. A typical getter walks from a
 * document's root through a code and a level, then lets a field table copy the members into a
 * record. The look-up helpers answer a missing step with a shared empty object, so a wrong code or
 * level ends in zeros and empty texts, not in a failure. Records hold their own values, while
 * look-ups hand out references into the documents.
 */
#include "Game/Data/JsonMgr.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonLimits.h"
#include "engine/files/UserDefault.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdlib>
#include <string>
#include <tuple>
#include <variant>

using rapidjson::Value;

// The position in this list is the File value: init loads entry i into documents[i], and the
// getters then ask for it by its File name. A new file therefore goes at the same place here and
// in the File enumeration, or getters would read another file's document.
const char* const JsonMgr::kFileNames[JsonMgr::kFileCount] = {"json/TownHall.json",
                                                              "json/ArmyCamp.json",
                                                              "json/Resource.json",
                                                              "json/Troop.json",
                                                              "json/TroopBase.json",
                                                              "json/Barrack.json",
                                                              "json/Storage.json",
                                                              "json/Defence.json",
                                                              "json/DefenceBase.json",
                                                              "json/Wall.json",
                                                              "json/Laboratory.json",
                                                              "json/SpellFactory.json",
                                                              "json/ClanCastle.json",
                                                              "json/BuilderHut.json",
                                                              "json/Obstacle.json",
                                                              "json/LevelUser.json",
                                                              "json/BuildCap.json",
                                                              "json/FindPrice.json",
                                                              "json/ContentName.json",
                                                              "json/SingleBattle.json",
                                                              "json/Sound.json",
                                                              "json/Trap.json",
                                                              "json/Achivement.json",
                                                              "json/Item.json",
                                                              "json/SpellLevel.json",
                                                              "json/SpellBase.json",
                                                              "json/Decoration.json",
                                                              "json/KingQueen.json",
                                                              "json/KingQueenBuilding.json",
                                                              "json/Rose.json",
                                                              "json/EnchasingGemDeco.json",
                                                              "json/Gem.json",
                                                              "json/DailyQuest.json",
                                                              "json/TroopReduce.json",
                                                              "json/SkillHero.json",
                                                              "json/GratefulGift.json",
                                                              "json/ClanSkill.json"};

// Reads any value as an int without asserting. Fractions are cut toward zero and figures out of
// range stop at the nearest limit: 3.9 gives 3, -3.9 gives -3, 3000000000 gives 2147483647.
// Anything that is not a number, a text such as "12" included, gives 0.
int jsonInt(const rapidjson::Value& v) {
    if (v.IsInt()) return v.GetInt();
    if (!v.IsNumber()) return 0;
    const double d = v.GetDouble();
    // Only a NaN differs from itself. It has to leave here, since both range tests below would be
    // false for it and the cast of a NaN to int is undefined.
    if (d != d) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

// The 64-bit counterpart of jsonInt, used for points in time. Whole numbers that fit are returned
// exactly; the way through double is for fractions and for figures too large for a signed 64-bit
// value, so 9223372036854775808 ends as LLONG_MAX.
long long jsonInt64(const rapidjson::Value& v) {
    if (v.IsInt64()) return v.GetInt64();
    if (!v.IsNumber()) return 0;
    const double d = v.GetDouble();
    if (d != d) return 0;
    // 2^63 is the first double above LLONG_MAX.
    if (d >= 9223372036854775808.0) return LLONG_MAX;
    // -2^63 is exactly a double and equals LLONG_MIN, so whatever passes both tests fits the cast.
    if (d <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(d);
}

namespace {

// The highest achievement tier; a level above it is that tier, done.
constexpr int kAchievementTiers = 5;
// The mark put into an achievement's finished member when the asked level lies above the last
// tier.
constexpr int kAchievementDone = 2;
// Player levels beyond this have no experience figure.
constexpr int kMaxUserLevel = 300;
// Item types with configured figures; 0 is the premium currency, 100 and above are not items.
constexpr int kFirstConfiguredItem = 1;
constexpr int kLastConfiguredItem = 99;

// The shared answer for whatever is not there. It is an object without members, so a further
// look-up in it gives it again, and the readers turn it into 0 or an empty text. Being static, it
// can be returned by reference; no caller may need it to differ from a real empty object.
const Value& nothing() {
    static const Value empty(rapidjson::kObjectType);
    return empty;
}

// Member look-ups never assert: anything but an object has no members.
const Value& member(const Value& object, const char* name) {
    // The result refers into the document that holds the object, so it is good only as long as
    // that document lives and is not changed.
    if (!object.IsObject() || !name) return nothing();
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nothing() : it->value;
}

// The key borrows the bytes of name with their length and copies nothing. That is enough because
// it is used just for this search, and name outlives it.
const Value& member(const Value& object, const std::string& name) {
    if (!object.IsObject()) return nothing();
    const Value key(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nothing() : it->value;
}

// Levels and numeric ids are object keys written as decimal text: 3 looks for the member "3". A
// JSON array does not answer to this and counts as having no members.
const Value& member(const Value& object, int number) { return member(object, std::to_string(number)); }

// Tells an absent member from one that is present with the value 0, which member() followed by a
// reader cannot do.
bool has(const Value& object, const char* name) { return object.IsObject() && object.HasMember(name); }

double toDouble(const Value& v) { return v.IsNumber() ? v.GetDouble() : 0.0; }

// A double beyond the range of float may not be cast, so it is held at the largest float first:
// 1e39 becomes FLT_MAX.
float toFloat(const Value& v) {
    const double d = toDouble(v);
    if (d >= static_cast<double>(FLT_MAX)) return FLT_MAX;
    if (d <= -static_cast<double>(FLT_MAX)) return -FLT_MAX;
    return static_cast<float>(d);
}

// Takes the length from the value and not from a terminator, so a zero character inside the text
// does not cut it. Numbers are not turned into text; they give an empty one.
std::string toText(const Value& v) { return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : ""; }

int readInt(const Value& o, const char* name) { return jsonInt(member(o, name)); }
std::string readText(const Value& o, const char* name) { return toText(member(o, name)); }

// Picture numbers are sometimes written as decimal text.
int readNumber(const Value& o, const char* name) {
    // Both 12 and "12" give 12. Text follows strtol: leading blanks are skipped and the reading
    // stops at the first character that is no digit, so "12a" gives 12 and "a12" gives 0.
    const Value& v = member(o, name);
    if (!v.IsString()) return jsonInt(v);
    const std::string text = toText(v);
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would spoil
    // a good number without this.
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // A text without digits or out of the int range gives 0 and is not held at the limit:
    // "3000000000" reads as 0 here, while the same figure written as a number reads as 2147483647.
    // The int bounds are tested as well as ERANGE because long may be wider than int.
    if (end == text.c_str() || errno == ERANGE || n > INT_MAX || n < INT_MIN) return 0;
    return static_cast<int>(n);
}

// These three codes take extra figures from KingQueen.json in getTroopInfo and get no event bonus
// in getBonusForTroopFromEvent.
bool isGod(const std::string& code) { return code == "ARM_13" || code == "ARM_14" || code == "ARM_15"; }

// Hit points over the regeneration per minute, in seconds; a rate of 0 or less never refills.
int regenerationSeconds(int hitpoints, double ratePerMinute) {
    // Leaves before the division, so a rate of 0 cannot divide. For example, 1500 hit points at 10
    // per minute take 150 minutes, which gives 9000. A very small rate can push the result past
    // int, so it is held in range before the cast.
    if (ratePerMinute <= 0) return 0;
    const double seconds = hitpoints / ratePerMinute * 60;
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

// The overload is picked by the type of the record's member, not by what the JSON holds. A new
// member type needs an overload here and an alternative in Field's variant.
void readAs(const Value& v, int& out) { out = jsonInt(v); }
void readAs(const Value& v, double& out) { out = toDouble(v); }
void readAs(const Value& v, float& out) { out = toFloat(v); }
void readAs(const Value& v, std::string& out) { out = toText(v); }

// One member of a configuration record: the key it is read from and the record's member it goes
// to, read by the member's type: a whole number cut and held in range, a number, a float held in
// range, or a text.
template <class R> struct Field {
    // Not copied: the tables below point to string literals, which last for the whole program.
    const char* key;
    std::variant<int R::*, double R::*, float R::*, std::string R::*> target;
};

// Each field of the table from the value `valueOf(key)` gives.
template <class R, size_t N, class ValueOf> void readFields(const Field<R> (&fields)[N], R& r, ValueOf valueOf) {
    // Writes each member named in the table, also when its key is missing, so 0 or an empty text
    // replaces the record's default; defaults survive only in members outside the table. When two
    // tables name the same member, the one read later wins. The visit hands over the pointer to
    // member with its real type, which selects the readAs overload.
    for (const Field<R>& f : fields) std::visit([&](auto target) { readAs(valueOf(f.key), r.*target); }, f.target);
}

// Each field of the table from the object's member of its key.
template <class R, size_t N> void readFields(const Field<R> (&fields)[N], const Value& object, R& r) {
    // The return type is spelled out so that the lambda passes the reference on; a deduced one
    // would be a Value by value, which RapidJSON does not let be copied that way.
    readFields(fields, r, [&](const char* key) -> const Value& { return member(object, key); });
}

} // namespace

// Looks for the text in two places: first in UserDefault under the name without "json/", so
// "json/Troop.json" is asked for as "Troop.json", then in the file of the full name. Only an empty
// stored text leads to the file. The result is never a null pointer; when nothing can be read it
// is a document holding JSON null, in which look-ups find no members.
std::unique_ptr<rapidjson::Document> JsonMgr::loadJsonFile(const char* name) {
    auto doc = std::make_unique<rapidjson::Document>();
    if (!name || !*name) return doc;
    std::string key(name);
    // The search goes on from the place of the cut and not behind it, because the rest of the text
    // has moved up to there.
    for (size_t at = key.find("json/"); at != std::string::npos; at = key.find("json/", at)) key.erase(at, 5);
    std::string text = engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    if (text.empty()) {
        const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
        if (full.empty() || !engine::FileUtils::readFile(full, text, engine::json_limits::kMaxConfigurationBytes))
            return doc;
    }
    // Stored and file text take the same way from here, so the size and depth limits hold for
    // both.
    return readJsonText(text);
}

// Turns a text into a document under the same limits as the files, without a null result: a text
// over the byte limit is turned away before any parsing. The caller sees a refused text only as a
// document without members.
std::unique_ptr<rapidjson::Document> JsonMgr::readJsonText(const std::string& text) {
    auto doc = std::make_unique<rapidjson::Document>();
    if (text.size() > engine::json_limits::kMaxConfigurationBytes) return doc;
    // A document too deep or not JSON reads as empty.
    engine::json_limits::parseWithin(*doc, text);
    return doc;
}

// The sound document goes to CSound after the loop, because before it there is nothing loaded to
// pass on.
void JsonMgr::init() {
    for (int i = 0; i < kFileCount; ++i) documents[i] = loadJsonFile(kFileNames[i]);
    CSound::shared()->setSoundConfig(documents[kSound]);
}

// Replaces one document, for instance with one made by readJsonText. A null pointer becomes an
// empty document, so the slot counts as loaded and contentEntry will not go to the file for it. A
// number outside the list is ignored. References taken from the old document must not be used
// after this call.
void JsonMgr::hold(File file, std::shared_ptr<rapidjson::Document> doc) {
    if (file < 0 || file >= kFileCount) return;
    documents[file] = doc ? std::move(doc) : std::make_shared<rapidjson::Document>();
    // CSound was given the earlier document, so a new one has to be handed to it again.
    if (file == kSound) CSound::shared()->setSoundConfig(documents[kSound]);
}

// The entry of the getters to their document. Before init a slot is empty and the shared empty
// object stands in, so a look-up that comes too early gives zeros and does not follow a null
// pointer.
const Value& JsonMgr::root(File file) const {
    if (file < 0 || file >= kFileCount || !documents[file]) return nothing();
    return *documents[file];
}

// Callers get a whole Document here, so the shared empty Value cannot stand in and a separate
// empty Document does. The reference is good until the slot is replaced.
const rapidjson::Document& JsonMgr::getGratefulGift() const {
    static const rapidjson::Document empty;
    return documents[kGratefulGift] ? *documents[kGratefulGift] : empty;
}

// The limits of each kind come after the table, by their keys.
const Field<DataTownHallStruct> kTownHallFields[] = {
    {"hitpoints", &DataTownHallStruct::hitpoints},   {"gold", &DataTownHallStruct::gold},
    {"buildTime", &DataTownHallStruct::buildTime},   {"capacity", &DataTownHallStruct::capacity},
    {"width", &DataTownHallStruct::width},           {"height", &DataTownHallStruct::height},
    {"darkElixir", &DataTownHallStruct::darkElixir},
};

// The pattern of most getters below: root, then the code, then the level, then the field table.
// Where there is one kind of building its code is fixed, here "TOW_1". A level the file lacks
// gives a record with its table members at zero and no error, so callers cannot tell it from an
// entry full of zeros.
DataTownHallStruct JsonMgr::getDataTownHall(int level) const {
    const Value& o = member(member(root(kTownHall), "TOW_1"), level);
    DataTownHallStruct r;
    readFields(kTownHallFields, o, r);
    // limits and kLimitKeys run in parallel: limits[i] is the figure under kLimitKeys[i]. A key
    // missing in the level's entry allows 0.
    for (size_t i = 0; i < DataTownHallStruct::kLimitCount; ++i)
        r.limits[i] = readInt(o, DataTownHallStruct::kLimitKeys[i]);
    return r;
}

const Field<DataArmyCampStruct> kArmyCampFields[] = {
    {"capacity", &DataArmyCampStruct::capacity},
    {"hitpoints", &DataArmyCampStruct::hitpoints},
    {"elixir", &DataArmyCampStruct::elixir},
    {"buildTime", &DataArmyCampStruct::buildTime},
    {"townHallLevelRequired", &DataArmyCampStruct::townHallLevelRequired},
    {"width", &DataArmyCampStruct::width},
    {"height", &DataArmyCampStruct::height},
    {"darkElixir", &DataArmyCampStruct::darkElixir},
};

// The record does not carry the level it was read for, so a caller that needs the level later has
// to keep it.
DataArmyCampStruct JsonMgr::getDataArmyCamp(int level) const {
    DataArmyCampStruct r;
    readFields(kArmyCampFields, member(member(root(kArmyCamp), "AMC_1"), level), r);
    return r;
}

const Field<ResourcesStruct> kResourceFields[] = {
    {"gold", &ResourcesStruct::gold},
    {"elixir", &ResourcesStruct::elixir},
    {"darkElixir", &ResourcesStruct::darkElixir},
    {"buildTime", &ResourcesStruct::buildTime},
    {"gem", &ResourcesStruct::gem},
    {"capacity", &ResourcesStruct::capacity},
    {"type", &ResourcesStruct::type},
    {"productivity", &ResourcesStruct::productivity},
    {"hitpoints", &ResourcesStruct::hitpoints},
    {"townHallLevelRequired", &ResourcesStruct::townHallLevelRequired},
    {"width", &ResourcesStruct::width},
    {"height", &ResourcesStruct::height},
};

// The type member comes from the file here and is not the code asked for, unlike in getDataTrap or
// getDataSpell; with an unknown code it does not repeat that code.
ResourcesStruct JsonMgr::getDataResources(const std::string& code, int level) const {
    ResourcesStruct r;
    readFields(kResourceFields, member(member(root(kResource), code), level), r);
    return r;
}

const Field<DataBarrackStruct> kBarrackFields[] = {
    {"elixir", &DataBarrackStruct::elixir},
    {"buildTime", &DataBarrackStruct::buildTime},
    {"hitpoints", &DataBarrackStruct::hitpoints},
    {"queueLength", &DataBarrackStruct::queueLength},
    {"townHallLevelRequired", &DataBarrackStruct::townHallLevelRequired},
    {"unlockedUnit", &DataBarrackStruct::unlockedUnit},
    {"width", &DataBarrackStruct::width},
    {"height", &DataBarrackStruct::height},
    {"darkElixir", &DataBarrackStruct::darkElixir},
};

// The code selects the kind of barrack and the level the entry within it; both have to be in the
// file for figures other than zero.
DataBarrackStruct JsonMgr::getDataBarrack(const std::string& code, int level) const {
    DataBarrackStruct r;
    readFields(kBarrackFields, member(member(root(kBarrack), code), level), r);
    return r;
}

const Field<DataStorageStruct> kStorageFields[] = {
    {"capacity", &DataStorageStruct::capacity},
    {"type", &DataStorageStruct::type},
    {"hitpoints", &DataStorageStruct::hitpoints},
    {"elixir", &DataStorageStruct::elixir},
    {"darkElixir", &DataStorageStruct::darkElixir},
    {"gold", &DataStorageStruct::gold},
    {"buildTime", &DataStorageStruct::buildTime},
    {"townHallLevelRequired", &DataStorageStruct::townHallLevelRequired},
    {"width", &DataStorageStruct::width},
    {"height", &DataStorageStruct::height},
};

// As with the resources, type is what the entry says and not the code passed in.
DataStorageStruct JsonMgr::getDataStorage(const std::string& code, int level) const {
    DataStorageStruct r;
    readFields(kStorageFields, member(member(root(kStorage), code), level), r);
    return r;
}

// A defence level: its own figures, then those of its kind (DefenceBase.json).
const Field<DataDefenseStruct> kDefenceFields[] = {
    {"damagePerSecond", &DataDefenseStruct::damagePerSecond},
    {"damagePerShot", &DataDefenseStruct::damagePerShot},
    {"hitpoints", &DataDefenseStruct::hitpoints},
    {"costToLoad", &DataDefenseStruct::costToLoad},
    {"gold", &DataDefenseStruct::gold},
    {"buildTime", &DataDefenseStruct::buildTime},
    {"townHallLevelRequired", &DataDefenseStruct::townHallLevelRequired},
    {"width", &DataDefenseStruct::width},
    {"height", &DataDefenseStruct::height},
    {"darkElixir", &DataDefenseStruct::darkElixir},
};
// Kept apart from the level's table because these stand directly under the code, with no level
// between.
const Field<DataDefenseStruct> kDefenceBaseFields[] = {
    {"minRange", &DataDefenseStruct::minRange},         {"maxRange", &DataDefenseStruct::maxRange},
    {"attackSpeed", &DataDefenseStruct::attackSpeed},   {"attackArea", &DataDefenseStruct::attackArea},
    {"attackRadius", &DataDefenseStruct::attackRadius},
};

// The two tables name different members, so neither read undoes the other. A level missing from
// Defence.json still gets its ranges and attack figures from the kind, next to 0 hit points; a
// filled range is thus no sign that the level exists.
DataDefenseStruct JsonMgr::getDataDefense(const std::string& code, int level) const {
    DataDefenseStruct r;
    readFields(kDefenceFields, member(member(root(kDefence), code), level), r);
    readFields(kDefenceBaseFields, member(root(kDefenceBase), code), r);
    return r;
}

const Field<DataLaboratoryStruct> kLaboratoryFields[] = {
    {"hitpoints", &DataLaboratoryStruct::hitpoints},
    {"elixir", &DataLaboratoryStruct::elixir},
    {"buildTime", &DataLaboratoryStruct::buildTime},
    {"townHallLevelRequired", &DataLaboratoryStruct::townHallLevelRequired},
    {"width", &DataLaboratoryStruct::width},
    {"height", &DataLaboratoryStruct::height},
    {"darkElixir", &DataLaboratoryStruct::darkElixir},
};

DataLaboratoryStruct JsonMgr::getDataLaboratory(int level) const {
    DataLaboratoryStruct r;
    readFields(kLaboratoryFields, member(member(root(kLaboratory), "LAB_1"), level), r);
    return r;
}

const Field<DataClanCastleStruct> kClanCastleFields[] = {
    {"gold", &DataClanCastleStruct::gold},
    {"hitpoints", &DataClanCastleStruct::hitpoints},
    {"troopCapacity", &DataClanCastleStruct::troopCapacity},
    {"buildTime", &DataClanCastleStruct::buildTime},
    {"townHallLevelRequired", &DataClanCastleStruct::townHallLevelRequired},
    {"range", &DataClanCastleStruct::range},
    {"width", &DataClanCastleStruct::width},
    {"height", &DataClanCastleStruct::height},
    {"darkElixir", &DataClanCastleStruct::darkElixir},
};

// The building has the one code "CLC_1", so the level alone selects the entry.
DataClanCastleStruct JsonMgr::getDataClanCastle(int level) const {
    DataClanCastleStruct r;
    readFields(kClanCastleFields, member(member(root(kClanCastle), "CLC_1"), level), r);
    return r;
}

const Field<DataBuilderHutStruct> kBuilderHutFields[] = {
    {"coin", &DataBuilderHutStruct::coin},
    {"hitpoints", &DataBuilderHutStruct::hitpoints},
    {"width", &DataBuilderHutStruct::width},
    {"height", &DataBuilderHutStruct::height},
};

// The number n stands where the other getters have a level: it picks the member of that number
// under "BDH_1".
DataBuilderHutStruct JsonMgr::getDataBuilerHut(int n) const {
    DataBuilderHutStruct r;
    readFields(kBuilderHutFields, member(member(root(kBuilderHut), "BDH_1"), n), r);
    return r;
}

// A level without "elixir" reads it as 0: it cannot be paid in elixir.
const Field<DataWallStruct> kWallFields[] = {
    {"hitpoints", &DataWallStruct::hitpoints},   {"gold", &DataWallStruct::gold},
    {"buildTime", &DataWallStruct::buildTime},   {"townHallLevelRequired", &DataWallStruct::townHallLevelRequired},
    {"width", &DataWallStruct::width},           {"height", &DataWallStruct::height},
    {"darkElixir", &DataWallStruct::darkElixir}, {"elixir", &DataWallStruct::elixir},
};

DataWallStruct JsonMgr::getDataWall(int level) const {
    DataWallStruct r;
    readFields(kWallFields, member(member(root(kWall), "WAL_1"), level), r);
    return r;
}

const Field<DataTrap> kTrapFields[] = {
    {"damage", &DataTrap::damage},
    {"skillSlotsWorth", &DataTrap::skillSlotsWorth},
    {"gold", &DataTrap::gold},
    {"sellRate", &DataTrap::sellRate},
    {"blastRadius", &DataTrap::blastRadius},
    {"triggerRadius", &DataTrap::triggerRadius},
    {"width", &DataTrap::width},
    {"height", &DataTrap::height},
    {"timeActive", &DataTrap::timeActive},
    {"townHallLevelRequired", &DataTrap::townHallLevelRequired},
    {"buildTime", &DataTrap::buildTime},
    {"repairCost", &DataTrap::repairCost},
};

// The code and the mark available are set after the read and do not depend on it. A code or level
// that the file lacks therefore also comes back with available at 1 and zeros for figures.
DataTrap JsonMgr::getDataTrap(const std::string& code, int level) const {
    DataTrap r;
    readFields(kTrapFields, member(member(root(kTrap), code), level), r);
    r.type = code;
    r.available = 1;
    return r;
}

const Field<DataSpellFactoryStruct> kSpellFactoryFields[] = {
    {"hitpoints", &DataSpellFactoryStruct::hitpoints},
    {"unlockedUnit", &DataSpellFactoryStruct::unlockedUnit},
    {"capacity", &DataSpellFactoryStruct::capacity},
    {"elixir", &DataSpellFactoryStruct::elixir},
    {"buildTime", &DataSpellFactoryStruct::buildTime},
    {"townHallLevelRequired", &DataSpellFactoryStruct::townHallLevelRequired},
    {"width", &DataSpellFactoryStruct::width},
    {"height", &DataSpellFactoryStruct::height},
    {"darkElixir", &DataSpellFactoryStruct::darkElixir},
};

// Reads under the fixed code "SPF_1"; the spells themselves come from getDataSpell, out of two
// other files.
DataSpellFactoryStruct JsonMgr::getDataSpellFactory(int level) const {
    DataSpellFactoryStruct r;
    readFields(kSpellFactoryFields, member(member(root(kSpellFactory), "SPF_1"), level), r);
    return r;
}

const Field<DataSpell> kSpellFields[] = {
    {"radius", &DataSpell::radius},
    {"randomRadius", &DataSpell::randomRadius},
    {"timeBetweenStrikes", &DataSpell::timeBetweenStrikes},
    {"numberOfStrikes", &DataSpell::numberOfStrikes},
    {"timeToCreate", &DataSpell::timeToCreate},
    {"spellFactoryLevelRequired", &DataSpell::spellFactoryLevelRequired},
    {"laboratoryLevelRequired", &DataSpell::laboratoryLevelRequired},
    {"totalDamage", &DataSpell::totalDamage},
    {"damagePerStrike", &DataSpell::damagePerStrike},
    {"speedBoost", &DataSpell::speedBoost},
    {"elixir", &DataSpell::elixir},
    {"researchDarkElixir", &DataSpell::researchDarkElixir},
    {"researchElixir", &DataSpell::researchElixir},
    {"researchTime", &DataSpell::researchTime},
    {"damgeBoost", &DataSpell::damgeBoost},
    {"boostTime", &DataSpell::boostTime},
};

DataSpell JsonMgr::getDataSpell(const std::string& code, int level) const {
    // Which file carries a figure is the data's choice: the level's entry wins over the base.
    const Value& base = member(root(kSpellBase), code);
    // Empty when the level has no entry; each figure then comes from the base alone.
    const Value& byLevel = member(member(root(kSpellLevel), code), level);
    // Asks whether the key is present and not whether its value is 0: with a base radius of 5 and
    // a level radius of 0 the result is 0. A figure in neither file reads as 0. The choice is made
    // for each key on its own, so one record can mix both files.
    auto pick = [&](const char* name) -> const Value& {
        return has(byLevel, name) ? member(byLevel, name) : member(base, name);
    };
    DataSpell r;
    readFields(kSpellFields, r, pick);
    r.type = code;
    r.level = level;
    return r;
}

// The buff, a whole number in a float, comes after the table.
const Field<DataDecoration> kDecorationFields[] = {
    {"coin", &DataDecoration::coin},
    {"time", &DataDecoration::time},
    {"width", &DataDecoration::width},
    {"height", &DataDecoration::height},
    {"typeBuff", &DataDecoration::typeBuff},
    {"buildTime", &DataDecoration::buildTime},
    {"costExpire", &DataDecoration::costExpire},
};

// The buff goes through an int before it is stored as a float, so 2.7 in the file becomes 2. In
// the field table it would be read as a float and keep its fraction.
DataDecoration JsonMgr::getDataDEC(const std::string& code, int level) const {
    const Value& o = member(member(root(kDecoration), code), level);
    DataDecoration r;
    r.type = code;
    r.buff = static_cast<float>(readInt(o, "buff"));
    readFields(kDecorationFields, o, r);
    return r;
}

const Field<DataKingBuilding> kKingBuildingFields[] = {
    {"hitpoints", &DataKingBuilding::hitpoints},
    {"darkElixir", &DataKingBuilding::darkElixir},
    {"uraniumRequired", &DataKingBuilding::uraniumRequired},
    {"buildTime", &DataKingBuilding::buildTime},
    {"townHallLevelRequired", &DataKingBuilding::townHallLevelRequired},
    {"width", &DataKingBuilding::width},
    {"height", &DataKingBuilding::height},
    {"searchRadius", &DataKingBuilding::searchRadius},
    {"percentUranium", &DataKingBuilding::percentUranium},
    {"maxCapUranium", &DataKingBuilding::maxCapUranium},
};

// The codes here are those of the buildings, such as "KQB_1", and not of the heroes; getMaxLevel
// shows which hero belongs to which.
DataKingBuilding JsonMgr::getDataKQBarrack(const std::string& code, int level) const {
    DataKingBuilding r;
    readFields(kKingBuildingFields, member(member(root(kKingQueenBuilding), code), level), r);
    r.type = code;
    return r;
}

const Field<DataRose> kRoseFields[] = {
    {"buildTime", &DataRose::buildTime},
    {"harvestTime", &DataRose::harvestTime},
    {"type", &DataRose::yieldType},
    {"capacity", &DataRose::capacity},
    {"removalTime", &DataRose::removalTime},
    {"removalCostElixir", &DataRose::removalCostElixir},
    {"width", &DataRose::width},
    {"height", &DataRose::height},
    {"percentChest", &DataRose::percentChest},
    {"rate", &DataRose::rate},
    {"typeRose", &DataRose::typeRose},
};

// A rose has no levels, so its figures stand directly under the code. The file's "type" goes to
// yieldType, which is why the code set in type before the read is still there after it.
DataRose JsonMgr::getDataRose(const std::string& code) const {
    DataRose r;
    r.type = code;
    readFields(kRoseFields, member(root(kRose), code), r);
    return r;
}

const Field<DataObstacleStruct> kObstacleFields[] = {
    {"width", &DataObstacleStruct::width},
    {"height", &DataObstacleStruct::height},
    {"buildTime", &DataObstacleStruct::buildTime},
    {"elixir", &DataObstacleStruct::elixir},
    {"gold", &DataObstacleStruct::gold},
    {"rewardElixir", &DataObstacleStruct::rewardElixir},
    {"rewardDarkElixir", &DataObstacleStruct::rewardDarkElixir},
    {"respawnRate", &DataObstacleStruct::respawnRate},
    {"exp", &DataObstacleStruct::exp},
};

// Gives one record for two kinds of object, told apart by the type taken from the code. An "OBS"
// entry is read from its fixed member "1". With any other type than the two handled here the
// record comes back with its defaults and type is not set to the code, which lets a caller see
// that nothing matched.
DataObstacleStruct JsonMgr::getDataObstacle(const std::string& code) const {
    DataObstacleStruct r;
    const std::string kind = Utility::getObjectType(code);
    if (kind == "OBS") {
        readFields(kObstacleFields, member(member(root(kObstacle), code), "1"), r);
        r.type = code;
    } else if (kind == "ROS") {
        // A rose is put into the terms of an obstacle: the time and elixir for its removal become
        // buildTime and elixir. Rewards, gold and experience are not set here and keep the
        // record's defaults.
        const DataRose rose = getDataRose(code);
        r.width = rose.width;
        r.height = rose.height;
        r.buildTime = rose.removalTime;
        r.elixir = rose.removalCostElixir;
        r.type = code;
    }
    return r;
}

// The unit figures that do not change with the level (TroopBase.json).
const Field<TroopInfoStruct> kTroopBaseFields[] = {
    {"attackType", &TroopInfoStruct::attackType},
    {"attackRadius", &TroopInfoStruct::attackRadius},
    {"attackArea", &TroopInfoStruct::attackArea},
    {"housingSpace", &TroopInfoStruct::housingSpace},
    {"trainingTime", &TroopInfoStruct::trainingTime},
    {"moveSpeed", &TroopInfoStruct::moveSpeed},
    {"barracksLevelRequired", &TroopInfoStruct::barracksLevelRequired},
    {"attackRange", &TroopInfoStruct::attackRange},
    {"dmgScale", &TroopInfoStruct::dmgScale},
    {"favoriteTarget", &TroopInfoStruct::favoriteTarget},
    {"deathDamageRadius", &TroopInfoStruct::deathDamageRadius},
    {"attackSpeed", &TroopInfoStruct::attackSpeed},
};
// A troop's level (Troop.json).
const Field<TroopInfoStruct> kTroopFields[] = {
    {"damagePerSecond", &TroopInfoStruct::damagePerSecond},
    {"damagePerAttack", &TroopInfoStruct::damagePerAttack},
    {"damagePerSecondOnResources", &TroopInfoStruct::damagePerSecondOnResources},
    {"damageVsWalls", &TroopInfoStruct::damageVsWalls},
    {"healsPerSecond", &TroopInfoStruct::healsPerSecond},
    {"healsPerAttack", &TroopInfoStruct::healsPerAttack},
    {"hitpoints", &TroopInfoStruct::hitpoints},
    {"trainingElixir", &TroopInfoStruct::trainingElixir},
    {"trainingDarkElixir", &TroopInfoStruct::trainingDarkElixir},
    {"researchElixir", &TroopInfoStruct::researchElixir},
    {"researchDarkElixir", &TroopInfoStruct::researchDarkElixir},
    {"researchTime", &TroopInfoStruct::researchTime},
    {"laboratoryLevelRequired", &TroopInfoStruct::laboratoryLevelRequired},
    {"damageUponDeath", &TroopInfoStruct::damageUponDeath},
    {"timeSkill", &TroopInfoStruct::timeSkill},
    {"percentSkill", &TroopInfoStruct::percentSkill},
    {"numTarget", &TroopInfoStruct::numTarget},
    {"skillLevel", &TroopInfoStruct::skillLevel},
};
// What a god's level adds (KingQueen.json): its regeneration stands for the training.
const Field<TroopInfoStruct> kGodFields[] = {
    {"regenRateHpPerMin", &TroopInfoStruct::regenRateHpPerMin},
    {"regenTime", &TroopInfoStruct::trainingTime},
};
// A hero's level (KingQueen.json); its damage per attack is written as a fraction and cut.
const Field<TroopInfoStruct> kHeroFields[] = {
    {"damagePerSecond", &TroopInfoStruct::damagePerSecond},
    {"damagePerAttack", &TroopInfoStruct::damagePerAttack},
    {"hitpoints", &TroopInfoStruct::hitpoints},
    {"regenRateHpPerMin", &TroopInfoStruct::regenRateHpPerMin},
    {"skillLevel", &TroopInfoStruct::skillLevel},
    {"regenTime", &TroopInfoStruct::trainingTime},
};

// Puts a unit together in layers: the figures of its kind, those of its level and, for a god,
// those of KingQueen.json. The two hero codes take another way, since their levels are not read
// from Troop.json.
TroopInfoStruct JsonMgr::getTroopInfo(const std::string& code, int level) const {
    if (code == "ARM_11" || code == "ARM_12") return getKingQueenInfo(code, level);
    TroopInfoStruct t;
    t.type = code;
    t.level = level;
    readFields(kTroopBaseFields, member(root(kTroopBase), code), t);
    readFields(kTroopFields, member(member(root(kTroop), code), level), t);
    if (isGod(code)) {
        // Has to follow the base read: regenTime goes into trainingTime and replaces the kind's
        // training time, with 0 when the key is missing. That 0 is what the next step looks for.
        readFields(kGodFields, member(member(root(kKingQueen), code), level), t);
        // Needs the hit points from the troop table and the rate from the god table, so it stands
        // after both. Without a regenTime, 2400 hit points at 40 per minute give 3600 seconds; a
        // rate of 0 leaves the time at 0.
        if (t.trainingTime == 0) t.trainingTime = regenerationSeconds(t.hitpoints, t.regenRateHpPerMin);
    }
    return t;
}

// Serves the heroes for getTroopInfo and can also be called directly. Members that just the troop
// table fills, such as the healing and research figures, keep their defaults here.
TroopInfoStruct JsonMgr::getKingQueenInfo(const std::string& code, int level) const {
    TroopInfoStruct t;
    t.type = code;
    t.level = level;
    readFields(kTroopBaseFields, member(root(kTroopBase), code), t);
    // Read after the base on purpose: the hero's regenTime takes the place of the kind's
    // trainingTime, and a missing one leaves 0 for the computation below.
    readFields(kHeroFields, member(member(root(kKingQueen), code), level), t);
    if (t.trainingTime == 0) t.trainingTime = regenerationSeconds(t.hitpoints, t.regenRateHpPerMin);
    return t;
}

const Field<HeroSkillStruct> kHeroSkillFields[] = {
    {"abilityTime", &HeroSkillStruct::abilityTime},     {"damageIncrease", &HeroSkillStruct::damageIncrease},
    {"speedIncrease", &HeroSkillStruct::speedIncrease}, {"healthRecovery", &HeroSkillStruct::healthRecovery},
    {"summonedUnits", &HeroSkillStruct::summonedUnits},
};

// For "ARM_11" at level 3 the path is "S_ARM_11", then "3". A hero or level without an entry gives
// a skill in which every figure is 0.
HeroSkillStruct JsonMgr::getHeroActiveSkill(const std::string& code, int level) const {
    HeroSkillStruct r;
    readFields(kHeroSkillFields, member(member(root(kSkillHero), "S_" + code), level), r);
    return r;
}

const Field<DataSKillClan> kClanSkillFields[] = {
    {"uranium", &DataSKillClan::uranium},
    {"typeBuff", &DataSKillClan::typeBuff},
    {"buff", &DataSKillClan::buff},
};

// Skill and level are both numeric keys. A level of 0 or less returns before the look-up with the
// skill and level filled in and no buff read, whatever the file may hold under such a key.
DataSKillClan JsonMgr::getDataSkillClan(int skill, int level) const {
    DataSKillClan r;
    r.skill = skill;
    r.level = level;
    if (level <= 0) return r;
    readFields(kClanSkillFields, member(member(root(kClanSkill), skill), level), r);
    return r;
}

const Field<DataDecorationSlotStruct> kDecorationSlotFields[] = {
    {"numSlot", &DataDecorationSlotStruct::numSlot},
    {"requireAmulet", &DataDecorationSlotStruct::requireAmulet},
    {"percentUpgrade", &DataDecorationSlotStruct::percentUpgrade},
    {"addPercentIfUpgradeFail", &DataDecorationSlotStruct::addPercentIfUpgradeFail},
    {"requirePrick", &DataDecorationSlotStruct::requirePrick},
    {"percentOpenSlot", &DataDecorationSlotStruct::percentOpenSlot},
    {"addPercentIfOpenFail", &DataDecorationSlotStruct::addPercentIfOpenFail},
};

// The level stands at the top of this file, with no code above it, so one set of figures serves
// all decorations.
DataDecorationSlotStruct JsonMgr::configUpgradeDEC(int level) const {
    DataDecorationSlotStruct r;
    readFields(kDecorationSlotFields, member(root(kEnchasingGemDeco), level), r);
    return r;
}

const Field<DataJewelStruct> kJewelFields[] = {
    {"buff", &DataJewelStruct::buff},
    {"costShort", &DataJewelStruct::costShort},
    {"requireUp", &DataJewelStruct::requireUp},
    {"percentUp", &DataJewelStruct::percentUp},
};

// The figures come from the member "9" of the gem file for every call; the level is the only
// choice the caller has.
DataJewelStruct JsonMgr::configUpgradeJewel(int level) const {
    DataJewelStruct r;
    readFields(kJewelFields, member(member(root(kGem), "9"), level), r);
    return r;
}

const Field<DataAchievement> kAchievementFields[] = {
    {"actionId", &DataAchievement::actionId},
    {"number", &DataAchievement::number},
    {"actionParam", &DataAchievement::actionParam},
    {"exp", &DataAchievement::exp},
    {"g", &DataAchievement::g},
    {"level", &DataAchievement::requiredLevel},
    {"possessive", &DataAchievement::possessive},
};

// Level 5 reads tier 5 and leaves finished at its default; level 6 reads the same tier 5 but sets
// finished to 2. The level in the result is the tier that was read, not the one asked for.
DataAchievement JsonMgr::getDataAchievement(int id, int level) const {
    DataAchievement r;
    if (level > kAchievementTiers) {
        level = kAchievementTiers;
        r.finished = kAchievementDone;
    }
    r.id = id;
    r.level = level;
    // The file's "level" goes into requiredLevel, so it does not overwrite the tier set in level
    // above.
    readFields(kAchievementFields, member(member(root(kAchivement), id), level), r);
    // The texts depend on the id alone: achievement 7 uses "Achievement_Title_7" in each of its
    // tiers. They are fetched at the time of the call and stored in the record.
    r.title = localizedText("Achievement_Title_" + std::to_string(id));
    r.description = localizedText("Achievement_Detail_" + std::to_string(id));
    return r;
}

const Field<DataInventoryItem> kItemFields[] = {
    {"value", &DataInventoryItem::value},
    {"makeTime", &DataInventoryItem::makeTime},
    {"darkElixir", &DataInventoryItem::darkElixir},
};

// The type and level are filled in for every item, so one outside the configured range, such as
// type 100, comes back usable but with the default figures. The bounds themselves, 1 and 99, are
// looked up.
DataInventoryItem JsonMgr::getDataInventoryItem(int type, int level) const {
    DataInventoryItem item;
    item.type = type;
    item.level = level;
    if (type < kFirstConfiguredItem || type > kLastConfiguredItem) return item;
    readFields(kItemFields, member(member(root(kItem), type), level), item);
    return item;
}

// This file is a list and not an object, so quests are addressed by position, counted from 0. The
// record carries index and level even when the position does not exist; params and number then
// keep their defaults.
DailyQuestData JsonMgr::getDataDailyQuest(int index, int level) const {
    DailyQuestData r;
    r.index = index;
    r.level = level;
    const Value& list = root(kDailyQuest);
    // RapidJSON asserts on a position past the end, so the range is checked first, and the sign
    // before the conversion to its unsigned size type.
    if (!list.IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= list.Size()) return r;
    const Value& quest = list[static_cast<rapidjson::SizeType>(index)];
    r.params = readText(quest, "params");
    const Value& targets = member(quest, "level");
    // The targets are a list as well, counted from 0: level 2 takes the third figure. A level
    // outside the list leaves number as it was.
    if (targets.IsArray() && level >= 0 && static_cast<rapidjson::SizeType>(level) < targets.Size())
        r.number = jsonInt(targets[static_cast<rapidjson::SizeType>(level)]);
    return r;
}

// The five values are told apart by position alone: the point at 0 and again at 2, a zero at 1,
// gold at 3 and elixir at 4. A point that the file lacks still returns its number, with no loot.
PointMapStruct JsonMgr::getSingleMapPoint(int point) const {
    const Value& o = member(root(kSingleBattle), point);
    PointMapStruct r;
    r.values[0] = point;
    r.values[1] = 0;
    r.values[2] = point;
    r.values[3] = readInt(o, "gold");
    r.values[4] = readInt(o, "elixir");
    return r;
}

// CSound::pickSound makes the choice from the sound document; the tie spreads its result over name
// and volume. This uses the document held here, the same one that init and hold give to CSound.
DataSoundStruct JsonMgr::getSoundName(const char* effect) const {
    DataSoundStruct r;
    std::tie(r.Name, r.Volume) = CSound::pickSound(root(kSound), effect);
    return r;
}

const Field<DataThemeStruct> kThemeFields[] = {
    {"g", &DataThemeStruct::g},
    {"buff", &DataThemeStruct::buff},
    {"typeBuff", &DataThemeStruct::typeBuff},
};

// This file is not among the held documents: it is loaded and parsed on each call, so it works
// before init, hold cannot replace it, and calling it in a loop is costly. doc has to live until
// readFields is done, since the look-up refers into it.
DataThemeStruct JsonMgr::getDataTheme(int theme) const {
    const auto doc = loadJsonFile("json/Theme.json");
    DataThemeStruct r;
    readFields(kThemeFields, member(*doc, theme), r);
    return r;
}

const Field<DataItemBuffStruct> kItemBuffFields[] = {
    {"buffDamage", &DataItemBuffStruct::buffDamage},
    {"buffMoveSpeed", &DataItemBuffStruct::buffMoveSpeed},
    {"buffAttkSpeed", &DataItemBuffStruct::buffAttkSpeed},
    {"buffHp", &DataItemBuffStruct::buffHp},
    {"time", &DataItemBuffStruct::time},
};

// Loads its file on each call, like getDataTheme, and looks the code up at the top level, without
// a level below it.
DataItemBuffStruct JsonMgr::getItemBuffData(const std::string& code) const {
    const auto doc = loadJsonFile("json/ItemBuff.json");
    DataItemBuffStruct r;
    readFields(kItemBuffFields, member(*doc, code), r);
    return r;
}

// Two answers mean no figure: -1 for a level above 300, and 0 for a level within the range that
// the file does not list. Level 300 itself is still looked up.
int JsonMgr::getExpOfLevel(int level) const {
    if (level > kMaxUserLevel) return -1;
    return jsonInt(member(root(kLevelUser), level));
}

int JsonMgr::getHousingSpace(const std::string& code) const {
    return readInt(member(root(kTroopBase), code), "housingSpace");
}

// Sums count times space in 64 bits, so large counts cannot overflow on the way, and holds the
// total at the int maximum. Twenty units of space 5 and three of space 10 give 130. A type the
// file does not know adds nothing.
int JsonMgr::getHousingSpace(const std::vector<TroopStruct>& troops) const {
    long long total = 0;
    for (const TroopStruct& t : troops) total += static_cast<long long>(t.count) * getHousingSpace(t.type);
    return static_cast<int>(std::min<long long>(total, 0x7fffffff));
}

// A level without an entry reads as a price of 0.
int JsonMgr::getCostToFind(int level) const { return readInt(member(root(kFindPrice), level), "gold"); }

// The common look-up of the picture getters. It is not const because it may fill the document's
// slot; the reference it returns ends with that document.
const Value& JsonMgr::contentEntry(const std::string& code, int level) {
    // The picture look-ups may come before the game's init (the loading screen): read the file then.
    if (!documents[kContentName]) {
        // The slot is filled even if the file cannot be read, since loadJsonFile gives an empty
        // document then. So the attempt and its log line come once and not with every picture; a
        // later init loads the file anew.
        documents[kContentName] = loadJsonFile(kFileNames[kContentName]);
        if (!documents[kContentName]->IsObject())
            engine::log("JsonMgr: %s missing or not an object, objects keep their plain keys",
                        kFileNames[kContentName]);
    }
    return member(member(root(kContentName), code), level);
}

// A number or its decimal text is accepted, and 0 is also the answer when the code, the level or
// the member is missing.
int JsonMgr::getContentName(const std::string& code, int level) {
    return readNumber(contentEntry(code, level), "Content");
}

int JsonMgr::getImageName(const std::string& code, int level) { return readNumber(contentEntry(code, level), "Image"); }

int JsonMgr::getContentShadow(const std::string& code, int level) {
    return readNumber(contentEntry(code, level), "Shadow");
}

// Theme 3 reads the member "theme3" in the obstacle's entry "1". It comes from the obstacle file
// and not through contentEntry, so before init the answer is 0.
int JsonMgr::getThemeContentName(const std::string& code, int theme) const {
    const std::string name = "theme" + std::to_string(theme);
    return readNumber(member(member(root(kObstacle), code), "1"), name.c_str());
}

// The two heroes have no cap of their own here; theirs is that of their buildings, "KQB_1" and
// "KQB_2". The search is written out because an absent code has to give 1, while member() would
// make it 0. The key object borrows the bytes of key, which has to stay alive until the search is
// done.
int JsonMgr::getMaxLevel(const std::string& code) const {
    const std::string key = code == "ARM_11" ? "KQB_1" : code == "ARM_12" ? "KQB_2" : code;
    const Value& caps = root(kBuildCap);
    if (!caps.IsObject()) return 1;
    const Value name(rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    auto it = caps.FindMember(name);
    return it == caps.MemberEnd() ? 1 : jsonInt(it->value);
}

// The percentage holds from start to end, both seconds included. A troop without an entry reads
// both as 0, so the present time lies past the end and the result is 0.
int JsonMgr::getBonusForTroopFromEvent(const std::string& code) const {
    if (isGod(code)) return 0;
    const Value& o = member(root(kTroopReduce), code);
    const long long now = Utility::getCurTime();
    if (now < jsonInt64(member(o, "start")) || now > jsonInt64(member(o, "end"))) return 0;
    return readInt(o, "percent");
}

// Adds the event's percentage and the player's training buff and cuts the sum: 10 and 5.5 give 15.
int JsonMgr::getBonusForTroop(const std::string& code) const {
    const float sum = static_cast<float>(getBonusForTroopFromEvent(code)) +
                      GameDataMgr::getInstance()->getBuff("TRAIN_TROOP_TIME");
    // The test is negated so that a NaN, for which each comparison is false, lands here together
    // with sums that are too large; the NaN then gives 0. INT_MAX becomes 2^31 as a float, so
    // anything below it fits an int.
    if (!(sum < static_cast<float>(INT_MAX))) return sum != sum ? 0 : INT_MAX;
    if (sum <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(sum);
}

// The discount table belongs to EventConfig and may not be there even while the dates match, hence
// the separate test before it is followed. Both ends of the period count, and a code without an
// entry has a discount of 0.
int JsonMgr::getDiscountDecoration(const std::string& code) const {
    const long long now = Utility::getCurTime();
    if (now < EventConfig::decoDiscountStart || now > EventConfig::decoDiscountEnd) return 0;
    if (!EventConfig::decoDiscountConfig) return 0;
    return jsonInt(member(*EventConfig::decoDiscountConfig, code));
}

// Gives other files the look-up that is private to this one. A missing member reads as 0; where
// that difference matters, jsonMember is the one to use.
int jsonIntMember(const rapidjson::Value& object, const char* name) { return jsonInt(member(object, name)); }

// Returns null for a missing member and not the shared empty object, so the caller can tell absent
// from empty and has to test the pointer. It points into the object and is good only as long as
// that is neither changed nor destroyed.
const rapidjson::Value* jsonMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject() || !name) return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}
