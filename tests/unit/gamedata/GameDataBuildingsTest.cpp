// The player state's city: map objects filed by kind, counted, browsed, cleared, and placed.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/ArmyManagerObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/RIPStoneObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/AppFixture.h"

#include "support/CityData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Looks the singleton up on each call, so no test keeps a pointer from before the fixture prepared
// its state.
GameDataMgr* data() { return GameDataMgr::getInstance(); }

// Objects come out in state 2 at level 1 unless a test says otherwise. The state matters to the
// results below: 1 is a barrack or camp under construction, 0 a ruined castle or a sprung trap.
template <class T> T* add(int id, const std::string& code, int state = 2, int level = 1) {
    return testing_support::addObject<T>(id, code, state, level);
}

// Keeps the order of the list, so comparing the result checks the filing order as well as the
// membership. The entries are dereferenced, so a null one is not allowed.
template <class T> std::vector<int> idsOf(const std::vector<T*>& list) {
    std::vector<int> ids;
    for (const T* o : list) ids.push_back(o->id);
    return ids;
}

class GameDataBuildings : public testing_support::AppFixture {};

TEST_F(GameDataBuildings, EachObjectIsFiledByItsCodePrefix) {
    add<TownHallObject>(1, "TOW_1");
    add<ResourcesObject>(2, "RES_1");
    add<BarrackObject>(3, "BAR_1");
    add<BuilderHutObject>(4, "BDH_1");
    add<ArmyCampObject>(5, "AMC_1");
    add<StorageObject>(6, "STO_2");
    add<KQBarrack>(7, "KQB_1");
    add<TrapObject>(8, "TRA_1");
    add<DefenseObject>(9, "DEF_1");
    add<BarrackObject>(10, "BAR_2");
    // A class that is not its prefix's kind stays out of the kind list.
    add<MapObject>(11, "STO_1");

    // The general list keeps the order of adding and takes object 11 too, although no kind list
    // accepts it.
    EXPECT_EQ(idsOf(data()->getBuildingList()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ASSERT_NE(data()->getTownHall(), nullptr);
    EXPECT_EQ(data()->getTownHall()->id, 1);
    EXPECT_EQ(idsOf(data()->getResourceList()), (std::vector<int>{2}));
    // The number after the prefix plays no part in the filing: BAR_1 and BAR_2 share one list, in
    // the order they were added.
    EXPECT_EQ(idsOf(data()->getBarrackList()), (std::vector<int>{3, 10}));
    EXPECT_EQ(idsOf(data()->getBuilderHutList()), (std::vector<int>{4}));
    EXPECT_EQ(idsOf(data()->getArmyCampList()), (std::vector<int>{5}));
    EXPECT_EQ(idsOf(data()->getStorageList()), (std::vector<int>{6}));
    EXPECT_EQ(idsOf(data()->getKingBarrackList()), (std::vector<int>{7}));
    EXPECT_EQ(idsOf(data()->getTrapList()), (std::vector<int>{8}));
    EXPECT_TRUE(log->contains("STO_1 is a MapObject, not filed with its kind"));

    // getBuilding is overloaded: a number looks up the id, a string looks up the type code. Both
    // give null when nothing matches, as 99 and "WAL_1" show.
    EXPECT_EQ(data()->getBuilding(9)->type, "DEF_1");
    EXPECT_EQ(data()->getBuilding("BAR_2")->id, 10);
    EXPECT_EQ(data()->getBuilding(99), nullptr);
    EXPECT_EQ(data()->getBuilding("WAL_1"), nullptr);
    // The index is the zero-based place in the building list. The ids here start at 1, so object 5
    // is at index 4.
    EXPECT_EQ(data()->getBuildingIndex(data()->getBuilding(5)), 4);
    EXPECT_EQ(data()->getKingOject("KQB_1")->id, 7);
    EXPECT_EQ(data()->getKingOject("KQB_2"), nullptr);
}

TEST_F(GameDataBuildings, RemovingTakesTheObjectOutOfEveryList) {
    TownHallObject* hall = add<TownHallObject>(1, "TOW_1");
    BarrackObject* barrack = add<BarrackObject>(2, "BAR_1");
    add<BarrackObject>(3, "BAR_1");
    // A reference of the test's own keeps the barrack alive when the list lets go of it during the
    // removal.
    engine::RefPtr<BarrackObject> held(barrack);
    data()->removeBuilding(barrack);
    // Object 3 has the same code as the removed barrack and must stay: removal goes by the object,
    // not by its type.
    EXPECT_EQ(idsOf(data()->getBuildingList()), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(data()->getBarrackList()), (std::vector<int>{3}));
    // The town hall is kept twice, as an entry of the building list and as the single hall
    // pointer, and removal has to clear both.
    data()->removeBuilding(hall);
    EXPECT_EQ(data()->getTownHall(), nullptr);
    EXPECT_EQ(idsOf(data()->getBuildingList()), (std::vector<int>{3}));
    data()->removeBuilding(nullptr); // nothing happens
    EXPECT_EQ(data()->getBuildingList().size(), 1u);
}

TEST_F(GameDataBuildings, AddingAtHomeRefreshesTheShopBadge) {
    CityMgr::getInstance(); // the code under test reaches the panels through it
    // The parts are told apart by position alone. The right-hand panel is the second argument, and
    // the others can be null because this test does not reach them.
    CityScreens::getInstance()->setCityGuiParts(nullptr, CityGUIRight::create(), nullptr, nullptr, nullptr);
    CityGUIRight* right = CityScreens::getInstance()->getCityGUIRight();
    ASSERT_NE(right, nullptr);
    // gameState is static and says whose city is shown: 2 is a visit, 0 the player's own. It has
    // to be set before the add, which reads it.
    GameDataMgr::gameState = 2;
    add<DefenseObject>(1, "DEF_1");
    EXPECT_EQ(right->shopNotifyUpdates, 0) << "not in a visited city";
    GameDataMgr::gameState = 0;
    add<DefenseObject>(2, "DEF_1");
    EXPECT_EQ(right->shopNotifyUpdates, 1);
    // Removing refreshes the badge just as adding does, so the counter goes from 1 to 2.
    data()->removeBuilding(data()->getBuilding(2));
    EXPECT_EQ(right->shopNotifyUpdates, 2);
}

// The pairs are DEF_6 with DEF_7, DEF_9 with DEF_10, and TRA_6 with TRA_7, and either code of a
// pair counts both. The level is a lower bound: objects 1, 2 and 3 have levels 1, 3 and 2, so
// DEF_6 gives 3 from level 1, 2 from level 2 and 0 from level 4.
TEST_F(GameDataBuildings, CountByTypeJoinsThePairedKindsAndSkipsARuinedCastle) {
    add<DefenseObject>(1, "DEF_6", 2, 1);
    // State 1 does not keep a defence out of the count, and neither does state 3 on the next
    // object.
    add<DefenseObject>(2, "DEF_7", 1, 3);
    add<DefenseObject>(3, "DEF_6", 3, 2);
    add<DefenseObject>(4, "DEF_9", 2, 1);
    add<DefenseObject>(5, "DEF_10", 2, 1);
    add<TrapObject>(6, "TRA_6", 0, 1); // a sprung trap still counts
    add<TrapObject>(7, "TRA_7", 2, 1);
    // The castle is the one kind here whose state 0 hides it, so even a minimum level of 0 finds
    // none until it is rebuilt.
    add<ClanCastleObject>(8, "CLC_1", 0, 1);
    add<DefenseObject>(9, "DEF_1", 2, 1);
    const struct {
        const char* code;
        int minLevel;
        int count;
    } cases[] = {
        {"DEF_7", 1, 3}, {"DEF_6", 1, 3}, {"DEF_6", 2, 2}, {"DEF_7", 4, 0}, {"DEF_9", 0, 2}, {"DEF_10", 1, 2},
        {"TRA_7", 1, 2}, {"TRA_6", 1, 2}, {"CLC_1", 0, 0}, {"DEF_1", 1, 1}, {"DEF_2", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " from level " + std::to_string(c.minLevel));
        EXPECT_EQ(data()->countByType(c.code, c.minLevel), c.count);
    }
    data()->getBuilding(8)->state = 2; // the castle is rebuilt
    EXPECT_EQ(data()->countByType("CLC_1", 1), 1);
}

TEST_F(GameDataBuildings, BarrackIndexAndHighestLevelGoByCode) {
    add<BarrackObject>(1, "BAR_1", 2, 3);
    add<BarrackObject>(2, "BAR_2", 2, 1);
    add<BarrackObject>(3, "BAR_1", 2, 5);
    add<DefenseObject>(4, "DEF_1");
    // The index counts among barracks of the same code, not in the whole barrack list. Objects 1
    // and 3 are BAR_1 and get 0 and 1, while object 2 is the first BAR_2 and gets 0 again. An
    // object that is no barrack gives -1.
    EXPECT_EQ(data()->getBarrackIndex(data()->getBuilding(1)), 0);
    EXPECT_EQ(data()->getBarrackIndex(data()->getBuilding(2)), 0);
    EXPECT_EQ(data()->getBarrackIndex(data()->getBuilding(3)), 1);
    EXPECT_EQ(data()->getBarrackIndex(data()->getBuilding(4)), -1);
    // The highest level is taken over the barracks of that code: 3 and 5 give 5. A code with no
    // barrack gives 0 rather than an error.
    EXPECT_EQ(data()->getMaxLevelBarrack("BAR_1"), 5);
    EXPECT_EQ(data()->getMaxLevelBarrack("BAR_2"), 1);
    EXPECT_EQ(data()->getMaxLevelBarrack("BAR_3"), 0);
}

TEST_F(GameDataBuildings, CampAndHutListsAreCopiesOfTheirKind) {
    add<ArmyCampObject>(1, "AMC_1", 2);
    add<ArmyCampObject>(2, "AMC_1", 1); // under construction: no housing yet
    // State 3 keeps a camp in the list, so it is state 1 that leaves object 2 out.
    add<ArmyCampObject>(3, "AMC_1", 3);
    add<BuilderHutObject>(4, "BDH_1");
    std::vector<ArmyCampObject*> camps = data()->getArmyCampList();
    EXPECT_EQ(idsOf(camps), (std::vector<int>{1, 3}));
    camps.clear();
    EXPECT_EQ(data()->getArmyCampList().size(), 2u) << "the caller's copy is its own";
    EXPECT_EQ(idsOf(data()->getBuilderHutList()), (std::vector<int>{4}));
}

// The browse order of the training dialog: 1 barrack, 2 defence, 3 spell factory, 4 barrack
// under construction, 5 barrack.
class BarrackBrowsing : public GameDataBuildings {
protected:
    // The base fixture has to be up before objects are added. The order of adding is the browse
    // order, and the ids follow it so that the expected results can be read as positions.
    void SetUp() override {
        GameDataBuildings::SetUp();
        add<BarrackObject>(1, "BAR_1");
        add<DefenseObject>(2, "DEF_1");
        add<SpellFactoryObject>(3, "SPF_1");
        add<BarrackObject>(4, "BAR_1", 1);
        add<BarrackObject>(5, "BAR_2");
    }
    // The id reached, 0 for the army overview.
    static int idOf(MapObject* o) {
        // The overview is tested first because it is a MapObject as well and would otherwise
        // answer with its own id. The cast of a null pointer gives null, so null falls through to
        // -1 and stays distinct from the overview's 0.
        if (dynamic_cast<ArmyManagerObject*>(o)) return 0;
        return o ? o->id : -1;
    }
};

TEST_F(BarrackBrowsing, BothWaysAtEachMapScale) {
    // One overview serves as the starting point of several cases, so the test holds it by
    // reference for the whole loop.
    engine::RefPtr<ArmyManagerObject> overview(ArmyManagerObject::create());
    const struct {
        const char* name;
        double scale;
        int from; // 0: the overview
        bool forward;
        int reached;
    } cases[] = {
        {"forward skips what has no training dialog", 1.0, 1, true, 3},
        {"forward skips a barrack under construction", 1.0, 3, true, 5},
        {"forward past the end is the overview", 1.0, 5, true, 0},
        {"from the overview forward starts at the first", 1.0, 0, true, 1},
        {"back from the first is the overview", 1.0, 1, false, 0},
        {"back", 1.0, 5, false, 3},
        {"from the overview back starts at the last", 1.0, 0, false, 5},
        {"plain map: forward wraps round", 0.6, 5, true, 1},
        {"plain map: back wraps round", 0.6, 1, false, 5},
        {"plain map: forward", 0.5, 1, true, 3},
        {"plain map: back", 0.5, 3, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale decides what lies past the ends. At 1.0 the overview is an extra stop between
        // last and first, so forward from 5 gives 0. At 0.6 and 0.5 there is no such stop, and
        // forward from 5 goes straight to 1.
        MapMgr::scale = c.scale;
        MapObject* from = c.from == 0 ? static_cast<MapObject*>(overview.get()) : data()->getBuilding(c.from);
        MapObject* reached = c.forward ? data()->getNextBarrack(from) : data()->getPreviousBarrack(from);
        EXPECT_EQ(idOf(reached), c.reached);
    }
}

TEST_F(BarrackBrowsing, WithNothingElseToShow) {
    // State 3 takes the barrack and the spell factory out of the browsing. Object 4 is still under
    // construction and object 2 has no dialog, so 5 is the one stop left.
    data()->getBuilding(1)->state = 3;
    data()->getBuilding(3)->state = 3;
    MapObject* only = data()->getBuilding(5);
    MapMgr::scale = 0.6;
    // With a single stop the wrap comes back to the starting object, not to null. At scale 1.0 the
    // overview is reached instead, in both directions.
    EXPECT_EQ(data()->getNextBarrack(only), only);
    EXPECT_EQ(data()->getPreviousBarrack(only), only);
    MapMgr::scale = 1.0;
    EXPECT_EQ(idOf(data()->getNextBarrack(only)), 0);
    EXPECT_EQ(idOf(data()->getPreviousBarrack(only)), 0);
}

TEST_F(GameDataBuildings, ResetLeavesEveryListEmpty) {
    CityMgr::getInstance()->resetFrameCounter();
    MapMgr::getInstance()->initMap();
    // Marks one tile as a wall so that the reset has something to undo. The tile must read as
    // buildable afterwards.
    MapMgr::getInstance()->getCityMap()->setIsoType(5, 5, BaseMap::IS_WALL);
    GoatEventMgr* goats = GoatEventMgr::getInstance();
    add<TownHallObject>(1, "TOW_1");
    add<ResourcesObject>(2, "RES_1");
    add<BarrackObject>(3, "BAR_1");
    add<BuilderHutObject>(4, "BDH_1");
    add<ArmyCampObject>(5, "AMC_1");
    add<StorageObject>(6, "STO_1");
    add<KQBarrack>(7, "KQB_1");
    add<TrapObject>(8, "TRA_1");
    data()->addToRIPList(new RIPStoneObject());
    data()->setTroopList({TroopStruct("ARM_1", 5, 1)});
    // The test's own reference lets the barrack be inspected after the reset. The map takes
    // another one when the barrack is added to it, so a count of 1 at the end shows that list and
    // map have both let go.
    engine::RefPtr<MapObject> shown(data()->getBuilding(3));
    MapMgr::getInstance()->getCityMap()->addChild(shown.get());

    data()->resetDataCity();

    EXPECT_TRUE(data()->getBuildingList().empty());
    EXPECT_EQ(data()->getTownHall(), nullptr);
    EXPECT_TRUE(data()->getResourceList().empty());
    EXPECT_TRUE(data()->getBarrackList().empty());
    EXPECT_TRUE(data()->getBuilderHutList().empty());
    EXPECT_TRUE(data()->getArmyCampList().empty());
    EXPECT_TRUE(data()->getStorageList().empty());
    EXPECT_TRUE(data()->getKingBarrackList().empty());
    EXPECT_TRUE(data()->getTrapList().empty());
    EXPECT_TRUE(data()->getGraveStones().empty());
    EXPECT_TRUE(data()->troopList.empty());
    // Besides emptying the troop list, the reset has to forget that the troops were known, or an
    // empty list would pass for a real answer.
    EXPECT_FALSE(data()->troopsKnown);
    EXPECT_EQ(shown->getParent(), nullptr) << "the objects leave the map";
    EXPECT_EQ(shown->retainCount(), 1u) << "the list's reference is gone";
    EXPECT_EQ(MapMgr::getInstance()->getCityMap()->getIsoType(5, 5), BaseMap::CAN_BUILD);
    EXPECT_EQ(goats->goatRemovals, 1);
}

TEST_F(GameDataBuildings, ThemesOwned) {
    // Theme 0 is not listed and still counts as owned, while 1 and -1 show that other unlisted
    // numbers do not.
    data()->myInfo.ownedThemes = {2, 5};
    const struct {
        int theme;
        bool owned;
    } cases[] = {{0, true}, {2, true}, {5, true}, {1, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.theme);
        EXPECT_EQ(data()->checkMyTheme(c.theme), c.owned);
    }
}

TEST_F(GameDataBuildings, GraveStonesAreCleanedAndRemoved) {
    auto* first = new RIPStoneObject();
    auto* second = new RIPStoneObject();
    data()->addToRIPList(first);
    data()->addToRIPList(second);
    data()->cleanGraveStone();
    // Cleaning marks the stones but leaves them in the list. The marks are read now because the
    // first stone is not touched again once it has been removed.
    EXPECT_TRUE(first->cleaning);
    EXPECT_TRUE(second->cleaning);
    data()->removeRipStone(first);
    ASSERT_EQ(data()->getGraveStones().size(), 1u);
    EXPECT_EQ(data()->getGraveStones()[0], second);
    data()->removeAllRIPStone();
    EXPECT_TRUE(data()->getGraveStones().empty());
}

// Counts what the city's logic run asks of it.
struct TickedObject : MapObject {
    // The two counters tell a full logic run from a mere refresh on screen, the two things the
    // city's loop can ask of an object.
    void loop() override { ++loops; }
    void updateOnScreen() override { ++screenUpdates; }
    int loops = 0;
    int screenUpdates = 0;
};

// An object's place in the list picks its tick, and places ten apart share one: at tick 1 these
// are indexes 1 and 11, objects 2 and 12. In the own city an object runs its loop on its tick and
// refreshes on the others, and one without a picture gets neither. On a visit defences refresh on
// their own tick too, and the missing picture does not matter.
TEST_F(GameDataBuildings, EachObjectRunsItsLoopOnItsOwnTick) {
    std::vector<TickedObject*> objects;
    for (int i = 0; i < 12; ++i) {
        TickedObject* o = add<TickedObject>(i + 1, i == 11 ? "DEC_1" : "DEF_1");
        if (i != 3) o->getDisplayNode(); // object 4 has no picture yet
        objects.push_back(o);
    }
    struct Case {
        const char* name;
        int state;
        int tick;
        std::vector<int> loops;   // ids whose loop ran
        std::vector<int> updates; // ids that refreshed on screen
    };
    const std::vector<Case> cases = {
        {"own city, tick 1: objects 2 and 12", 0, 1, {2, 12}, {1, 3, 5, 6, 7, 8, 9, 10, 11}},
        {"own city, tick 3: the object without a picture waits", 0, 3, {}, {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"a visit: only the decoration runs on its tick", 2, 1, {12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"a visit off the decoration's tick", 2, 0, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same twelve objects serve all the cases, so their counters go back to zero before
        // each run.
        for (TickedObject* o : objects) o->loops = o->screenUpdates = 0;
        GameDataMgr::gameState = c.state;
        // The tick comes from this global counter, so it has to be set before the loop is called.
        loopCount = c.tick;
        data()->loop();
        std::vector<int> loops, updates;
        for (TickedObject* o : objects) {
            if (o->loops) loops.push_back(o->id);
            if (o->screenUpdates) updates.push_back(o->id);
        }
        EXPECT_EQ(loops, c.loops);
        EXPECT_EQ(updates, c.updates);
    }
    // Behind closed clouds the own city stands still.
    CityMgr::getInstance()->init();
    ASSERT_NE(CityScreens::getInstance()->getLoadingGui(), nullptr);
    CityScreens::getInstance()->getLoadingGui()->closeCloudWithCallBack(nullptr, nullptr);
    for (TickedObject* o : objects) o->loops = o->screenUpdates = 0;
    GameDataMgr::gameState = 0;
    // This is the tick on which objects 2 and 12 ran in the first case, so the zeros below come
    // from the closed clouds and not from the timing.
    loopCount = 1;
    data()->loop();
    for (TickedObject* o : objects) EXPECT_EQ(o->loops + o->screenUpdates, 0) << o->id;
}

} // namespace
