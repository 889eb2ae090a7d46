// A configuration file of any content, arriving as a stored copy: loading it and every look-up
// over it must never crash, read outside the document or convert a number out of range.
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string writable;

void setUp() {
    if (writable.empty()) {
        char pattern[] = "/tmp/brakmoor-fuzz-json-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        writable = pattern;
        engine::setLogSink([](const std::string&) {});
    }
    // A whole fresh process per input runs at a quarter of the speed: the configuration manager is
    // all an input changes (its stored copies are removed after it, the clock is set before).
    JsonMgr::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(writable);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(BRAKMOOR_SOURCE_DIR) + "/resources");
}

// The key a held file's stored copy goes under: its name without "json/".
std::string keyOf(const char* name) { return std::string(name).substr(5); }

void readEverything(JsonMgr* j) {
    static const char* const codes[] = {"TOW_1", "ARM_1", "ARM_11", "ARM_12", "ARM_14", "DEF_1", "OBS_1",
                                        "ROS_1", "SPE_1", "STO_1",  "DEC_1",  "KQB_1",  "x",     ""};
    static const int levels[] = {1, 2, 5, 7, 0, -1, 301};
    Utility::curTime = 1700000000;
    for (const char* code : codes) {
        j->getDataRose(code);
        j->getDataObstacle(code);
        j->getHousingSpace(code);
        j->getMaxLevel(code);
        j->getBonusForTroopFromEvent(code);
        j->getBonusForTroop(code);
        j->getDiscountDecoration(code);
        j->getSoundName(code);
        j->getItemBuffData(code);
        for (int level : levels) {
            j->getDataResources(code, level);
            j->getDataBarrack(code, level);
            j->getDataStorage(code, level);
            j->getDataDefense(code, level);
            j->getDataTrap(code, level);
            j->getDataSpell(code, level);
            j->getDataDEC(code, level);
            j->getDataKQBarrack(code, level);
            j->getTroopInfo(code, level);
            j->getKingQueenInfo(code, level);
            j->getHeroActiveSkill(code, level);
            j->getContentName(code, level);
            j->getImageName(code, level);
            j->getContentShadow(code, level);
            j->getThemeContentName(code, level);
        }
    }
    for (int level : levels) {
        j->getDataTownHall(level).getLimit("DEF_11");
        j->getDataArmyCamp(level);
        j->getDataLaboratory(level);
        j->getDataClanCastle(level);
        j->getDataBuilerHut(level);
        j->getDataWall(level);
        j->getDataSpellFactory(level);
        j->configUpgradeDEC(level);
        j->configUpgradeJewel(level);
        j->getExpOfLevel(level);
        j->getCostToFind(level);
        j->getSingleMapPoint(level);
        j->getDataTheme(level);
        for (int n : {0, 1, 2, 16, 99, 100, -3}) {
            j->getDataSkillClan(n, level);
            j->getDataAchievement(n, level);
            j->getDataInventoryItem(n, level);
            j->getDataDailyQuest(n, level);
        }
    }
    j->getGratefulGift().IsObject();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    if (size == 0) return 0;
    // The first byte picks the file the rest replaces; the per-call files take it too.
    const char* name = JsonMgr::kFileNames[data[0] % JsonMgr::kFileCount];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto* defaults = engine::UserDefault::getInstance();
    for (const std::string& key : {keyOf(name), std::string("Theme.json"), std::string("ItemBuff.json")})
        defaults->setStringForKey(key.c_str(), text);
    JsonMgr* j = JsonMgr::getInstance();
    j->init();
    readEverything(j);
    for (const std::string& key : {keyOf(name), std::string("Theme.json"), std::string("ItemBuff.json")})
        defaults->deleteValueForKey(key.c_str());
    return 0;
}
