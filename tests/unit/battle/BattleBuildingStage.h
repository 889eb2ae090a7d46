#pragma once
// Battle buildings on the map manager's grids for a test: a configuration of small records with a
// value of their own per kind (so a look-up in the wrong file shows), the maps at the sample
// geometry, and a battle manager that notes the destruction and stars it is told of.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/BattleBuildings.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Map/RangeMap.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace battle_testing {

// What the buildings tell the battle manager.
class NotingBattleMgr : public BattleMgr {
public:
    void addPercentLife(int hp) override { destroyed.push_back(hp); }
    void upStar() override { ++starsGiven; }
    BattleDescription& editDescription() { return description; }
    std::vector<int> destroyed;
    int starsGiven = 0;
};

// Level 2 everywhere (builder huts' level 2 differs from their level 1, decorations have only 1).
inline const char* const kBattleRecords[][2] = {
    {"json/TownHall.json", R"({"TOW_1": {"2": {"hitpoints": 1001, "width": 4, "height": 4}}})"},
    {"json/Defence.json", R"({"DEF_1": {"2": {"hitpoints": 803, "width": 3, "height": 3}}})"},
    {"json/Wall.json", R"({"WAL_1": {"2": {"hitpoints": 700, "width": 1, "height": 1}}})"},
    {"json/Resource.json", R"({"RES_1": {"2": {"hitpoints": 601, "width": 3, "height": 3}}})"},
    {"json/Storage.json", R"({"STO_1": {"2": {"hitpoints": 505, "width": 3, "height": 3}}})"},
    {"json/Obstacle.json", R"({"OBS_1": {"1": {"width": 2, "height": 2}}})"},
    {"json/Trap.json", R"({"TRA_1": {"2": {"damage": 20, "width": 1, "height": 1}}})"},
    {"json/Decoration.json", R"({"DEC_1": {"1": {"width": 2, "height": 2}}})"},
    {"json/Rose.json", R"({"ROS_1": {"width": 1, "height": 1}})"},
    {"json/Barrack.json", R"({"BAR_1": {"2": {"hitpoints": 401, "width": 3, "height": 3}}})"},
    {"json/ArmyCamp.json", R"({"AMC_1": {"2": {"hitpoints": 301, "width": 5, "height": 5}}})"},
    {"json/BuilderHut.json",
     R"({"BDH_1": {"1": {"hitpoints": 201, "width": 2, "height": 2}, "2": {"hitpoints": 9999, "width": 9, "height": 9}}})"},
    {"json/Laboratory.json", R"({"LAB_1": {"2": {"hitpoints": 101, "width": 4, "height": 4}}})"},
    {"json/SpellFactory.json", R"({"SPF_1": {"2": {"hitpoints": 121, "width": 3, "height": 3}}})"},
    {"json/ClanCastle.json", R"({"CLC_1": {"2": {"hitpoints": 141, "width": 3, "height": 3, "range": 5}}})"},
    {"json/KingQueenBuilding.json", R"({"KQB_1": {"2": {"hitpoints": 161, "width": 3, "height": 3}}})"},
};

// An attacking unit standing on a battle cell; it has a health bar, so hits count.
class StandingUnit : public BattleObject {
public:
    explicit StandingUnit(int onLayer) {
        kind = KIND_UNIT;
        side = SIDE_ATTACKER;
        layer = onLayer;
        stats.maxHitPoints = stats.hitPoints = 1000000;
        createHealthBar("", "");
    }
};

class BattleBuildingStage : public testing_support::AppFixture {
protected:
    void SetUp() override {
        testing_support::AppFixture::SetUp();
        BattleMgr::destroyInstance();
        useOwnResources();
        copySampleResource("Map.json");
        for (const auto& file : kBattleRecords) writeResource(file[0], file[1]);
        JsonMgr::getInstance()->init();
        battle = BattleMgr::makeInstanceAs<NotingBattleMgr>();
        battle->init();
        maps()->getMapConfig();
        maps()->initMap();
        city = maps()->getCityMap();
        battleMap = maps()->getBattleMap();
        range = maps()->getRangeMap();
    }
    void TearDown() override {
        // The exit order leaves the battle manager alone.
        BattleMgr::destroyInstance();
        testing_support::AppFixture::TearDown();
    }
    static MapMgr* maps() { return MapMgr::getInstance(); }

    // A building of that code and level at city cell (x, y), its configuration read, in the
    // battle's list and on the grids as the battle manager enters it; the list holds it.
    template <class T = BuildingObject> T* enter(const std::string& code, int x, int y, int level = 2) {
        T* b = new T();
        b->init();
        b->copyObject(BattleBuilding{100 + static_cast<int>(battle->getBattleData()->getObjects().size()), code,
                                     x + y * MapMgr::kGridSize, level, 0, 0, 0, 0});
        b->side = BattleObject::SIDE_DEFENDER;
        b->loadConfigData();
        b->addToBattle();
        battle->getBattleData()->addObj(b);
        maps()->updateBatteMapLogic(b, b->objectId);
        return b;
    }
    // The same with loot and a status, its setInfo run as the battle manager runs it.
    template <class T>
    T* enterHolding(const std::string& code, int x, int y, int gold, int elixir, int darkElixir, int status = 0,
                    int level = 2) {
        T* b = new T();
        b->init();
        b->copyObject(BattleBuilding{100 + static_cast<int>(battle->getBattleData()->getObjects().size()), code,
                                     x + y * MapMgr::kGridSize, level, gold, elixir, darkElixir, status});
        b->side = BattleObject::SIDE_DEFENDER;
        b->loadConfigData();
        b->addToBattle();
        b->setInfo(b->typeCode, b->level);
        battle->getBattleData()->addObj(b);
        maps()->updateBatteMapLogic(b, b->objectId);
        return b;
    }
    BattleData* list() const { return battle->getBattleData(); }
    // The battle manager becomes one of class M (a NotingBattleMgr noting more), entered afresh.
    template <class M> M* useBattleMgr() {
        BattleMgr::destroyInstance();
        M* m = BattleMgr::makeInstanceAs<M>();
        m->init();
        battle = m;
        return m;
    }
    // A picture of that name in the test's resources (the sample pack has few battle pictures).
    // The picture's bytes are read from the sample pack on first use only.
    void writePicture(const std::string& name) {
        if (samplePicture.empty()) {
            std::ifstream in(resourceRoot() + "okbutton.png", std::ios::binary);
            samplePicture.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            ASSERT_FALSE(samplePicture.empty()) << "no okbutton.png in the sample pack";
        }
        writeResource(name, samplePicture);
    }

    std::string samplePicture;

    NotingBattleMgr* battle = nullptr;
    CityMap* city = nullptr;
    BattleMap* battleMap = nullptr;
    RangeMap* range = nullptr;
};

} // namespace battle_testing
