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

using rapidjson::Value;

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

int jsonInt(const rapidjson::Value& v) {
    if (v.IsInt()) return v.GetInt();
    if (!v.IsNumber()) return 0;
    const double d = v.GetDouble();
    if (d != d) return 0;
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

long long jsonInt64(const rapidjson::Value& v) {
    if (v.IsInt64()) return v.GetInt64();
    if (!v.IsNumber()) return 0;
    const double d = v.GetDouble();
    if (d != d) return 0;
    // 2^63 is the first double above LLONG_MAX.
    if (d >= 9223372036854775808.0) return LLONG_MAX;
    if (d <= -9223372036854775808.0) return LLONG_MIN;
    return static_cast<long long>(d);
}

namespace {

// The highest achievement tier; a level above it is that tier, done.
constexpr int kAchievementTiers = 5;
constexpr int kAchievementDone = 2;
// Player levels beyond this have no experience figure.
constexpr int kMaxUserLevel = 300;
// Item types with configured figures; 0 is the premium currency, 100 and above are not items.
constexpr int kFirstConfiguredItem = 1;
constexpr int kLastConfiguredItem = 99;

const Value& nothing() {
    static const Value empty(rapidjson::kObjectType);
    return empty;
}

// Member look-ups never assert: anything but an object has no members.
const Value& member(const Value& object, const char* name) {
    if (!object.IsObject() || !name) return nothing();
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nothing() : it->value;
}

const Value& member(const Value& object, const std::string& name) {
    if (!object.IsObject()) return nothing();
    const Value key(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nothing() : it->value;
}

const Value& member(const Value& object, int number) { return member(object, std::to_string(number)); }

bool has(const Value& object, const char* name) { return object.IsObject() && object.HasMember(name); }

double toDouble(const Value& v) { return v.IsNumber() ? v.GetDouble() : 0.0; }

float toFloat(const Value& v) {
    const double d = toDouble(v);
    if (d >= static_cast<double>(FLT_MAX)) return FLT_MAX;
    if (d <= -static_cast<double>(FLT_MAX)) return -FLT_MAX;
    return static_cast<float>(d);
}

std::string toText(const Value& v) { return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : ""; }

int readInt(const Value& o, const char* name) { return jsonInt(member(o, name)); }
double readDouble(const Value& o, const char* name) { return toDouble(member(o, name)); }
float readFloat(const Value& o, const char* name) { return toFloat(member(o, name)); }
std::string readText(const Value& o, const char* name) { return toText(member(o, name)); }

// Picture numbers are sometimes written as decimal text.
int readNumber(const Value& o, const char* name) {
    const Value& v = member(o, name);
    if (!v.IsString()) return jsonInt(v);
    const std::string text = toText(v);
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || n > INT_MAX || n < INT_MIN) return 0;
    return static_cast<int>(n);
}

bool isGod(const std::string& code) { return code == "ARM_13" || code == "ARM_14" || code == "ARM_15"; }

// Hit points over the regeneration per minute, in seconds; a rate of 0 or less never refills.
int regenerationSeconds(int hitpoints, double ratePerMinute) {
    if (ratePerMinute <= 0) return 0;
    const double seconds = hitpoints / ratePerMinute * 60;
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(seconds);
}

// The unit figures that do not change with the level.
void readTroopBase(const Value& base, TroopInfoStruct& t) {
    t.attackType = readInt(base, "attackType");
    t.attackRadius = readDouble(base, "attackRadius");
    t.attackArea = readInt(base, "attackArea");
    t.housingSpace = readInt(base, "housingSpace");
    t.trainingTime = readInt(base, "trainingTime");
    t.moveSpeed = readDouble(base, "moveSpeed");
    t.barracksLevelRequired = readInt(base, "barracksLevelRequired");
    t.attackRange = readDouble(base, "attackRange");
    t.dmgScale = readInt(base, "dmgScale");
    t.favoriteTarget = readText(base, "favoriteTarget");
    t.deathDamageRadius = readDouble(base, "deathDamageRadius");
    t.attackSpeed = readDouble(base, "attackSpeed");
}

} // namespace

std::unique_ptr<rapidjson::Document> JsonMgr::loadJsonFile(const char* name) {
    auto doc = std::make_unique<rapidjson::Document>();
    if (!name || !*name) return doc;
    std::string key(name);
    for (size_t at = key.find("json/"); at != std::string::npos; at = key.find("json/", at)) key.erase(at, 5);
    std::string text = engine::UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    if (text.empty()) {
        const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(name);
        if (full.empty() || !engine::FileUtils::readFile(full, text, engine::json_limits::kMaxConfigurationBytes))
            return doc;
    } else if (text.size() > engine::json_limits::kMaxConfigurationBytes) {
        return doc;
    }
    // A document too deep or not JSON reads as empty.
    engine::json_limits::parseWithin(*doc, text);
    return doc;
}

void JsonMgr::init() {
    for (int i = 0; i < kFileCount; ++i) documents[i] = loadJsonFile(kFileNames[i]);
    CSound::shared()->setSoundConfig(documents[kSound]);
}

const Value& JsonMgr::root(File file) const {
    if (file < 0 || file >= kFileCount || !documents[file]) return nothing();
    return *documents[file];
}

const rapidjson::Document& JsonMgr::getGratefulGift() const {
    static const rapidjson::Document empty;
    return documents[kGratefulGift] ? *documents[kGratefulGift] : empty;
}

DataTownHallStruct JsonMgr::getDataTownHall(int level) const {
    const Value& o = member(member(root(kTownHall), "TOW_1"), level);
    DataTownHallStruct r;
    r.hitpoints = readInt(o, "hitpoints");
    r.gold = readInt(o, "gold");
    r.buildTime = readInt(o, "buildTime");
    r.capacity = readInt(o, "capacity");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    for (size_t i = 0; i < DataTownHallStruct::kLimitCount; ++i)
        r.limits[i] = readInt(o, DataTownHallStruct::kLimitKeys[i]);
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataArmyCampStruct JsonMgr::getDataArmyCamp(int level) const {
    const Value& o = member(member(root(kArmyCamp), "AMC_1"), level);
    DataArmyCampStruct r;
    r.capacity = readInt(o, "capacity");
    r.hitpoints = readInt(o, "hitpoints");
    r.elixir = readInt(o, "elixir");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

ResourcesStruct JsonMgr::getDataResources(const std::string& code, int level) const {
    const Value& o = member(member(root(kResource), code), level);
    ResourcesStruct r;
    r.gold = readInt(o, "gold");
    r.elixir = readInt(o, "elixir");
    r.darkElixir = readInt(o, "darkElixir");
    r.buildTime = readInt(o, "buildTime");
    r.gem = readInt(o, "gem");
    r.capacity = readInt(o, "capacity");
    r.type = readText(o, "type");
    r.productivity = readInt(o, "productivity");
    r.hitpoints = readInt(o, "hitpoints");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    return r;
}

DataBarrackStruct JsonMgr::getDataBarrack(const std::string& code, int level) const {
    const Value& o = member(member(root(kBarrack), code), level);
    DataBarrackStruct r;
    r.elixir = readInt(o, "elixir");
    r.buildTime = readInt(o, "buildTime");
    r.hitpoints = readInt(o, "hitpoints");
    r.queueLength = readInt(o, "queueLength");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.unlockedUnit = readText(o, "unlockedUnit");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataStorageStruct JsonMgr::getDataStorage(const std::string& code, int level) const {
    const Value& o = member(member(root(kStorage), code), level);
    DataStorageStruct r;
    r.capacity = readInt(o, "capacity");
    r.type = readText(o, "type");
    r.hitpoints = readInt(o, "hitpoints");
    r.elixir = readInt(o, "elixir");
    r.darkElixir = readInt(o, "darkElixir");
    r.gold = readInt(o, "gold");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    return r;
}

DataDefenseStruct JsonMgr::getDataDefense(const std::string& code, int level) const {
    const Value& base = member(root(kDefenceBase), code);
    const Value& o = member(member(root(kDefence), code), level);
    DataDefenseStruct r;
    r.damagePerSecond = readInt(o, "damagePerSecond");
    r.damagePerShot = readInt(o, "damagePerShot");
    r.hitpoints = readInt(o, "hitpoints");
    r.costToLoad = readInt(o, "costToLoad");
    r.gold = readInt(o, "gold");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.minRange = readDouble(base, "minRange");
    r.maxRange = readInt(base, "maxRange");
    r.attackSpeed = readDouble(base, "attackSpeed");
    r.attackArea = readInt(base, "attackArea");
    r.attackRadius = readDouble(base, "attackRadius");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataLaboratoryStruct JsonMgr::getDataLaboratory(int level) const {
    const Value& o = member(member(root(kLaboratory), "LAB_1"), level);
    DataLaboratoryStruct r;
    r.hitpoints = readInt(o, "hitpoints");
    r.elixir = readInt(o, "elixir");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataClanCastleStruct JsonMgr::getDataClanCastle(int level) const {
    const Value& o = member(member(root(kClanCastle), "CLC_1"), level);
    DataClanCastleStruct r;
    r.gold = readInt(o, "gold");
    r.hitpoints = readInt(o, "hitpoints");
    r.troopCapacity = readInt(o, "troopCapacity");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.range = readInt(o, "range");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataBuilderHutStruct JsonMgr::getDataBuilerHut(int n) const {
    const Value& o = member(member(root(kBuilderHut), "BDH_1"), n);
    DataBuilderHutStruct r;
    r.coin = readInt(o, "coin");
    r.hitpoints = readInt(o, "hitpoints");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    return r;
}

DataWallStruct JsonMgr::getDataWall(int level) const {
    const Value& o = member(member(root(kWall), "WAL_1"), level);
    DataWallStruct r;
    r.hitpoints = readInt(o, "hitpoints");
    r.gold = readInt(o, "gold");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    if (has(o, "elixir")) r.elixir = readInt(o, "elixir");
    return r;
}

DataTrap JsonMgr::getDataTrap(const std::string& code, int level) const {
    const Value& o = member(member(root(kTrap), code), level);
    DataTrap r;
    r.damage = readInt(o, "damage");
    r.skillSlotsWorth = readInt(o, "skillSlotsWorth");
    r.gold = readInt(o, "gold");
    r.sellRate = readDouble(o, "sellRate");
    r.blastRadius = readDouble(o, "blastRadius");
    r.triggerRadius = readDouble(o, "triggerRadius");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.timeActive = readDouble(o, "timeActive");
    r.type = code;
    r.available = 1;
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.buildTime = readInt(o, "buildTime");
    r.repairCost = readInt(o, "repairCost");
    return r;
}

DataSpellFactoryStruct JsonMgr::getDataSpellFactory(int level) const {
    const Value& o = member(member(root(kSpellFactory), "SPF_1"), level);
    DataSpellFactoryStruct r;
    r.hitpoints = readInt(o, "hitpoints");
    r.unlockedUnit = readText(o, "unlockedUnit");
    r.capacity = readInt(o, "capacity");
    r.elixir = readInt(o, "elixir");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.darkElixir = readInt(o, "darkElixir");
    return r;
}

DataSpell JsonMgr::getDataSpell(const std::string& code, int level) const {
    // Which file carries a figure is the data's choice: the level's entry wins over the base.
    const Value& base = member(root(kSpellBase), code);
    const Value& byLevel = member(member(root(kSpellLevel), code), level);
    auto pick = [&](const char* name) -> const Value& {
        return has(byLevel, name) ? member(byLevel, name) : member(base, name);
    };
    DataSpell r;
    r.radius = toDouble(pick("radius"));
    r.randomRadius = toDouble(pick("randomRadius"));
    r.timeBetweenStrikes = toDouble(pick("timeBetweenStrikes"));
    r.numberOfStrikes = jsonInt(pick("numberOfStrikes"));
    r.timeToCreate = jsonInt(pick("timeToCreate"));
    r.spellFactoryLevelRequired = jsonInt(pick("spellFactoryLevelRequired"));
    r.laboratoryLevelRequired = jsonInt(pick("laboratoryLevelRequired"));
    r.totalDamage = jsonInt(pick("totalDamage"));
    r.damagePerStrike = jsonInt(pick("damagePerStrike"));
    r.speedBoost = jsonInt(pick("speedBoost"));
    r.elixir = jsonInt(pick("elixir"));
    r.researchDarkElixir = jsonInt(pick("researchDarkElixir"));
    r.researchElixir = jsonInt(pick("researchElixir"));
    r.researchTime = jsonInt(pick("researchTime"));
    r.damgeBoost = toDouble(pick("damgeBoost"));
    r.boostTime = toDouble(pick("boostTime"));
    r.type = code;
    r.level = level;
    return r;
}

DataDecoration JsonMgr::getDataDEC(const std::string& code, int level) const {
    const Value& o = member(member(root(kDecoration), code), level);
    DataDecoration r;
    r.type = code;
    r.buff = static_cast<float>(readInt(o, "buff"));
    r.coin = readInt(o, "coin");
    r.time = readInt(o, "time");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.typeBuff = readText(o, "typeBuff");
    r.buildTime = readInt(o, "buildTime");
    r.costExpire = readInt(o, "costExpire");
    return r;
}

DataKingBuilding JsonMgr::getDataKQBarrack(const std::string& code, int level) const {
    const Value& o = member(member(root(kKingQueenBuilding), code), level);
    DataKingBuilding r;
    r.hitpoints = readInt(o, "hitpoints");
    r.darkElixir = readInt(o, "darkElixir");
    r.uraniumRequired = readInt(o, "uraniumRequired");
    r.buildTime = readInt(o, "buildTime");
    r.townHallLevelRequired = readInt(o, "townHallLevelRequired");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.type = code;
    r.searchRadius = readInt(o, "searchRadius");
    r.percentUranium = readInt(o, "percentUranium");
    r.maxCapUranium = readInt(o, "maxCapUranium");
    return r;
}

DataRose JsonMgr::getDataRose(const std::string& code) const {
    const Value& o = member(root(kRose), code);
    DataRose r;
    r.type = code;
    r.buildTime = readInt(o, "buildTime");
    r.harvestTime = readInt(o, "harvestTime");
    r.yieldType = readText(o, "type");
    r.capacity = readInt(o, "capacity");
    r.removalTime = readInt(o, "removalTime");
    r.removalCostElixir = readInt(o, "removalCostElixir");
    r.width = readInt(o, "width");
    r.height = readInt(o, "height");
    r.percentChest = readFloat(o, "percentChest");
    r.rate = readFloat(o, "rate");
    r.typeRose = readInt(o, "typeRose");
    return r;
}

DataObstacleStruct JsonMgr::getDataObstacle(const std::string& code) const {
    DataObstacleStruct r;
    const std::string kind = Utility::getObjectType(code);
    if (kind == "OBS") {
        const Value& o = member(member(root(kObstacle), code), "1");
        r.width = readInt(o, "width");
        r.height = readInt(o, "height");
        r.buildTime = readInt(o, "buildTime");
        r.elixir = readInt(o, "elixir");
        r.gold = readInt(o, "gold");
        r.rewardElixir = readInt(o, "rewardElixir");
        r.rewardDarkElixir = readInt(o, "rewardDarkElixir");
        r.respawnRate = readInt(o, "respawnRate");
        r.exp = readInt(o, "exp");
        r.type = code;
    } else if (kind == "ROS") {
        const DataRose rose = getDataRose(code);
        r.width = rose.width;
        r.height = rose.height;
        r.buildTime = rose.removalTime;
        r.elixir = rose.removalCostElixir;
        r.type = code;
    }
    return r;
}

TroopInfoStruct JsonMgr::getTroopInfo(const std::string& code, int level) const {
    if (code == "ARM_11" || code == "ARM_12") return getKingQueenInfo(code, level);
    TroopInfoStruct t;
    t.type = code;
    t.level = level;
    readTroopBase(member(root(kTroopBase), code), t);
    const Value& o = member(member(root(kTroop), code), level);
    t.damagePerSecond = readInt(o, "damagePerSecond");
    t.damagePerAttack = readInt(o, "damagePerAttack");
    t.damagePerSecondOnResources = readInt(o, "damagePerSecondOnResources");
    t.damageVsWalls = readInt(o, "damageVsWalls");
    t.healsPerSecond = readInt(o, "healsPerSecond");
    t.healsPerAttack = readInt(o, "healsPerAttack");
    t.hitpoints = readInt(o, "hitpoints");
    t.trainingElixir = readInt(o, "trainingElixir");
    t.trainingDarkElixir = readInt(o, "trainingDarkElixir");
    t.researchElixir = readInt(o, "researchElixir");
    t.researchDarkElixir = readInt(o, "researchDarkElixir");
    t.researchTime = readInt(o, "researchTime");
    t.laboratoryLevelRequired = readInt(o, "laboratoryLevelRequired");
    t.damageUponDeath = readInt(o, "damageUponDeath");
    t.timeSkill = readDouble(o, "timeSkill");
    t.percentSkill = readInt(o, "percentSkill");
    t.numTarget = readInt(o, "numTarget");
    t.skillLevel = readInt(o, "skillLevel");
    if (isGod(code)) {
        const Value& god = member(member(root(kKingQueen), code), level);
        t.regenRateHpPerMin = readDouble(god, "regenRateHpPerMin");
        t.trainingTime = readInt(god, "regenTime");
        if (t.trainingTime == 0) t.trainingTime = regenerationSeconds(t.hitpoints, t.regenRateHpPerMin);
    }
    return t;
}

TroopInfoStruct JsonMgr::getKingQueenInfo(const std::string& code, int level) const {
    TroopInfoStruct t;
    t.type = code;
    t.level = level;
    readTroopBase(member(root(kTroopBase), code), t);
    const Value& o = member(member(root(kKingQueen), code), level);
    t.damagePerSecond = readInt(o, "damagePerSecond");
    t.damagePerAttack = readInt(o, "damagePerAttack"); // written as a fraction: truncated
    t.hitpoints = readInt(o, "hitpoints");
    t.regenRateHpPerMin = readDouble(o, "regenRateHpPerMin");
    t.skillLevel = readInt(o, "skillLevel");
    t.trainingTime = readInt(o, "regenTime");
    if (t.trainingTime == 0) t.trainingTime = regenerationSeconds(t.hitpoints, t.regenRateHpPerMin);
    return t;
}

HeroSkillStruct JsonMgr::getHeroActiveSkill(const std::string& code, int level) const {
    const Value& o = member(member(root(kSkillHero), "S_" + code), level);
    HeroSkillStruct r;
    r.abilityTime = readFloat(o, "abilityTime");
    r.damageIncrease = readInt(o, "damageIncrease");
    r.speedIncrease = readInt(o, "speedIncrease");
    r.healthRecovery = readInt(o, "healthRecovery");
    r.summonedUnits = readInt(o, "summonedUnits");
    return r;
}

DataSKillClan JsonMgr::getDataSkillClan(int skill, int level) const {
    DataSKillClan r;
    r.skill = skill;
    r.level = level;
    if (level <= 0) return r;
    const Value& o = member(member(root(kClanSkill), skill), level);
    r.uranium = readInt(o, "uranium");
    r.typeBuff = readText(o, "typeBuff");
    r.buff = readDouble(o, "buff");
    return r;
}

DataDecorationSlotStruct JsonMgr::configUpgradeDEC(int level) const {
    const Value& o = member(root(kEnchasingGemDeco), level);
    DataDecorationSlotStruct r;
    r.numSlot = readInt(o, "numSlot");
    r.requireAmulet = readInt(o, "requireAmulet");
    r.percentUpgrade = readInt(o, "percentUpgrade");
    r.addPercentIfUpgradeFail = readInt(o, "addPercentIfUpgradeFail");
    r.requirePrick = readInt(o, "requirePrick");
    r.percentOpenSlot = readInt(o, "percentOpenSlot");
    r.addPercentIfOpenFail = readInt(o, "addPercentIfOpenFail");
    return r;
}

DataJewelStruct JsonMgr::configUpgradeJewel(int level) const {
    const Value& o = member(member(root(kGem), "9"), level);
    DataJewelStruct r;
    r.buff = readFloat(o, "buff");
    r.costShort = readInt(o, "costShort");
    r.requireUp = readInt(o, "requireUp");
    r.percentUp = readInt(o, "percentUp");
    return r;
}

DataAchievement JsonMgr::getDataAchievement(int id, int level) const {
    DataAchievement r;
    if (level > kAchievementTiers) {
        level = kAchievementTiers;
        r.finished = kAchievementDone;
    }
    const Value& o = member(member(root(kAchivement), id), level);
    r.id = id;
    r.level = level;
    r.actionId = readInt(o, "actionId");
    r.number = readInt(o, "number");
    r.actionParam = readText(o, "actionParam");
    r.exp = readInt(o, "exp");
    r.g = readInt(o, "g");
    r.requiredLevel = readInt(o, "level");
    r.possessive = readInt(o, "possessive");
    r.title = localizedText("Achievement_Title_" + std::to_string(id));
    r.description = localizedText("Achievement_Detail_" + std::to_string(id));
    return r;
}

DataInventoryItem JsonMgr::getDataInventoryItem(int type, int level) const {
    DataInventoryItem item;
    item.type = type;
    item.level = level;
    if (type < kFirstConfiguredItem || type > kLastConfiguredItem) return item;
    const Value& o = member(member(root(kItem), type), level);
    item.value = readInt(o, "value");
    item.makeTime = readInt(o, "makeTime");
    item.darkElixir = readInt(o, "darkElixir");
    return item;
}

DailyQuestData JsonMgr::getDataDailyQuest(int index, int level) const {
    DailyQuestData r;
    r.index = index;
    r.level = level;
    const Value& list = root(kDailyQuest);
    if (!list.IsArray() || index < 0 || static_cast<rapidjson::SizeType>(index) >= list.Size()) return r;
    const Value& quest = list[static_cast<rapidjson::SizeType>(index)];
    r.params = readText(quest, "params");
    const Value& targets = member(quest, "level");
    if (targets.IsArray() && level >= 0 && static_cast<rapidjson::SizeType>(level) < targets.Size())
        r.number = jsonInt(targets[static_cast<rapidjson::SizeType>(level)]);
    return r;
}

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

DataSoundStruct JsonMgr::getSoundName(const char* effect) const {
    DataSoundStruct r;
    std::tie(r.Name, r.Volume) = CSound::pickSound(root(kSound), effect);
    return r;
}

DataThemeStruct JsonMgr::getDataTheme(int theme) const {
    const auto doc = loadJsonFile("json/Theme.json");
    const Value& o = member(*doc, theme);
    DataThemeStruct r;
    r.g = readInt(o, "g");
    r.buff = readInt(o, "buff");
    r.typeBuff = readText(o, "typeBuff");
    return r;
}

DataItemBuffStruct JsonMgr::getItemBuffData(const std::string& code) const {
    const auto doc = loadJsonFile("json/ItemBuff.json");
    const Value& o = member(*doc, code);
    DataItemBuffStruct r;
    r.buffDamage = readInt(o, "buffDamage");
    r.buffMoveSpeed = readInt(o, "buffMoveSpeed");
    r.buffAttkSpeed = readInt(o, "buffAttkSpeed");
    r.buffHp = readInt(o, "buffHp");
    r.time = readInt(o, "time");
    return r;
}

int JsonMgr::getExpOfLevel(int level) const {
    if (level > kMaxUserLevel) return -1;
    return jsonInt(member(root(kLevelUser), level));
}

int JsonMgr::getHousingSpace(const std::string& code) const {
    return readInt(member(root(kTroopBase), code), "housingSpace");
}

int JsonMgr::getCostToFind(int level) const { return readInt(member(root(kFindPrice), level), "gold"); }

const Value& JsonMgr::contentEntry(const std::string& code, int level) {
    // The picture look-ups may come before the game's init (the loading screen): read the file then.
    if (!documents[kContentName]) {
        documents[kContentName] = loadJsonFile(kFileNames[kContentName]);
        if (!documents[kContentName]->IsObject())
            engine::log("JsonMgr: %s missing or not an object, objects keep their plain keys",
                        kFileNames[kContentName]);
    }
    return member(member(root(kContentName), code), level);
}

int JsonMgr::getContentName(const std::string& code, int level) {
    return readNumber(contentEntry(code, level), "Content");
}

int JsonMgr::getImageName(const std::string& code, int level) { return readNumber(contentEntry(code, level), "Image"); }

int JsonMgr::getContentShadow(const std::string& code, int level) {
    return readNumber(contentEntry(code, level), "Shadow");
}

int JsonMgr::getThemeContentName(const std::string& code, int theme) const {
    const std::string name = "theme" + std::to_string(theme);
    return readNumber(member(member(root(kObstacle), code), "1"), name.c_str());
}

int JsonMgr::getMaxLevel(const std::string& code) const {
    const std::string key = code == "ARM_11" ? "KQB_1" : code == "ARM_12" ? "KQB_2" : code;
    const Value& caps = root(kBuildCap);
    if (!caps.IsObject()) return 1;
    const Value name(rapidjson::StringRef(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    auto it = caps.FindMember(name);
    return it == caps.MemberEnd() ? 1 : jsonInt(it->value);
}

int JsonMgr::getBonusForTroopFromEvent(const std::string& code) const {
    if (isGod(code)) return 0;
    const Value& o = member(root(kTroopReduce), code);
    const long long now = Utility::getCurTime();
    if (now < jsonInt64(member(o, "start")) || now > jsonInt64(member(o, "end"))) return 0;
    return readInt(o, "percent");
}

int JsonMgr::getBonusForTroop(const std::string& code) const {
    const float sum = static_cast<float>(getBonusForTroopFromEvent(code)) +
                      GameDataMgr::getInstance()->getBuff("TRAIN_TROOP_TIME");
    if (!(sum < static_cast<float>(INT_MAX))) return sum != sum ? 0 : INT_MAX;
    if (sum <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(sum);
}

int JsonMgr::getDiscountDecoration(const std::string& code) const {
    const long long now = Utility::getCurTime();
    if (now < EventConfig::decoDiscountStart || now > EventConfig::decoDiscountEnd) return 0;
    if (!EventConfig::decoDiscountConfig) return 0;
    return jsonInt(member(*EventConfig::decoDiscountConfig, code));
}
