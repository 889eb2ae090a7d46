// The configuration model over the sample pack and over small stored copies: where each figure
// comes from, and that anything missing or mistyped reads as zero without a fault.
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Engine/Sound/CSound.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

// Helpers for feeding JsonMgr. Texts are stored under a file's name, init loads the documents, and
// the getters then build records from them. A stored copy takes the place of the packaged file of
// that name, so a test can replace one file and leave the rest of the sample pack in use.
class JsonMgrTest : public testing_support::AppFixture {
protected:
    static JsonMgr* json() { return JsonMgr::getInstance(); }
    static void store(const char* key, const std::string& text) {
        engine::UserDefault::getInstance()->setStringForKey(key, text);
    }
    // Stores the copies, then loads the whole configuration.
    static void load(const std::vector<std::pair<const char*, std::string>>& copies = {}) {
        // The copies must be stored before init, because a held document does not notice a later
        // store. Copies of an earlier load in the same test stay stored unless they are
        // overwritten, so a second load may name just the files that change.
        for (const auto& copy : copies) store(copy.first, copy.second);
        json()->init();
    }
};

// The player state with a training-time buff of its own.
class BuffedPlayer : public GameDataMgr {
public:
    BuffedPlayer() = default;
    void setTrainingBuff(float percent) { buffTrainTroopTime = percent; }
};

// A stored copy is not merged with the packaged file. With level 1 alone stored, level 2 reads 0
// and not the packaged 3000. Broken text still counts as a copy and hides the package, while empty
// text does not.
TEST_F(JsonMgrTest, StoredCopyReplacesThePackagedFileWholeUnlessEmpty) {
    const struct {
        const char* name;
        const char* stored; // nullptr: nothing stored
        int level1, level2;
    } cases[] = {
        {"packaged file", nullptr, 1500, 3000},
        {"stored copy wins, the packaged levels are gone", R"({"TOW_1": {"1": {"hitpoints": 7}}})", 7, 0},
        {"empty stored text counts as absent", "", 1500, 3000},
        {"stored copy that does not parse: an empty document", R"({"TOW_1": {"1": )", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the copy left by the case before. Otherwise the case that stores nothing would
        // depend on its place in the table.
        engine::UserDefault::getInstance()->deleteValueForKey("TownHall.json");
        if (c.stored) store("TownHall.json", c.stored);
        json()->init();
        EXPECT_EQ(json()->getDataTownHall(1).hitpoints, c.level1);
        EXPECT_EQ(json()->getDataTownHall(2).hitpoints, c.level2);
        // Read in each case to show that replacing or breaking one file leaves the others on their
        // packaged text.
        EXPECT_EQ(json()->getDataStorage("STO_1", 1).capacity, 1500) << "other files keep their source";
    }
}

// The key is the file name with its "json/" folders taken out wherever they stand, so
// "json/a/json/b.json" is looked up as "a/b.json". Whatever goes wrong, the caller gets a document
// and not a null pointer; it is just not an object.
TEST_F(JsonMgrTest, LoadJsonFileKeysTheStoredCopyByTheNameWithoutJsonFolders) {
    // A hundred thousand nested arrays would exhaust the stack of a parser that recurses without a
    // limit. The root is no object in any case, so what this row asks is that the load comes back
    // at all.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* name;
        const char* key;
        const char* stored;
        bool isObject;
        int x;
    } cases[] = {
        {"json/Unpackaged.json", "Unpackaged.json", R"({"x": 3})", true, 3},
        {"json/a/json/b.json", "a/b.json", R"({"x": 4})", true, 4},
        {"json/Unpackaged.json", "json/Unpackaged.json", R"({"x": 5})", false, 0}, // the folder is not part of the key
        {"json/Nowhere.json", "Nowhere.json", "", false, 0},                       // neither stored nor packaged
        {"json/Deep.json", "Deep.json", deep.c_str(), false, 0},
        {"", "", "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.key);
        // The row with the empty name stores nothing, as there is no key to store under.
        if (*c.key) store(c.key, c.stored);
        const auto doc = JsonMgr::loadJsonFile(c.name);
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->IsObject(), c.isObject);
        if (doc->IsObject() && doc->HasMember("x")) EXPECT_EQ((*doc)["x"].GetInt(), c.x);
        // The first and third rows load the same name. Were the first row's copy left behind, the
        // third would find x = 3 and hide that its own key is wrong.
        if (*c.key) engine::UserDefault::getInstance()->deleteValueForKey(c.key);
    }
    EXPECT_EQ(JsonMgr::loadJsonFile(nullptr)->IsObject(), false);
    const auto packaged = JsonMgr::loadJsonFile("json/OpeningConfig.json");
    EXPECT_TRUE(packaged->IsObject() && packaged->HasMember("goatEvent")) << "the packaged file when nothing is stored";
}

// One row or more for each kind of record, read from the sample pack. The figures are chosen to
// show the source as well as the value: a spell's damage comes from its level and its radius from
// the base file, and a hero's record is also reached through the troop look-up.
TEST_F(JsonMgrTest, EveryRecordGetterReadsThePack) {
    load();
    JsonMgr* j = json();
    const struct {
        const char* what;
        // All results pass through double so that one table can hold them. Text members are
        // compared inside the lambda and come out as 1 for equal and 0 for different.
        std::function<double()> actual;
        double expected;
    } cases[] = {
        {"town hall width", [j] { return j->getDataTownHall(1).width; }, 4},
        {"town hall capacity", [j] { return j->getDataTownHall(2).capacity; }, 2000},
        {"town hall dark elixir", [j] { return j->getDataTownHall(2).darkElixir; }, 5},
        {"town hall limit BAR_1", [j] { return j->getDataTownHall(1).getLimit("BAR_1"); }, 1},
        {"town hall limit DEF_11", [j] { return j->getDataTownHall(1).getLimit("DEF_11"); }, 1 + 15 % 3},
        {"town hall limit KQB_3", [j] { return j->getDataTownHall(2).getLimit("KQB_3"); }, 2 + 31 % 3},
        {"town hall limit WAL_1", [j] { return j->getDataTownHall(2).getLimit("WAL_1"); }, 50},
        {"town hall has no DEF_10", [j] { return j->getDataTownHall(2).getLimit("DEF_10"); }, 0},
        {"army camp capacity", [j] { return j->getDataArmyCamp(2).capacity; }, 40},
        {"army camp town hall", [j] { return j->getDataArmyCamp(2).townHallLevelRequired; }, 2},
        {"resource productivity", [j] { return j->getDataResources("RES_2", 2).productivity; }, 400},
        {"resource capacity", [j] { return j->getDataResources("RES_3", 1).capacity; }, 1500},
        {"resource type", [j] { return j->getDataResources("RES_2", 1).type == "elixir"; }, 1},
        {"barracks queue", [j] { return j->getDataBarrack("BAR_1", 2).queueLength; }, 30},
        {"barracks unlocks", [j] { return j->getDataBarrack("BAR_2", 1).unlockedUnit == "ARM_11"; }, 1},
        {"barracks dark elixir", [j] { return j->getDataBarrack("BAR_2", 2).darkElixir; }, 20000},
        {"storage capacity", [j] { return j->getDataStorage("STO_2", 2).capacity; }, 3000},
        {"storage type", [j] { return j->getDataStorage("STO_3", 1).type == "darkElixir"; }, 1},
        {"storage gold price", [j] { return j->getDataStorage("STO_2", 1).gold; }, 300},
        {"defence damage per shot", [j] { return j->getDataDefense("DEF_3", 2).damagePerShot; }, 42},
        {"defence min range from the base", [j] { return j->getDataDefense("DEF_3", 1).minRange; }, 4.0},
        {"defence max range from the base", [j] { return j->getDataDefense("DEF_2", 2).maxRange; }, 10},
        {"defence attack speed", [j] { return j->getDataDefense("DEF_1", 1).attackSpeed; }, 0.8},
        {"defence attack radius", [j] { return j->getDataDefense("DEF_3", 2).attackRadius; }, 1.5},
        {"defence area", [j] { return j->getDataDefense("DEF_3", 1).attackArea; }, 1},
        {"laboratory price", [j] { return j->getDataLaboratory(2).elixir; }, 50000},
        {"clan castle troops", [j] { return j->getDataClanCastle(2).troopCapacity; }, 20},
        {"clan castle range", [j] { return j->getDataClanCastle(1).range; }, 12},
        {"builder hut 1 is free", [j] { return j->getDataBuilerHut(1).coin; }, 0},
        {"builder hut 5 price", [j] { return j->getDataBuilerHut(5).coin; }, 2000},
        {"builder hut width", [j] { return j->getDataBuilerHut(3).width; }, 2},
        {"wall gold", [j] { return j->getDataWall(2).gold; }, 1000},
        {"wall 1 without elixir member", [j] { return j->getDataWall(1).elixir; }, 0},
        {"wall 2 elixir", [j] { return j->getDataWall(2).elixir; }, 1000},
        {"trap sell rate", [j] { return j->getDataTrap("TRA_1", 1).sellRate; }, 0.5},
        {"trap repair", [j] { return j->getDataTrap("TRA_1", 2).repairCost; }, 25},
        {"trap record is usable", [j] { return j->getDataTrap("TRA_1", 1).available; }, 1},
        {"trap code", [j] { return j->getDataTrap("TRA_1", 1).type == "TRA_1"; }, 1},
        {"spell factory capacity", [j] { return j->getDataSpellFactory(2).capacity; }, 2},
        {"spell radius from the base", [j] { return j->getDataSpell("SPE_1", 2).radius; }, 3.5},
        {"spell strikes", [j] { return j->getDataSpell("SPE_1", 1).numberOfStrikes; }, 6},
        {"spell damage from the level", [j] { return j->getDataSpell("SPE_1", 2).totalDamage; }, 600},
        {"spell brewing price", [j] { return j->getDataSpell("SPE_1", 1).elixir; }, 15000},
        {"spell level", [j] { return j->getDataSpell("SPE_1", 2).level; }, 2},
        {"decoration buff", [j] { return j->getDataDEC("DEC_1", 1).buff; }, 5},
        {"decoration buff type", [j] { return j->getDataDEC("DEC_1", 1).typeBuff == "TRAIN_TROOP_TIME"; }, 1},
        {"decoration expiry price", [j] { return j->getDataDEC("DEC_1", 1).costExpire; }, 20},
        {"altar dark elixir", [j] { return j->getDataKQBarrack("KQB_1", 2).darkElixir; }, 20000},
        {"altar search radius", [j] { return j->getDataKQBarrack("KQB_1", 1).searchRadius; }, 9},
        {"rose removal price", [j] { return j->getDataRose("ROS_1").removalCostElixir; }, 200},
        {"rose chest percent", [j] { return j->getDataRose("ROS_1").percentChest; }, 12.5},
        {"rose yield", [j] { return j->getDataRose("ROS_1").yieldType == "item"; }, 1},
        {"obstacle gold", [j] { return j->getDataObstacle("OBS_1").gold; }, 100},
        {"obstacle respawn", [j] { return j->getDataObstacle("OBS_1").respawnRate; }, 8},
        {"troop housing", [j] { return j->getTroopInfo("ARM_6", 1).housingSpace; }, 5},
        {"troop move speed", [j] { return j->getTroopInfo("ARM_6", 2).moveSpeed; }, 10.0},
        {"troop range", [j] { return j->getTroopInfo("ARM_2", 1).attackRange; }, 3.5},
        {"troop wall damage", [j] { return j->getTroopInfo("ARM_5", 2).damageVsWalls; }, 80},
        {"troop favourite", [j] { return j->getTroopInfo("ARM_5", 1).favoriteTarget == "WAL_1"; }, 1},
        {"troop death radius", [j] { return j->getTroopInfo("ARM_5", 1).deathDamageRadius; }, 2.0},
        {"troop research", [j] { return j->getTroopInfo("ARM_1", 2).researchElixir; }, 50000},
        {"troop hit points", [j] { return j->getTroopInfo("ARM_1", 2).hitpoints; }, 90},
        {"troop training time", [j] { return j->getTroopInfo("ARM_6", 1).trainingTime; }, 600},
        {"hero through the troop look-up", [j] { return j->getTroopInfo("ARM_11", 2).hitpoints; }, 1700},
        {"hero regeneration as training", [j] { return j->getKingQueenInfo("ARM_11", 2).trainingTime; }, 1200},
        {"hero damage per attack truncated", [j] { return j->getKingQueenInfo("ARM_11", 2).damagePerAttack; }, 341},
        {"hero base speed", [j] { return j->getKingQueenInfo("ARM_11", 1).moveSpeed; }, 24.0},
        {"hero lacks troop members", [j] { return j->getKingQueenInfo("ARM_11", 1).trainingElixir; }, 0},
        {"god skill time", [j] { return j->getTroopInfo("ARM_14", 1).timeSkill; }, 5.5},
        {"god training time from its regeneration", [j] { return j->getTroopInfo("ARM_14", 1).trainingTime; }, 1800},
        {"god regeneration rate", [j] { return j->getTroopInfo("ARM_14", 1).regenRateHpPerMin; }, 100},
        {"hero skill time", [j] { return j->getHeroActiveSkill("ARM_11", 2).abilityTime; }, 7.0},
        {"hero skill summons", [j] { return j->getHeroActiveSkill("ARM_11", 1).summonedUnits; }, 2},
        {"clan skill buff", [j] { return j->getDataSkillClan(2, 2).buff; }, 5.0},
        {"clan skill uranium", [j] { return j->getDataSkillClan(2, 1).uranium; }, 200},
        {"clan skill type", [j] { return j->getDataSkillClan(1, 1).typeBuff == "SPEED_TROOP"; }, 1},
        {"decoration slots", [j] { return j->configUpgradeDEC(2).requireAmulet; }, 4},
        {"decoration open chance", [j] { return j->configUpgradeDEC(1).percentOpenSlot; }, 60},
        {"jewel buff", [j] { return j->configUpgradeJewel(2).buff; }, 1.0},
        {"jewel price", [j] { return j->configUpgradeJewel(1).costShort; }, 10},
        {"achievement target", [j] { return j->getDataAchievement(3, 2).number; }, 100},
        {"achievement parameter", [j] { return j->getDataAchievement(4, 1).actionParam == "BAR_1"; }, 1},
        {"achievement reward", [j] { return j->getDataAchievement(16, 5).g; }, 25},
        {"achievement level member", [j] { return j->getDataAchievement(2, 4).requiredLevel; }, 4},
        {"achievement possessive", [j] { return j->getDataAchievement(5, 1).possessive; }, 1},
        {"item value", [j] { return j->getDataInventoryItem(10, 2).value; }, 100},
        {"item making time", [j] { return j->getDataInventoryItem(6, 1).makeTime; }, 600},
        {"item dark elixir", [j] { return j->getDataInventoryItem(31, 2).darkElixir; }, 1000},
        {"daily quest target", [j] { return j->getDataDailyQuest(0, 2).number; }, 20},
        {"daily quest params", [j] { return j->getDataDailyQuest(0, 0).params == "BAR_1"; }, 1},
        {"second daily quest", [j] { return j->getDataDailyQuest(1, 1).number; }, 3},
        {"single map gold", [j] { return j->getSingleMapPoint(2).values[3]; }, 1000},
        {"single map elixir", [j] { return j->getSingleMapPoint(3).values[4]; }, 1200},
        {"theme price", [j] { return j->getDataTheme(2).g; }, 1000},
        {"theme buff", [j] { return j->getDataTheme(1).buff; }, 5},
        {"item buff hit points", [j] { return j->getItemBuffData("ITB_1").buffHp; }, 15},
        {"item buff time", [j] { return j->getItemBuffData("ITB_1").time; }, 300},
        {"experience of level 2", [j] { return j->getExpOfLevel(2); }, 120},
        {"experience of level 300", [j] { return j->getExpOfLevel(300); }, 2700000},
        {"housing space", [j] { return j->getHousingSpace("ARM_5"); }, 2},
        {"search price", [j] { return j->getCostToFind(2); }, 20},
        {"picture number", [j] { return j->getContentName("SPE_1", 2); }, 2},
        {"image number", [j] { return j->getImageName("TOW_1", 3); }, 2},
        {"shadow number", [j] { return j->getContentShadow("DEF_1", 1); }, 1},
        {"themed obstacle", [j] { return j->getThemeContentName("OBS_1", 2); }, 4},
        {"max level", [j] { return j->getMaxLevel("BDH_1"); }, 5},
        {"single map points", [j] { return j->getMaxLevel("singlePlayerMap"); }, 3},
        {"grateful gift held", [j] { return j->getGratefulGift().HasMember("gift"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole numbers of this size are exact in double, so the small tolerance of this
        // comparison matters just to the fractional figures, such as 0.8.
        EXPECT_DOUBLE_EQ(c.actual(), c.expected);
    }
}

// Getters return a record even when there is nothing to read, so callers need no null check. Two
// things are not zero: a record still carries the code and level it was asked for, and a missing
// cap reads as one level.
TEST_F(JsonMgrTest, MissingFilesCodesLevelsAndMembersReadAsZero) {
    // Must come before load, since init would otherwise read the packaged files and the zeros
    // would not be tested.
    useOwnResources(); // no packaged file at all
    load({{"Wall.json", R"({"WAL_1": {"1": {"gold": 5}}})"}});
    JsonMgr* j = json();
    const struct {
        const char* what;
        // The checks return bool because many of them join several members, and texts must be
        // empty rather than zero.
        std::function<bool()> zero;
    } cases[] = {
        {"missing file",
         [j] { return j->getDataTownHall(1).hitpoints == 0 && j->getDataTownHall(1).getLimit("BAR_1") == 0; }},
        {"missing level", [j] { return j->getDataWall(2).gold == 0; }},
        {"missing member", [j] { return j->getDataWall(1).hitpoints == 0 && j->getDataWall(1).elixir == 0; }},
        {"missing code", [j] { return j->getDataStorage("STO_9", 1).type.empty(); }},
        {"troop of nothing keeps code and level",
         [j] {
             // Type and level are filled from the arguments, not from the file, so they hold even
             // when no file knows the troop.
             const TroopInfoStruct t = j->getTroopInfo("ARM_3", 4);
             return t.type == "ARM_3" && t.level == 4 && t.hitpoints == 0 && t.moveSpeed == 0 && t.trainingTime == 0;
         }},
        {"god without figures", [j] { return j->getTroopInfo("ARM_13", 1).trainingTime == 0; }},
        {"spell of nothing",
         [j] { return j->getDataSpell("SPE_9", 1).radius == 0 && j->getDataSpell("SPE_9", 1).level == 1; }},
        {"no sound", [j] { return j->getSoundName("btn_click").Name.empty() && j->getSoundName(nullptr).Volume == 0; }},
        {"no theme file", [j] { return j->getDataTheme(1).g == 0 && j->getDataTheme(1).typeBuff.empty(); }},
        {"no item buff file", [j] { return j->getItemBuffData("ITB_1").buffDamage == 0; }},
        {"no daily quest",
         [j] { return j->getDataDailyQuest(0, 0).number == 0 && j->getDataDailyQuest(0, 0).params.empty(); }},
        {"no picture number",
         [j] { return j->getContentName("TOW_1", 1) == 0 && j->getThemeContentName("OBS_1", 1) == 0; }},
        {"no cap: one level", [j] { return j->getMaxLevel("TOW_1") == 1; }},
        {"no experience", [j] { return j->getExpOfLevel(1) == 0; }},
        {"no bonus", [j] { return j->getBonusForTroopFromEvent("ARM_1") == 0; }},
        {"no grateful gift", [j] { return !j->getGratefulGift().IsObject(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.zero());
    }
    // Guards against a false pass: if nothing at all were loaded, every row above would hold as
    // well.
    EXPECT_EQ(j->getDataWall(1).gold, 5) << "the stored copy alone";
}

// The rules for an integer member: a number is cut toward zero and held within the range of int,
// and anything that is not a number gives 0. Clamping is what keeps 4294967296 from wrapping to 0
// and 18446744073709551615 from wrapping to -1.
TEST_F(JsonMgrTest, WrongTypesReadAsZeroAndNumbersAreTruncatedOrClamped) {
    const struct {
        const char* what;
        // Pasted into the document unquoted, so a row can put any JSON type in the member's place;
        // a text must bring its own quotes.
        const char* hitpoints; // the member's JSON text
        int expected;
    } cases[] = {
        {"integer", "12", 12},
        {"text", "\"12\"", 0},
        {"fraction truncates", "12.9", 12},
        {"negative fraction truncates toward zero", "-12.9", -12},
        {"huge clamps", "1e300", INT_MAX},
        {"hugely negative clamps", "-1e300", INT_MIN},
        {"above 32 bits clamps", "4294967296", INT_MAX},
        {"64-bit negative clamps", "-9223372036854775808", INT_MIN},
        {"beyond 64 bits clamps", "18446744073709551615", INT_MAX},
        {"boolean", "true", 0},
        {"null", "null", 0},
        {"array", "[12]", 0},
        {"object", "{\"v\": 12}", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load({{"TownHall.json", std::string(R"({"TOW_1": {"1": {"hitpoints": )") + c.hitpoints + "}}}"}});
        EXPECT_EQ(json()->getDataTownHall(1).hitpoints, c.expected);
    }

    // Here the containers have the wrong shape instead of the member. Each step down must check
    // that it stands on an object, because rapidjson does not allow a member look-up on an array,
    // number or text. Most rows hide a 9 that a careless look-up would find.
    const struct {
        const char* what;
        const char* document;
    } shapes[] = {
        {"array where the code's object is", R"({"TOW_1": [{"hitpoints": 9}]})"},
        {"number where the level's object is", R"({"TOW_1": {"1": 9}})"},
        {"root is an array", R"([{"TOW_1": {"1": {"hitpoints": 9}}}])"},
        {"root is a text", R"("TOW_1")"},
        {"level written as a number key is still the text key", R"({"TOW_1": {"01": {"hitpoints": 9}}})"},
    };
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.what);
        load({{"TownHall.json", s.document}});
        EXPECT_EQ(json()->getDataTownHall(1).hitpoints, 0);
    }

    // Fractions take integers; texts take only texts.
    load({{"DefenceBase.json", R"({"DEF_1": {"minRange": 2, "attackSpeed": "fast", "maxRange": 7.9}})"},
          {"Storage.json", R"({"STO_1": {"1": {"type": 5, "capacity": -0.5}}})"},
          {"Rose.json", R"({"ROS_1": {"rate": 1e300, "percentChest": -1e300}})"},
          {"DailyQuest.json", R"([{"params": 3, "level": [1.9, "x", 4]}, 7])"},
          {"LevelUser.json", R"({"1": "10", "2": 2.5})"}});
    // The member's own type decides the conversion: minRange is fractional and takes the integer 2
    // as 2.0, maxRange is whole and cuts 7.9 to 7, and the text given for attackSpeed is not
    // parsed but reads as 0.
    const DataDefenseStruct defence = json()->getDataDefense("DEF_1", 1);
    EXPECT_EQ(defence.minRange, 2.0);
    EXPECT_EQ(defence.attackSpeed, 0.0);
    EXPECT_EQ(defence.maxRange, 7);
    EXPECT_EQ(json()->getDataStorage("STO_1", 1).type, "");
    // -0.5 cut toward zero is 0; rounding down would give -1.
    EXPECT_EQ(json()->getDataStorage("STO_1", 1).capacity, 0);
    // 1e300 does not fit a single-precision float, whose largest value is about 3.4e38. It is held
    // at a finite limit so that no infinity enters later sums.
    EXPECT_TRUE(std::isfinite(json()->getDataRose("ROS_1").rate)) << "single fractions clamp";
    EXPECT_TRUE(std::isfinite(json()->getDataRose("ROS_1").percentChest));
    EXPECT_EQ(json()->getDataDailyQuest(0, 0).params, "");
    // The level array is [1.9, "x", 4]: 1.9 is cut to 1, the text gives 0, and the 4 behind it is
    // still read, so one bad element does not spoil its neighbours.
    EXPECT_EQ(json()->getDataDailyQuest(0, 0).number, 1);
    EXPECT_EQ(json()->getDataDailyQuest(0, 1).number, 0);
    EXPECT_EQ(json()->getDataDailyQuest(0, 2).number, 4);
    EXPECT_EQ(json()->getDataDailyQuest(1, 0).number, 0) << "an element that is no object";
    // "10" is a text and gives 0 although it looks like a number, while 2.5 for level 2 is cut to
    // 2.
    EXPECT_EQ(json()->getExpOfLevel(1), 0);
    EXPECT_EQ(json()->getExpOfLevel(2), 2);
}

// ARM_11 shares the cap of KQB_1: it reads 5, and its own entry of 40 is ignored. A code without a
// cap, the empty one included, has one level.
TEST_F(JsonMgrTest, LevelsCapsAndKinds) {
    load({{"BuildCap.json", R"({"KQB_1": 5, "ARM_11": 40, "TOW_1": 11})"}});
    const struct {
        const char* code;
        int maxLevel;
    } caps[] = {{"ARM_11", 5}, {"ARM_12", 1}, {"KQB_1", 5}, {"TOW_1", 11}, {"RES_1", 1}, {"", 1}};
    for (const auto& c : caps) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(json()->getMaxLevel(c.code), c.maxLevel);
    }

    // Past level 300 the answer is -1, which a caller can tell from the 0 of a level whose figure
    // is missing.
    EXPECT_EQ(json()->getExpOfLevel(301), -1);
    EXPECT_EQ(json()->getExpOfLevel(300), 2700000);

    const struct {
        int level;
        // Tier 5 is the last. A higher level is looked up as 5 and marked with finished 2, so 6
        // and 7 both give tier 5's target of 100000. Level 0 is left alone and has no target.
        int lookedUp, finished, target;
    } tiers[] = {{1, 1, 0, 10}, {5, 5, 0, 100000}, {6, 5, 2, 100000}, {7, 5, 2, 100000}, {0, 0, 0, 0}};
    for (const auto& t : tiers) {
        SCOPED_TRACE(t.level);
        const DataAchievement a = json()->getDataAchievement(1, t.level);
        EXPECT_EQ(a.id, 1);
        EXPECT_EQ(a.level, t.lookedUp);
        EXPECT_EQ(a.finished, t.finished);
        EXPECT_EQ(a.number, t.target);
    }
    const DataAchievement a = json()->getDataAchievement(3, 1);
    // The texts are keyed by the achievement's id alone, so its tiers share one title and one
    // description.
    EXPECT_EQ(a.title, localizedText("Achievement_Title_3"));
    EXPECT_EQ(a.description, localizedText("Achievement_Detail_3"));
    // If both keys were missing from the language table and gave the same fallback, the two checks
    // above could still pass; this one would not.
    EXPECT_NE(a.title, a.description);
}

// Types 0, 100 and 201 are given full figures in the file on purpose. Their zeros therefore come
// from the range check and not from a missing entry.
TEST_F(JsonMgrTest, OnlyItemTypesOneToNinetyNineTakeTheirFigures) {
    std::string items = "{";
    // A string longer than its opening brace already holds an entry, which is how the comma is
    // left out before the first.
    for (int type : {0, 1, 99, 100, 201})
        items += std::string(items.size() > 1 ? ", " : "") + "\"" + std::to_string(type) +
                 R"(": {"2": {"value": 8, "makeTime": 60, "darkElixir": 3}})";
    load({{"Item.json", items + "}"}});
    const struct {
        int type;
        bool configured;
    } cases[] = {{0, false}, {1, true}, {99, true}, {100, false}, {201, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const DataInventoryItem item = json()->getDataInventoryItem(c.type, 2);
        EXPECT_EQ(item.type, c.type);
        EXPECT_EQ(item.level, 2);
        EXPECT_EQ(item.value, c.configured ? 8 : 0);
        EXPECT_EQ(item.makeTime, c.configured ? 60 : 0);
        EXPECT_EQ(item.darkElixir, c.configured ? 3 : 0);
        // The id and count belong to an item a player holds. The configuration has neither, so
        // they stay 0 for the caller to fill.
        EXPECT_EQ(item.id, 0);
        EXPECT_EQ(item.count, 0);
    }
}

// Without a given regenTime the time in seconds is hit points / rate per minute * 60: 3000 / 100 *
// 60 = 1800. The base file's trainingTime of 5 must not show through, even when no time can be
// worked out and the result is 0.
TEST_F(JsonMgrTest, GodsTrainAsLongAsTheyTakeToRegenerate) {
    const struct {
        const char* what;
        const char* kingQueen;
        // For a rate of 7, 3000 / 7 * 60 is 25714.28, cut at the end to 25714. Cutting the
        // quotient first would give 428 * 60 = 25680. A rate of zero or below must be caught
        // before the division, and the quotient for 1e-300 is far beyond int, so it is clamped.
        int trainingTime;
    } cases[] = {
        {"regeneration time given",
         R"({"ARM_14": {"1": {"hitpoints": 3000, "regenRateHpPerMin": 100, "regenTime": 90}}})", 90},
        {"from hit points and rate",
         R"({"ARM_14": {"1": {"hitpoints": 3000, "regenRateHpPerMin": 100, "regenTime": 0}}})", 1800},
        {"fractional rate truncates", R"({"ARM_14": {"1": {"regenRateHpPerMin": 7, "regenTime": 0}}})", 25714},
        {"no rate: no time, no fault", R"({"ARM_14": {"1": {"regenRateHpPerMin": 0}}})", 0},
        {"negative rate: no time", R"({"ARM_14": {"1": {"regenRateHpPerMin": -5}}})", 0},
        {"huge quotient clamps", R"({"ARM_14": {"1": {"regenRateHpPerMin": 1e-300}}})", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load({{"KingQueen.json", c.kingQueen},
              {"Troop.json", R"({"ARM_14": {"1": {"hitpoints": 3000}}})"},
              {"TroopBase.json", R"({"ARM_14": {"trainingTime": 5}, "ARM_1": {"trainingTime": 5}})"}});
        EXPECT_EQ(json()->getTroopInfo("ARM_14", 1).trainingTime, c.trainingTime);
    }
    // Hit points of a god come from the troop file; an ordinary troop ignores the hero file.
    load({{"KingQueen.json",
           R"({"ARM_1": {"1": {"regenTime": 70}}, "ARM_14": {"1": {"hitpoints": 1, "regenRateHpPerMin": 100}}})"}});
    // Troop.json and TroopBase.json are still the copies stored in the loop; the last load changed
    // just KingQueen.json. ARM_1 keeps its base time of 5 although the hero file offers 70.
    EXPECT_EQ(json()->getTroopInfo("ARM_1", 1).trainingTime, 5);
    // The hero file says 1 hit point here, which would give 1 / 100 * 60 = 0.6 and so 0 seconds.
    // 1800 shows that the 3000 of the troop file was used.
    EXPECT_EQ(json()->getTroopInfo("ARM_14", 1).trainingTime, 1800);
}

// The clock's fraction is dropped before comparing, so 5000000010.9 still counts as the last
// second and 4999999999.9 is still too early. The times lie above 32 bits, so a start or end
// squeezed into an int would fail these rows.
TEST_F(JsonMgrTest, TimedTrainingBonusIncludesBothEnds) {
    load({{"TroopReduce.json", R"({"ARM_1": {"start": 5000000000, "end": 5000000010, "percent": 20},)"
                               R"( "ARM_14": {"start": 0, "end": 9000000000, "percent": 50}})"}});
    const struct {
        // ARM_14 has an entry whose window covers the tested time, so its 0 comes from being a
        // god; ARM_2 has no entry at all.
        const char* code;
        double now;
        int percent;
    } cases[] = {
        {"ARM_1", 4999999999.0, 0},  {"ARM_1", 4999999999.9, 0},  {"ARM_1", 5000000000.0, 20},
        {"ARM_1", 5000000010.0, 20}, {"ARM_1", 5000000010.9, 20}, {"ARM_1", 5000000011.0, 0},
        {"ARM_14", 5000000005.0, 0}, // gods never have the bonus
        {"ARM_2", 5000000005.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.now));
        Utility::curTime = c.now;
        EXPECT_EQ(json()->getBonusForTroopFromEvent(c.code), c.percent);
    }
}

// The event's percentage and the player's buff are added as floats and the sum is then cut: 20 +
// 12.7 gives 32. Near 21 neighbouring floats lie about 0.000002 apart, so 20 + 0.99999994 rounds
// to 21, where a sum in double would be cut to 20.
TEST_F(JsonMgrTest, TrainingBonusAddsThePlayersBuffInSinglePrecision) {
    // Puts the derived player in as the GameDataMgr instance, so that getBonusForTroop reads the
    // buff set in the loop below.
    auto* player = GameDataMgr::makeInstanceAs<BuffedPlayer>();
    ASSERT_NE(player, nullptr);
    load({{"TroopReduce.json", R"({"ARM_1": {"start": 100, "end": 200, "percent": 20}})"}});
    const struct {
        double now;
        // The rows at 300 lie after the event's end of 200, so the buff stands alone: 7.9 gives 7
        // and 0.99999994 gives 0, as there is nothing to round it up with.
        float buff;
        int bonus;
    } cases[] = {
        {150, 0.f, 20},         {150, 12.7f, 32},
        {150, 0.99999994f, 21}, // 20.99999994 in double, 21 in single precision
        {300, 0.99999994f, 0},  {300, 7.9f, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buff);
        Utility::curTime = c.now;
        player->setTrainingBuff(c.buff);
        EXPECT_EQ(json()->getBonusForTroop("ARM_1"), c.bonus);
    }
}

// Both ends belong to the window and the clock is taken in whole seconds: 2000.5 still has the
// discount, 2001 does not, and 999.9 is too early. A missing document, a root that is no object,
// an unlisted code and a percentage written as text all give 0.
TEST_F(JsonMgrTest, DecorationDiscountOnlyInsideItsWindow) {
    load();
    EventConfig::decoDiscountStart = 1000;
    EventConfig::decoDiscountEnd = 2000;
    const struct {
        const char* what;
        const char* config; // nullptr: none
        const char* code;
        double now;
        int percent;
    } cases[] = {
        {"start second", R"({"DEC_1": 30})", "DEC_1", 1000, 30},
        {"end second", R"({"DEC_1": 30})", "DEC_1", 2000.5, 30},
        {"before", R"({"DEC_1": 30})", "DEC_1", 999.9, 0},
        {"after", R"({"DEC_1": 30})", "DEC_1", 2001, 0},
        {"other code", R"({"DEC_1": 30})", "DEC_2", 1500, 0},
        {"not a number", R"({"DEC_1": "30"})", "DEC_1", 1500, 0},
        {"document no object", R"([30])", "DEC_1", 1500, 0},
        {"no document", nullptr, "DEC_1", 1500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the document of the row before. Without this the row that wants no document would
        // still find one.
        EventConfig::decoDiscountConfig.reset();
        if (c.config) {
            // EventConfig owns the document through its unique pointer, so a new one is made for
            // each row and freed by the next reset.
            EventConfig::decoDiscountConfig = std::make_unique<rapidjson::Document>();
            EventConfig::decoDiscountConfig->Parse(c.config);
        }
        Utility::curTime = c.now;
        EXPECT_EQ(json()->getDiscountDecoration(c.code), c.percent);
    }
}

// One getter serves obstacles and roses. A rose's removal time and price land in the fields an
// obstacle uses, so ROS_1 reads 30 and 200. An unknown obstacle keeps its code with zero figures,
// while a code of another kind, such as DEC_1, gives a record with an empty type.
TEST_F(JsonMgrTest, ObstaclesRosesAndOtherKinds) {
    load();
    const struct {
        const char* code;
        int width, buildTime, elixir, gold, exp;
        const char* type;
    } cases[] = {
        {"OBS_1", 2, 10, 0, 100, 3, "OBS_1"}, {"ROS_1", 2, 30, 200, 0, 0, "ROS_1"}, // removal time and price of the rose
        {"DEC_1", 0, 0, 0, 0, 0, ""},         {"OBS_9", 0, 0, 0, 0, 0, "OBS_9"},    {"", 0, 0, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const DataObstacleStruct o = json()->getDataObstacle(c.code);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.buildTime, c.buildTime);
        EXPECT_EQ(o.elixir, c.elixir);
        EXPECT_EQ(o.gold, c.gold);
        EXPECT_EQ(o.exp, c.exp);
        // Stays 0 for all rows, the real obstacle and the rose included.
        EXPECT_EQ(o.rewardElixir, 0);
        EXPECT_EQ(o.type, c.type);
    }
}

// Look-ups that do not follow the plain code and level pattern: sounds drawn from a list, map
// points as a row of numbers, clan skills at level 0 and quests addressed by position.
TEST_F(JsonMgrTest, SmallLookUpsWithTheirOwnRules) {
    load({{"Sound.json", R"({"one": [{"Name": "a.ogg", "Volume": 70}], "two": [{"Name": "b.ogg"}, {"Name": "c.ogg"}],)"
                         R"( "none": [], "bad": [5], "notList": {"Name": "d.ogg"}})"}});
    EXPECT_EQ(json()->getSoundName("one").Name, "a.ogg");
    EXPECT_EQ(json()->getSoundName("one").Volume, 70);
    // The sound player plays from the same table.
    EXPECT_EQ(CSound::shared()->getSoundName("one"), std::make_pair(std::string("a.ogg"), 70));
    // A fixed seed makes the twenty draws the same in each run. The loop asks that a draw stays
    // within the list, not that both names turn up.
    Utility::seedRandom(7);
    for (int i = 0; i < 20; ++i) {
        const std::string name = json()->getSoundName("two").Name;
        EXPECT_TRUE(name == "b.ogg" || name == "c.ogg") << name;
    }
    // Four ways to have no sound: an empty list, an element that is no object, an object where the
    // list should be, and an unknown name. The empty list matters most, since a random pick from
    // zero entries has no valid index.
    for (const char* effect : {"none", "bad", "notList", "missing"}) {
        SCOPED_TRACE(effect);
        EXPECT_EQ(json()->getSoundName(effect).Name, "");
        EXPECT_EQ(json()->getSoundName(effect).Volume, 0);
    }

    const PointMapStruct point = json()->getSingleMapPoint(2);
    // The first value repeats the number of the point asked for; the fourth and fifth are its gold
    // and elixir, 1000 and 800.
    const int expected[5] = {2, 0, 2, 1000, 800};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(point.values[i], expected[i]) << i;

    // Level 0 is a skill not yet learnt. The record keeps the skill and level it was asked for,
    // and the rest stays empty, even the buff's type.
    const DataSKillClan unskilled = json()->getDataSkillClan(2, 0);
    EXPECT_EQ(unskilled.skill, 2);
    EXPECT_EQ(unskilled.level, 0);
    EXPECT_EQ(unskilled.uranium, 0);
    EXPECT_EQ(unskilled.typeBuff, "");

    // No quest has index 7, yet the record returns with the index and level from the call, so a
    // caller can still tell which one it asked for.
    const DailyQuestData quest = json()->getDataDailyQuest(7, 1);
    EXPECT_EQ(quest.index, 7);
    EXPECT_EQ(quest.level, 1);
    EXPECT_EQ(quest.number, 0);
    // Index and level are positions in JSON arrays, so negative ones must be turned away before
    // they are used; as unsigned positions they would become huge.
    EXPECT_EQ(json()->getDataDailyQuest(-1, 0).number, 0);
    EXPECT_EQ(json()->getDataDailyQuest(0, -1).number, 0);
    EXPECT_EQ(json()->getDataDailyQuest(0, 3).number, 0) << "past the last level";
}

// Two ways of reading stand side by side. A new copy of Theme.json or ItemBuff.json works at the
// next call, while Wall.json keeps giving the packaged 50 until init runs again. Code that changes
// a held file must therefore call init itself.
TEST_F(JsonMgrTest, ThemesAndItemBuffsAreReadAtEachCall) {
    load({{"Theme.json", R"({"1": {"g": 10}})"}, {"ItemBuff.json", R"({"ITB_1": {"buffDamage": 1}})"}});
    EXPECT_EQ(json()->getDataTheme(1).g, 10);
    EXPECT_EQ(json()->getItemBuffData("ITB_1").buffDamage, 1);
    store("Theme.json", R"({"1": {"g": 11}})");
    store("ItemBuff.json", R"({"ITB_1": {"buffDamage": 2}})");
    EXPECT_EQ(json()->getDataTheme(1).g, 11);
    EXPECT_EQ(json()->getItemBuffData("ITB_1").buffDamage, 2);
    // The held files stay as init read them.
    store("Wall.json", R"({"WAL_1": {"1": {"gold": 1}}})");
    EXPECT_EQ(json()->getDataWall(1).gold, 50);
    json()->init();
    EXPECT_EQ(json()->getDataWall(1).gold, 1) << "a second init replaces the documents";
}

// The record is copied, assigned and moved, and all three must give back the same bits. The values
// are picked so that a detour through float, through text or through a C string would lose
// something.
TEST_F(JsonMgrTest, RecordsCopyEveryFieldBitForBit) {
    TroopInfoStruct a;
    a.type = "ARM_6";
    // The length of 5 is passed because the constructor would otherwise stop at the zero byte and
    // keep just "DEF".
    a.favoriteTarget = std::string("DEF\0x", 5); // a text with a zero inside stays whole
    a.attackRadius = 0.1;
    // -0.0 equals 0.0 under ==, so a lost sign shows up only when the bits are compared.
    a.moveSpeed = -0.0;
    // The next double above 1.0 differs in its last bit, which a passage through float would drop.
    a.attackSpeed = std::nextafter(1.0, 2.0);
    a.attackRange = 4.9e-324; // the smallest denormal
    a.regenRateHpPerMin = 1e308;
    a.deathDamageRadius = 1.0 / 3;
    a.timeSkill = -2.5;
    a.skillLevel = 7;
    // Compares the bytes of two doubles, which is stricter than ==: it tells the two zeros apart.
    const auto sameBits = [](double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    const auto same = [&](const TroopInfoStruct& x, const TroopInfoStruct& y) {
        return x.type == y.type && x.favoriteTarget == y.favoriteTarget && sameBits(x.attackRadius, y.attackRadius) &&
               sameBits(x.moveSpeed, y.moveSpeed) && sameBits(x.attackSpeed, y.attackSpeed) &&
               sameBits(x.attackRange, y.attackRange) && sameBits(x.regenRateHpPerMin, y.regenRateHpPerMin) &&
               sameBits(x.deathDamageRadius, y.deathDamageRadius) && sameBits(x.timeSkill, y.timeSkill) &&
               x.skillLevel == y.skillLevel;
    };
    const TroopInfoStruct copied(a);
    EXPECT_TRUE(same(copied, a));
    TroopInfoStruct assigned;
    assigned = a;
    EXPECT_TRUE(same(assigned, a));
    // The move takes from a copy, because a is still needed as the value to compare with.
    TroopInfoStruct source(a);
    const TroopInfoStruct moved(std::move(source));
    EXPECT_TRUE(same(moved, a));
    // After a move a string is valid but its content is unspecified, so the test appends first and
    // then asks just that something is there.
    source.type.append("x"); // a moved-from record keeps usable texts
    EXPECT_FALSE(source.type.empty());

    // A fresh record is all zeros and empty texts.
    const TroopInfoStruct fresh;
    EXPECT_TRUE(fresh.type.empty() && fresh.favoriteTarget.empty() && fresh.hitpoints == 0 && fresh.moveSpeed == 0);
    const DataTownHallStruct hall;
    for (size_t i = 0; i < DataTownHallStruct::kLimitCount; ++i) EXPECT_EQ(hall.limits[i], 0) << i;
    // Pins the number of limit keys, so adding or removing one has to be done knowingly, here as
    // well.
    EXPECT_EQ(DataTownHallStruct::kLimitCount, 32u);
}

// Key number i is written with the value i + 1, so the limits run from 1 to 32 without a repeat. A
// key read from its neighbour's place would be off by one and be named by the trace.
TEST_F(JsonMgrTest, TownHallLimitsKeepTheirKeysApart) {
    // Every kind gets its own number, so a shifted key would show.
    std::string level = "{";
    for (size_t i = 0; i < DataTownHallStruct::kLimitCount; ++i)
        level += std::string(i ? ", " : "") + "\"" + DataTownHallStruct::kLimitKeys[i] + "\": " + std::to_string(i + 1);
    // DEF_10 and darkElixir are added beside the limits. The first is not among the limit keys, so
    // its 99 must be ignored; the second is an ordinary member and must not be taken for a limit.
    load({{"TownHall.json", R"({"TOW_1": {"3": )" + level + R"(, "DEF_10": 99, "darkElixir": 77}}})"}});
    const DataTownHallStruct hall = json()->getDataTownHall(3);
    for (size_t i = 0; i < DataTownHallStruct::kLimitCount; ++i) {
        SCOPED_TRACE(DataTownHallStruct::kLimitKeys[i]);
        EXPECT_EQ(hall.getLimit(DataTownHallStruct::kLimitKeys[i]), static_cast<int>(i + 1));
    }
    EXPECT_EQ(hall.getLimit("DEF_10"), 0);
    // A code that is not among the limit keys gives 0, without reading outside the array of
    // limits.
    EXPECT_EQ(hall.getLimit("GOA"), 0);
    EXPECT_EQ(hall.darkElixir, 77);
}

} // namespace
