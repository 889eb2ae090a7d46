// A battle's memory: battles played one after another in one process, each left for home, leave
// nothing of theirs behind - no objects in the list or its to-delete list, no pooled projectile,
// no frame effect in the registry, no picture on the maps, no texture more than the first battle
// cached - so a host session's attacks do not add up.
#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/BattleObjects/Bullet.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "support/AppFixture.h"
#include "support/HeadlessBattle.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::HeadlessBattle;
using testing_support::makeSyntheticBattle;

class BattleMemoryTest : public testing_support::AppFixture {
protected:
    void TearDown() override {
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }
};

// What a battle could leave behind.
struct Footprint {
    size_t objects = 0;
    size_t toDelete = 0;
    size_t pool = 0;
    size_t effects = 0;
    size_t battleMapChildren = 0;
    size_t cityMapChildren = 0;
    unsigned mapActions = 0;
    size_t textures = 0;

    std::string describe() const {
        return "objects " + std::to_string(objects) + " to delete " + std::to_string(toDelete) + " pool " +
               std::to_string(pool) + " effects " + std::to_string(effects) + " battle map " +
               std::to_string(battleMapChildren) + " city map " + std::to_string(cityMapChildren) + " map actions " +
               std::to_string(mapActions) + " textures " + std::to_string(textures);
    }
};

Footprint footprint() {
    Footprint f;
    BattleData* data = BattleMgr::getInstance()->getBattleData();
    f.objects = data->getObjects().size();
    f.toDelete = data->getObjectsToDelete().size();
    f.pool = Bullet::getAllButllet().size();
    f.effects = GameDataMgr::getInstance()->getGameEffect()->size();
    MapMgr* maps = MapMgr::getInstance();
    f.battleMapChildren = maps->getBattleMap()->getChildrenCount();
    f.cityMapChildren = maps->getCityMap()->getChildrenCount();
    f.mapActions = maps->getCityMap()->numberOfRunningActions() + maps->getBattleMap()->numberOfRunningActions();
    f.textures = engine::TextureCache::getInstance()->count();
    return f;
}

// Defences that shoot, traps, collectors and walls, and an army of several kinds with a spell, so
// that projectiles fly, frame effects play and objects leave the list.
struct Attack {
    BattleDescription description;
    std::vector<TroopStruct> drops;
    std::vector<int> cells;
};

Attack attack() {
    Attack a;
    a.description = makeSyntheticBattle(
        30, {"DEF_1", "DEF_2", "DEF_3", "DEF_4", "DEF_5", "DEF_6", "RES_1", "STO_1", "TRA_1", "TRA_4", "TRA_6"}, 30);
    a.description.army = {{"ARM_1", 10, 1}, {"ARM_2", 10, 1}, {"ARM_4", 4, 1},
                          {"ARM_5", 4, 1},  {"ARM_6", 4, 1},  {"SPE_1", 2, 1}};
    int tick = 950;
    int row = 6;
    for (const TroopStruct& kind : a.description.army)
        for (int i = 0; i < kind.count; ++i) {
            a.drops.emplace_back(kind.type, tick, kind.level);
            a.cells.push_back(6 + row++ * BattleMap::kSide);
            tick += 5;
        }
    return a;
}

// The frames a host shows between leaving a battle and the next search: the map's shake ends.
void showFrames() {
    for (int i = 0; i < 120; ++i) engine::Director::getInstance()->mainLoop(1.f / 30.f);
}

TEST_F(BattleMemoryTest, BattlesLeftForHomeLeaveNothingBehind) {
    HeadlessBattle::stageWorld(GameState::kAttack);
    // On a running scene, as in the host, so that the map's actions play out.
    auto* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    scene->addChild(MapMgr::getInstance()->getCityMap());
    showFrames();
    const Footprint before = footprint();

    const Attack played = attack();
    BattleMgr* battle = BattleMgr::getInstance();
    Footprint afterFirst;
    for (int round = 0; round < 4; ++round) {
        GameDataMgr::gameState = GameState::kAttack;
        battle->onGetBattleInfo(played.description);
        battle->setAutoBattle(played.drops, played.cells, 4000);
        size_t mostEffects = 0;
        for (int loops = 0; !battle->isEnded() && loops < 7000; ++loops) {
            battle->loop();
            mostEffects = std::max(mostEffects, GameDataMgr::getInstance()->getGameEffect()->size());
        }
        ASSERT_TRUE(battle->isEnded()) << "round " << round;
        // The battle played effects: their freeing is what is looked at.
        ASSERT_GT(mostEffects, 0u) << "round " << round;
        battle->returnHome();
        showFrames();

        const Footprint now = footprint();
        SCOPED_TRACE("round " + std::to_string(round) + ": " + now.describe() + " | before " + before.describe());
        EXPECT_EQ(now.objects, before.objects);
        EXPECT_EQ(now.toDelete, before.toDelete);
        EXPECT_EQ(now.pool, before.pool);
        EXPECT_EQ(now.effects, before.effects);
        EXPECT_EQ(now.battleMapChildren, before.battleMapChildren);
        EXPECT_EQ(now.cityMapChildren, before.cityMapChildren);
        EXPECT_EQ(now.mapActions, before.mapActions);
        // A texture the first battle loaded may stay cached; later battles add none.
        if (round == 0) afterFirst = now;
        EXPECT_EQ(now.textures, afterFirst.textures);
    }
}

TEST_F(BattleMemoryTest, OnlyTheEffectsThatStandOnNothingAreFreed) {
    GameEffect effects;
    engine::Node* parent = engine::Node::create();
    parent->retain();
    auto* standing = new FramesEffect();
    standing->create("effect/standing", 2, -1);
    parent->addChild(standing);
    auto* finished = new FramesEffect();
    finished->create("effect/finished", 2, 1);
    parent->addChild(finished);
    // What a one-shot effect does at its end: off its parent, still registered.
    finished->destroy();
    auto* detached = new FramesEffect();
    detached->create("effect/detached", 2, 1);
    for (FramesEffect* e : {standing, finished, detached}) effects.addEffect(e);
    ASSERT_EQ(effects.size(), 3u);

    BattleMgr::freeDetachedEffects(effects);

    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.getEffects().front(), standing);
    EXPECT_EQ(standing->getParent(), parent);
    effects.clearAll();
    parent->release();
}

} // namespace
