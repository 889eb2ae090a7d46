#pragma once
// The battle's object list on fresh maps at the sample geometry, for tests that put objects in it
// themselves; the battle manager goes before the app's own teardown.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace battle_testing {

class BattleListStage : public testing_support::AppFixture {
protected:
    void SetUp() override {
        testing_support::AppFixture::SetUp();
        BattleMgr::destroyInstance();
        MapMgr::getInstance()->getMapConfig();
        MapMgr::getInstance()->initMap();
        map = MapMgr::getInstance()->getBattleMap();
        ASSERT_NE(map, nullptr);
        BattleMgr::getInstance()->init();
        list = BattleMgr::getInstance()->getBattleData();
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override {
        BattleMgr::destroyInstance();
        testing_support::AppFixture::TearDown();
    }
    // Whether the object is still in the battle's list (a removed one may be freed: compared only).
    bool listed(const BattleObject* o) const {
        const auto& objects = list->getObjects();
        return std::find(objects.begin(), objects.end(), o) != objects.end();
    }

    BattleMap* map = nullptr;
    BattleData* list = nullptr;
};

} // namespace battle_testing
