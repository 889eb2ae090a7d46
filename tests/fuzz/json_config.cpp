// A configuration file of any content, arriving as a stored copy: loading it and every look-up
// over it must never crash, read outside the document or convert a number out of range.
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

bool ready = false;
// The packaged files, read once: an input replaces one of them, the others stay as shipped.
std::shared_ptr<rapidjson::Document> packaged[JsonMgr::kFileCount];

void setUp() {
    char pattern[] = "/tmp/brakmoor-fuzz-json-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    engine::setLogSink(engine::dropLogLine);
    engine::FileUtils::getInstance()->setWritablePath(pattern);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(BRAKMOOR_SOURCE_DIR) + "/resources");
    for (int i = 0; i < JsonMgr::kFileCount; ++i) packaged[i] = JsonMgr::loadJsonFile(JsonMgr::kFileNames[i]);
    ready = true;
}

const char* const kCodes[] = {"TOW_1", "ARM_1", "ARM_11", "ARM_12", "ARM_14", "DEF_1", "OBS_1",
                              "ROS_1", "SPE_1", "STO_1",  "DEC_1",  "KQB_1",  "x",     ""};
const int kLevels[] = {1, 2, 5, 7, 0, -1, 301};
const int kNumbers[] = {0, 1, 2, 16, 99, 100, -3};

using F = JsonMgr::File;
// The look-ups with the held files they read: an input runs those that read the file it
// replaced (the others would read the packaged files, the same every input), so each input
// costs little. Read through the other ways (per call, or from another table) they run always.
const struct {
    std::vector<F> files;
    void (*read)(JsonMgr* j);
} kLookUps[] = {
    {{F::kTownHall},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataTownHall(l).getLimit("DEF_11");
     }},
    {{F::kArmyCamp},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataArmyCamp(l);
     }},
    {{F::kLaboratory},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataLaboratory(l);
     }},
    {{F::kClanCastle},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataClanCastle(l);
     }},
    {{F::kBuilderHut},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataBuilerHut(l);
     }},
    {{F::kWall},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataWall(l);
     }},
    {{F::kSpellFactory},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getDataSpellFactory(l);
     }},
    {{F::kEnchasingGemDeco},
     [](JsonMgr* j) {
         for (int l : kLevels) j->configUpgradeDEC(l);
     }},
    {{F::kGem},
     [](JsonMgr* j) {
         for (int l : kLevels) j->configUpgradeJewel(l);
     }},
    {{F::kLevelUser},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getExpOfLevel(l);
     }},
    {{F::kSingleBattle},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getSingleMapPoint(l);
     }},
    {{F::kGratefulGift}, [](JsonMgr* j) { j->getGratefulGift().IsObject(); }},
    {{F::kTroopBase, F::kFindPrice},
     [](JsonMgr* j) {
         for (int l : kLevels) j->getCostToFind(l);
         for (const char* c : kCodes) j->getHousingSpace(c);
     }},
    {{F::kClanSkill},
     [](JsonMgr* j) {
         for (int l : kLevels)
             for (int n : kNumbers) j->getDataSkillClan(n, l);
     }},
    {{F::kAchivement},
     [](JsonMgr* j) {
         for (int l : kLevels)
             for (int n : kNumbers) j->getDataAchievement(n, l);
     }},
    {{F::kItem},
     [](JsonMgr* j) {
         for (int l : kLevels)
             for (int n : kNumbers) j->getDataInventoryItem(n, l);
     }},
    {{F::kDailyQuest},
     [](JsonMgr* j) {
         for (int l : kLevels)
             for (int n : kNumbers) j->getDataDailyQuest(n, l);
     }},
    {{F::kRose},
     [](JsonMgr* j) {
         for (const char* c : kCodes) j->getDataRose(c);
     }},
    {{F::kObstacle, F::kRose},
     [](JsonMgr* j) {
         for (const char* c : kCodes) j->getDataObstacle(c);
     }},
    {{F::kBuildCap},
     [](JsonMgr* j) {
         for (const char* c : kCodes) j->getMaxLevel(c);
     }},
    {{F::kTroopReduce},
     [](JsonMgr* j) {
         for (const char* c : kCodes) {
             j->getBonusForTroopFromEvent(c);
             j->getBonusForTroop(c);
         }
     }},
    {{F::kSound},
     [](JsonMgr* j) {
         for (const char* c : kCodes) j->getSoundName(c);
     }},
    {{F::kResource},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataResources(c, l);
     }},
    {{F::kBarrack},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataBarrack(c, l);
     }},
    {{F::kStorage},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataStorage(c, l);
     }},
    {{F::kDefence, F::kDefenceBase},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataDefense(c, l);
     }},
    {{F::kTrap},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataTrap(c, l);
     }},
    {{F::kSpellLevel, F::kSpellBase},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataSpell(c, l);
     }},
    {{F::kDecoration},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataDEC(c, l);
     }},
    {{F::kKingQueenBuilding},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getDataKQBarrack(c, l);
     }},
    {{F::kTroop, F::kTroopBase, F::kKingQueen},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getTroopInfo(c, l);
     }},
    {{F::kTroopBase, F::kKingQueen},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getKingQueenInfo(c, l);
     }},
    {{F::kSkillHero},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getHeroActiveSkill(c, l);
     }},
    {{F::kContentName},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) {
                 j->getContentName(c, l);
                 j->getImageName(c, l);
                 j->getContentShadow(c, l);
             }
     }},
    {{F::kObstacle},
     [](JsonMgr* j) {
         for (const char* c : kCodes)
             for (int l : kLevels) j->getThemeContentName(c, l);
     }},
    // Read per call (they take the input too) or from the event table.
    {{},
     [](JsonMgr* j) {
         for (const char* c : kCodes) {
             j->getItemBuffData(c);
             j->getDiscountDecoration(c);
         }
         for (int l : kLevels) j->getDataTheme(l);
     }},
};

void readWhatReads(JsonMgr* j, F file) {
    Utility::curTime = 1700000000;
    for (const auto& lookUp : kLookUps)
        if (lookUp.files.empty() || std::find(lookUp.files.begin(), lookUp.files.end(), file) != lookUp.files.end())
            lookUp.read(j);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!ready) setUp();
    if (size == 0) return 0;
    // The first byte picks the file the rest replaces; the per-call files take it too (as stored
    // copies, which are held in memory). The reader parses the bytes, no file is read per input.
    const int chosen = data[0] % JsonMgr::kFileCount;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto* defaults = engine::UserDefault::getInstance();
    for (const char* key : {"Theme.json", "ItemBuff.json"}) defaults->setStringForKey(key, text);
    // A whole fresh process per input runs at a quarter of the speed: the configuration manager is
    // all an input changes (the stored copies go after it), so it alone starts afresh.
    JsonMgr::destroyInstance();
    JsonMgr* j = JsonMgr::getInstance();
    for (int i = 0; i < JsonMgr::kFileCount; ++i)
        j->hold(static_cast<JsonMgr::File>(i), i == chosen ? JsonMgr::readJsonText(text) : packaged[i]);
    readWhatReads(j, static_cast<JsonMgr::File>(chosen));
    for (const char* key : {"Theme.json", "ItemBuff.json"}) defaults->deleteValueForKey(key);
    return 0;
}
