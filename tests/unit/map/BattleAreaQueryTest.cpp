// The map manager's battle area queries: which of the battle's objects each query gives for a
// source, in object-list order, and the range test with the vertical weight of 1.77.
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/BattleObjects/BuildingObject.h"
#include "Game/Map/MapMgr.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stages small battles and checks which objects the map manager's four area queries return, and in
// what order. `stage` fills the battle's object list, `named` picks the source out of it, and
// `names` turns a result back into names that can be compared with a table. The big table puts its
// objects on one point so that side, layer, state and kind decide alone. The later tests vary one
// thing at a time: the source's id, the distance, a radius of zero, and a missing source or
// battle.
constexpr int A = BattleObject::SIDE_ATTACKER;
constexpr int D = BattleObject::SIDE_DEFENDER;
constexpr int GROUND = BattleObject::LAYER_GROUND;
constexpr int AIR = BattleObject::LAYER_AIR;
constexpr int BOTH = BattleObject::LAYER_BOTH;
constexpr int DEAD = BattleObject::STATE_DEAD;

// One object of a test battle; `status` makes it a building with that received state.
struct Spec {
    const char* name;
    int side;
    int kind;
    int layer = GROUND;
    int state = 0;
    const char* code = "";
    // Zero is a real received state, as "castleUp" uses it, so "not a BuildingObject" has to be a
    // negative number.
    int status = -1;
    double x = 0;
    double y = 0;
};

class BattleAreaQueryTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Destroyed first so that getInstance builds a new manager, whatever ran before; init has
        // to follow before `stage` uses the battle data.
        BattleMgr::destroyInstance();
        BattleMgr::getInstance()->init();
    }
    void TearDown() override {
        BattleMgr::destroyInstance();
        AppFixture::TearDown();
    }

    // Puts the objects into the battle's list in this order; the name rides in displayCode.
    void stage(const std::vector<Spec>& specs) {
        BattleData* data = BattleMgr::getInstance()->getBattleData();
        // Lets a test stage again for every row. Without it the range test would pile up a "src"
        // and a "target" per row, and `named` would keep finding the first ones.
        data->clearAllObj();
        for (const Spec& s : specs) {
            BattleObject* o = nullptr;
            // The received state chooses the class, not the kind: "hall" is a plain BattleObject
            // although its kind is a town hall, because it has no status.
            if (s.status >= 0) {
                auto* b = new BuildingObject();
                b->status = s.status;
                o = b;
            } else {
                o = new BattleObject();
            }
            o->displayCode = s.name;
            o->side = s.side;
            o->kind = s.kind;
            o->layer = s.layer;
            o->state = s.state;
            o->typeCode = s.code;
            o->moving.x = s.x;
            o->moving.y = s.y;
            data->addObj(o);
        }
    }
    BattleObject* named(const std::string& name) const {
        // Gives the first match and null when there is none, so names within one staging have to
        // be unique.
        for (BattleObject* o : BattleMgr::getInstance()->getBattleData()->getObjects())
            if (o->displayCode == name) return o;
        return nullptr;
    }
    static std::vector<std::string> names(const std::vector<BattleObject*>& found) {
        std::vector<std::string> out;
        // Keeps the order and any duplicates, so comparing the vectors checks the list order and
        // that nothing is returned twice.
        for (const BattleObject* o : found) out.push_back(o->displayCode);
        return out;
    }
};

// Every object at the query point, so that only the filters decide.
const std::vector<Spec> kMixed = {
    {"src", A, BattleObject::KIND_UNIT},
    {"hall", D, BattleObject::KIND_TOWN_HALL},
    {"ally", A, BattleObject::KIND_UNIT},
    {"cannon", D, BattleObject::KIND_DEFENCE},
    {"allyAir", A, BattleObject::KIND_UNIT, AIR},
    {"wall", D, BattleObject::KIND_WALL},
    {"deadHut", D, BattleObject::KIND_BUILDING, GROUND, DEAD},
    {"bullet", D, BattleObject::KIND_BULLET},
    {"rock", D, BattleObject::KIND_OBSTACLE},
    {"trap", D, BattleObject::KIND_TRAP},
    {"spell", D, BattleObject::KIND_SPELL},
    {"deco", D, BattleObject::KIND_DECORATION},
    {"balloon", D, BattleObject::KIND_UNIT, AIR},
    {"miner", D, BattleObject::KIND_UNIT, GROUND, 1, "ARM_17"},
    {"allyMiner", A, BattleObject::KIND_UNIT, GROUND, 1, "ARM_17"},
    {"walkingMiner", D, BattleObject::KIND_UNIT, GROUND, 0, "ARM_17"},
    {"castle", D, BattleObject::KIND_BUILDING, GROUND, 0, "CLC_1", 2},
    {"castleUp", D, BattleObject::KIND_BUILDING, GROUND, 0, "CLC_1", 0},
    {"allyAir2", A, BattleObject::KIND_UNIT, AIR},
    {"deadAllyAir", A, BattleObject::KIND_UNIT, AIR, DEAD},
    {"bunker", D, BattleObject::KIND_BUILDING, GROUND, 0, "BUN_1", 2}, // status 2 only counts for "CLC_1"
};

// Selects the MapMgr call a table row goes through; the switch in the test below has one case for
// each value.
enum Query { ByType, InArea, List, Flying };

TEST_F(BattleAreaQueryTest, EachQueryKeepsExactlyItsObjectsInListOrder) {
    struct Case {
        const char* name;
        Query query;
        const char* source;
        // Layers the source can shoot at. Of the queries here it changes the result by type alone:
        // the rows for the area and the list give the same objects with a narrower value.
        int sourceTargets;
        // A kind for ByType, where zero or less means any, and a layer for InArea. List and Flying
        // do not receive it.
        int kindOrLayer;
        // Not passed to Flying, which looks at the source's own side in every row.
        bool sameSide;
        std::vector<std::string> expected;
    };
    // Worked through for the first row: 15 of the objects belong to the defence. The dead hut, the
    // bullet, the rock, the trap, the spell and the decoration drop out, as do the burrowed miner
    // (code "ARM_17" in state 1) and the castle (code "CLC_1" with status 2). The seven names
    // expected are what remains. Friends queries include the source itself, except for the flying
    // one, and the query by type is the one that still returns a friend's burrowed miner.
    const std::vector<Case> cases = {
        {"by type, any kind, enemies",
         ByType,
         "src",
         BOTH,
         0,
         false,
         {"hall", "cannon", "wall", "balloon", "walkingMiner", "castleUp", "bunker"}},
        {"by type, a negative kind is any",
         ByType,
         "src",
         BOTH,
         -1,
         false,
         {"hall", "cannon", "wall", "balloon", "walkingMiner", "castleUp", "bunker"}},
        {"by type, defences", ByType, "src", BOTH, BattleObject::KIND_DEFENCE, false, {"cannon"}},
        {"by type, walls", ByType, "src", BOTH, BattleObject::KIND_WALL, false, {"wall"}},
        {"by type, units", ByType, "src", BOTH, BattleObject::KIND_UNIT, false, {"balloon", "walkingMiner"}},
        {"by type, buildings", ByType, "src", BOTH, BattleObject::KIND_BUILDING, false, {"castleUp", "bunker"}},
        {"by type, projectiles never", ByType, "src", BOTH, BattleObject::KIND_BULLET, false, {}},
        {"by type, obstacles never", ByType, "src", BOTH, BattleObject::KIND_OBSTACLE, false, {}},
        {"by type, traps never", ByType, "src", BOTH, BattleObject::KIND_TRAP, false, {}},
        {"by type, spells never", ByType, "src", BOTH, BattleObject::KIND_SPELL, false, {}},
        {"by type, decorations never", ByType, "src", BOTH, BattleObject::KIND_DECORATION, false, {}},
        {"by type, a ground shooter",
         ByType,
         "src",
         GROUND,
         0,
         false,
         {"hall", "cannon", "wall", "walkingMiner", "castleUp", "bunker"}},
        {"by type, an air shooter", ByType, "src", AIR, 0, false, {"balloon"}},
        {"by type, friends keep their burrowed miner",
         ByType,
         "src",
         BOTH,
         0,
         true,
         {"src", "ally", "allyAir", "allyMiner", "allyAir2"}},
        {"by type, seen from the defence", ByType, "cannon", BOTH, 0, false, {"src", "ally", "allyAir", "allyAir2"}},
        {"in area, ground enemies",
         InArea,
         "src",
         BOTH,
         GROUND,
         false,
         {"hall", "cannon", "wall", "walkingMiner", "castleUp", "bunker"}},
        {"in area, air enemies", InArea, "src", BOTH, AIR, false, {"balloon"}},
        {"in area, the target layer plays no part",
         InArea,
         "src",
         AIR,
         GROUND,
         false,
         {"hall", "cannon", "wall", "walkingMiner", "castleUp", "bunker"}},
        {"in area, ground friends without the burrowed miner", InArea, "src", BOTH, GROUND, true, {"src", "ally"}},
        {"in area, air friends", InArea, "src", BOTH, AIR, true, {"allyAir", "allyAir2"}},
        {"in area, the defenders' ground without their burrowed miner",
         InArea,
         "cannon",
         BOTH,
         GROUND,
         true,
         {"hall", "cannon", "wall", "walkingMiner", "castleUp", "bunker"}},
        {"list, enemies",
         List,
         "src",
         BOTH,
         0,
         false,
         {"hall", "cannon", "wall", "balloon", "walkingMiner", "castleUp", "bunker"}},
        {"list, the target layer plays no part",
         List,
         "src",
         GROUND,
         0,
         false,
         {"hall", "cannon", "wall", "balloon", "walkingMiner", "castleUp", "bunker"}},
        {"list, friends", List, "src", BOTH, 0, true, {"src", "ally", "allyAir", "allyAir2"}},
        {"list, the defender's own",
         List,
         "cannon",
         BOTH,
         0,
         true,
         {"hall", "cannon", "wall", "balloon", "walkingMiner", "castleUp", "bunker"}},
        {"flying, own side", Flying, "src", BOTH, 0, true, {"allyAir", "allyAir2"}},
        {"flying, the source left out", Flying, "allyAir", BOTH, 0, true, {"allyAir2"}},
        {"flying, the defender's", Flying, "cannon", BOTH, 0, true, {"balloon"}},
    };
    // Staged once for the whole table, so a row must leave the objects as it found them.
    stage(kMixed);
    MapMgr* maps = MapMgr::getInstance();
    // The staged objects keep their default place (0, 0), and the radius passed below is 0, so
    // distance cannot remove anything.
    const engine::Vec2 at(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleObject* source = named(c.source);
        // A source name that is not in the staged list ends the test here instead of dereferencing
        // null.
        ASSERT_NE(source, nullptr);
        // Has to be set before the query, which reads it from the source.
        source->targetLayers = c.sourceTargets;
        std::vector<BattleObject*> found;
        switch (c.query) {
        case ByType: found = maps->getObjectInAreaByType(source, at, 0, c.kindOrLayer, c.sameSide); break;
        case InArea: found = maps->getObjectInArea(source, at, 0, c.kindOrLayer, c.sameSide); break;
        case List: found = maps->getListObject(source, at, 0, c.sameSide); break;
        case Flying: found = maps->getFlyingObjectInArea(source, at, 0); break;
        }
        EXPECT_EQ(names(found), c.expected);
        // Put back because the same object may be the source, or a candidate, in the rows that
        // follow.
        source->targetLayers = BOTH;
    }
}

TEST_F(BattleAreaQueryTest, TheFlyingQueryKnowsTheSourceByItsId) {
    // A copy of a flyer (same id, another object) is still the source.
    stage({{"src", A, BattleObject::KIND_UNIT, AIR}, {"wing", A, BattleObject::KIND_UNIT, AIR}});
    // Never added to the list, so a comparison by address would match nothing and return both
    // flyers. Sharing the id of "wing" must be enough to leave "wing" out.
    BattleObject stranger;
    // The query gives flyers of the source's side, so without this the result might not hold "src"
    // for a reason that has nothing to do with the id.
    stranger.side = A;
    stranger.objectId = named("wing")->objectId;
    EXPECT_EQ(names(MapMgr::getInstance()->getFlyingObjectInArea(&stranger, engine::Vec2(0, 0), 0)),
              (std::vector<std::string>{"src"}));
}

TEST_F(BattleAreaQueryTest, TheRangeWeighsTheVerticalDifference) {
    // About (100, 50) with r 10: dy counts 1.77 times squared, so the edge straight up or down is at
    // |dy| = 7.516, left or right at |dx| = 10.
    struct Case {
        const char* name;
        double dx, dy;
        bool inside;
    };
    // The test is dx² + 1.77·dy² against r² = 100, with the edge counted as inside. (6, 6) gives
    // 36 + 63.72 = 99.72 and is in; (6, 6.02) gives 36 + 64.15 = 100.15 and is out. (0, 9) would
    // be 81 unweighted but is 143.37 with the weight. (-7.52, 0) is 56.55 and is in, whereas the
    // same distance straight down is out.
    const std::vector<Case> cases = {
        {"on the point", 0, 0, true},
        {"up, just inside", 0, 7.51, true},
        {"up, just outside", 0, 7.52, false},
        {"down, just inside", 0, -7.51, true},
        {"down, just outside", 0, -7.52, false},
        {"right, on the edge", 10, 0, true},
        {"right, just outside", 10.01, 0, false},
        {"left, the weight is not on dx", -7.52, 0, true},
        {"unweighted it would be inside", 0, 9, false},
        {"diagonal, just inside", 6, 6, true},
        {"diagonal, just outside", 6, 6.02, false},
        {"diagonal, the other way", -6, -6.02, false},
    };
    // The source stays at (0, 0), about 112 away from this point, so a range measured from the
    // source instead of the given point would fail the rows that expect the target.
    const engine::Vec2 point(100, 50);
    for (const Case& c : cases) {
        // A new pair of objects per row, so `source` has to be looked up again after each staging;
        // a pointer from the row before is not in the list any more.
        SCOPED_TRACE(c.name);
        stage({{"src", A, BattleObject::KIND_UNIT},
               {"target", D, BattleObject::KIND_BUILDING, GROUND, 0, "", -1, 100 + c.dx, 50 + c.dy}});
        BattleObject* source = named("src");
        const std::vector<std::string> expected = c.inside ? std::vector<std::string>{"target"}
                                                           : std::vector<std::string>{};
        MapMgr* maps = MapMgr::getInstance();
        // The three queries must agree on the range for the same target. The flying one is not
        // asked, because the target is a ground object of the other side.
        EXPECT_EQ(names(maps->getObjectInAreaByType(source, point, 10, 0, false)), expected);
        EXPECT_EQ(names(maps->getObjectInArea(source, point, 10, GROUND, false)), expected);
        EXPECT_EQ(names(maps->getListObject(source, point, 10, false)), expected);
    }
}

TEST_F(BattleAreaQueryTest, ARadiusOfZeroTakesEverythingInListOrder) {
    // Far apart and in no order of place: r 0 takes all of them, as the list holds them.
    stage({
        {"src", A, BattleObject::KIND_UNIT, AIR, 0, "", -1, 0, 0},
        {"far", D, BattleObject::KIND_BUILDING, GROUND, 0, "", -1, 5000, -3000},
        {"near", D, BattleObject::KIND_BUILDING, GROUND, 0, "", -1, 1, 1},
        {"farAir", A, BattleObject::KIND_UNIT, AIR, 0, "", -1, -4000, 9000},
        {"mid", D, BattleObject::KIND_DEFENCE, GROUND, 0, "", -1, 300, 200},
    });
    MapMgr* maps = MapMgr::getInstance();
    BattleObject* source = named("src");
    const engine::Vec2 at(0, 0);
    // Sorting by distance would give near, mid, far; the expected order is the one they were added
    // in. "farAir" is missing because it is on the source's side.
    EXPECT_EQ(names(maps->getObjectInAreaByType(source, at, 0, 0, false)),
              (std::vector<std::string>{"far", "near", "mid"}));
    EXPECT_EQ(names(maps->getObjectInArea(source, at, 0, GROUND, false)),
              (std::vector<std::string>{"far", "near", "mid"}));
    EXPECT_EQ(names(maps->getListObject(source, at, 0, false)), (std::vector<std::string>{"far", "near", "mid"}));
    // Also shows that the source, itself a flyer at the query point, is left out.
    EXPECT_EQ(names(maps->getFlyingObjectInArea(source, at, 0)), (std::vector<std::string>{"farAir"}));
    // A small radius keeps only the near one.
    EXPECT_EQ(names(maps->getListObject(source, at, 2, false)), (std::vector<std::string>{"near"}));
}

TEST_F(BattleAreaQueryTest, NoSourceOrNoBattleGivesAnEmptyList) {
    // Objects that would match are present and the radius is 0, so the empty results below come
    // from the null source alone.
    stage({{"src", A, BattleObject::KIND_UNIT}, {"hut", D, BattleObject::KIND_BUILDING}});
    MapMgr* maps = MapMgr::getInstance();
    const engine::Vec2 at(0, 0);
    EXPECT_TRUE(maps->getObjectInAreaByType(nullptr, at, 0, 0, false).empty());
    EXPECT_TRUE(maps->getObjectInArea(nullptr, at, 0, GROUND, false).empty());
    EXPECT_TRUE(maps->getListObject(nullptr, at, 0, false).empty());
    EXPECT_TRUE(maps->getFlyingObjectInArea(nullptr, at, 0).empty());

    // A source of the test's own rather than a staged one, so that it stays valid after the
    // manager is destroyed.
    BattleObject source;
    BattleMgr::destroyInstance();
    EXPECT_TRUE(maps->getListObject(&source, at, 0, false).empty());
    // Asked through getCurInstance because getInstance would create the very manager whose absence
    // is checked.
    EXPECT_EQ(BattleMgr::getCurInstance(), nullptr); // a query makes no battle manager
}

} // namespace
