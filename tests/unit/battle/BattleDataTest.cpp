// The battle's object list: ids in adding order and never reused within a battle, one loop per
// object per tick in list order (what is added runs at once, what moves into a removed object's
// slot waits), removed objects kept alive until the battle is cleared, finding by id, cell, code
// and side, and the drawing order taken from a sorted copy so the list stays in id order.
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What the fixture's objects saw: the ids that ran, in order, and the ids freed.
struct Journal {
    // tick() empties this before each pass, so it holds one tick's order; freed is never emptied
    // and spans the whole case.
    std::vector<int> ran;
    std::vector<int> freed;
};

// A plain battle object that writes its loop into the journal and may act once in it.
class Recorder : public BattleObject {
public:
    explicit Recorder(Journal& j) : journal(j) {}
    ~Recorder() override {
        journal.freed.push_back(objectId);
        // The base may or may not hold the avatar by the time it is freed.
        if (avatar) {
            avatar->release();
            avatar = nullptr;
        }
    }
    void loop() override {
        journal.ran.push_back(objectId);
        if (action) {
            // The callable is moved to a local and the member is emptied before the call, so the
            // next loop finds nothing to run. The explicit nullptr is needed because a moved-from
            // std::function is left in an unspecified state.
            auto once = std::move(action);
            action = nullptr;
            once();
        }
    }
    // Counts the call, then hands on to the base, so that the base's own work (the dead state
    // checked below) still happens.
    void destroy() override {
        ++destroyed;
        BattleObject::destroy();
    }
    // A reference, so the journal has to outlive every recorder: the destructor still writes its
    // id there.
    Journal& journal;
    std::function<void()> action;
    int destroyed = 0;
};

class BattleDataTest : public testing_support::AppFixture {
protected:
    void TearDown() override {
        // The list goes before the fixture, so the recorders and their avatars are freed while the
        // engine is still up and the journal still exists.
        list.reset();
        AppFixture::TearDown();
    }

public: // the cases' actions reach these
    // The list takes ownership: a recorder is freed by clearAllObj() or with the list, and the
    // returned pointer is good only until then.
    Recorder* add(int kind = BattleObject::KIND_UNIT) {
        auto* o = new Recorder(journal);
        o->kind = kind;
        list->addObj(o);
        return o;
    }
    // An object with an avatar at that height on the map.
    Recorder* addAt(float y, const char* code = "ARM_1") {
        auto* o = new Recorder(journal);
        o->typeCode = code;
        // The recorder keeps the reference that comes with new, and its destructor gives it back.
        // The avatar has to be in place before addObj(), since adding is what sets its z order.
        o->avatar = new Avatar();
        o->avatar->setPosition(engine::Vec2(0, y));
        list->addObj(o);
        return o;
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const BattleObject* o : list->getObjects()) out.push_back(o->objectId);
        return out;
    }
    // Gives only the ids run by this one pass, in the order they ran.
    std::vector<int> tick() {
        journal.ran.clear();
        list->loop();
        return journal.ran;
    }

    Journal journal;
    // Declared after the journal, so it is destroyed first even without TearDown().
    std::unique_ptr<BattleData> list = std::make_unique<BattleData>();
};

TEST_F(BattleDataTest, IdsFollowTheAddingOrderAreNeverReusedAndStartAgainAfterClearing) {
    for (int i = 0; i < 4; ++i) add();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
    // Both the last id and a middle one go. Working out the next id from the last one held (2 by
    // then) would give 3 again; a running counter gives 4.
    list->removeObjById(3);
    list->removeObjById(1);
    EXPECT_EQ(list->getObject(3), nullptr);
    EXPECT_EQ(list->getObject(1), nullptr);
    EXPECT_EQ(add()->objectId, 4) << "the removed last id is not given again";
    EXPECT_EQ(ids(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(list->getObject(4)->objectId, 4);

    list->clearAllObj();
    EXPECT_EQ(list->getNextId(), 0);
    EXPECT_EQ(add()->objectId, 0);
}

TEST_F(BattleDataTest, AnObjectWithAnIdOfItsOwnKeepsItAndTheListInIdOrder) {
    Recorder* a = add();
    auto* given = new Recorder(journal);
    // An id set before adding is kept, and it pushes the counter on: after 0 and 7 the next object
    // gets 8, not 1.
    given->objectId = 7;
    list->addObj(given);
    EXPECT_EQ(add()->objectId, 8) << "the next id is past every id held";
    // An id below the last one held is inserted in its place, 3 between 0 and 7. Appending it
    // would break the id order that the binary search in getIndexObject() rests on.
    auto* early = new Recorder(journal);
    early->objectId = 3;
    list->addObj(early);
    EXPECT_EQ(ids(), (std::vector<int>{0, 3, 7, 8}));
    EXPECT_EQ(list->getObject(3), early);
    EXPECT_EQ(list->getObject(0), a);
    list->addObj(given);
    EXPECT_EQ(ids(), (std::vector<int>{0, 3, 7, 8})) << "an object already held is not added twice";
}

TEST_F(BattleDataTest, TheAvatarsZOrderIsTheNextIdAfterTheIncrementPlusTenThousand) {
    Recorder* first = addAt(0);
    Recorder* second = addAt(0);
    // The first object has id 0, but the counter already stands at 1 when the z order is taken, so
    // the value is the base plus 1 and not plus 0.
    EXPECT_EQ(first->avatar->getZOrder(), 1 + BattleData::kZOrderBase);
    EXPECT_EQ(second->avatar->getZOrder(), 2 + BattleData::kZOrderBase);
}

TEST_F(BattleDataTest, ATickRunsEveryObjectInListOrderWithTheChangesMadeDuringIt) {
    // Four objects 0..3; the one named acts during its loop.
    struct Case {
        const char* name;
        int actor;
        std::function<void(BattleDataTest&)> act;
        std::vector<int> thisTick;
        std::vector<int> nextTick;
    };
    // The pass goes by slot and reads the list's size afresh. When object 1 removes itself from
    // slot 1, object 2 moves into that slot and the pass goes on with slot 2, which is now object
    // 3: 0, 1, 3. When object 2 removes object 0, the list is 1, 2, 3 and slot 3 is past its end,
    // so object 3 waits for the next tick.
    const Case cases[] = {
        {"nothing changes", 1, [](BattleDataTest&) {}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"an object added runs in the same tick",
         1,
         [](BattleDataTest& t) { t.add(); },
         {0, 1, 2, 3, 4},
         {0, 1, 2, 3, 4}},
        {"one that leaves: the object behind it waits",
         1,
         [](BattleDataTest& t) { t.list->removeObj(t.list->getObject(1)); },
         {0, 1, 3},
         {0, 2, 3}},
        {"the last one leaves",
         3,
         [](BattleDataTest& t) { t.list->removeObj(t.list->getObject(3)); },
         {0, 1, 2, 3},
         {0, 1, 2}},
        {"one before the runner leaves: the next one waits",
         2,
         [](BattleDataTest& t) { t.list->removeObj(t.list->getObject(0)); },
         {0, 1, 2},
         {1, 2, 3}},
        {"one after the runner leaves: it does not run",
         1,
         [](BattleDataTest& t) { t.list->removeObj(t.list->getObject(2)); },
         {0, 1, 3},
         {0, 1, 3}},
        {"one leaves and one is added",
         1,
         [](BattleDataTest& t) {
             // The list becomes 0, 2, 3 and then 0, 2, 3, 4. The pass goes on from slot 2, so 3
             // and the new 4 run while 2 waits.
             t.list->removeObj(t.list->getObject(1));
             t.add();
         },
         {0, 1, 3, 4},
         {0, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each case, so the ids start at 0 again and can be written out in the
        // table.
        list = std::make_unique<BattleData>();
        for (int i = 0; i < 4; ++i) add();
        auto* actor = static_cast<Recorder*>(list->getObject(c.actor));
        // Holding the case by reference is fine because the action runs in the first tick() below,
        // inside the same turn of the loop. The second tick then shows the list as the action left
        // it.
        actor->action = [this, &c] { c.act(*this); };
        EXPECT_EQ(tick(), c.thisTick);
        EXPECT_EQ(tick(), c.nextTick);
    }
}

TEST_F(BattleDataTest, AnObjectThatDiesInATickLeavesAtOnceAndStaysValidUntilTheBattleIsCleared) {
    Recorder* a = add();
    Recorder* b = add();
    add();
    // Object 0 removes object 1 from inside the pass, so the removal is checked while the list is
    // being walked, not between ticks.
    a->action = [&] { list->removeObj(b); };
    tick();
    EXPECT_EQ(b->destroyed, 1) << "destroyed before it leaves";
    EXPECT_EQ(b->state, BattleObject::STATE_DEAD);
    EXPECT_EQ(list->getObject(1), nullptr);
    ASSERT_EQ(list->getObjectsToDelete().size(), 1u);
    // The removed object has moved to this second list, which owns it until the clearing.
    EXPECT_EQ(list->getObjectsToDelete()[0], b);
    // Still a whole object: a projectile holding it may read it (asan watches this).
    EXPECT_EQ(b->objectId, 1);
    EXPECT_TRUE(journal.freed.empty());

    list->clearAllObj();
    EXPECT_EQ(journal.freed, (std::vector<int>{0, 2, 1})) << "the live ones, then the removed ones";
    EXPECT_TRUE(list->getObjects().empty());
    EXPECT_TRUE(list->getObjectsToDelete().empty());
}

TEST_F(BattleDataTest, ClearingDestroysTheLiveObjectsAndFreesEveryObjectOnce) {
    // Declared outside the block, because the recorders still write to it when the list is
    // destroyed at the block's end.
    Journal seen;
    {
        BattleData own;
        auto* live = new Recorder(seen);
        auto* removed = new Recorder(seen);
        auto* handed = new Recorder(seen);
        own.addObj(live);
        own.addObj(removed);
        own.removeObj(removed);
        // This one was never added as a live object. It is handed over twice, and the live object
        // once while it is still in the list, so both kinds of duplicate must end in a single
        // free.
        own.addObjToDel(handed);
        own.addObjToDel(handed);
        own.addObjToDel(live);
        own.clearAllObj();
        EXPECT_EQ(seen.freed.size(), 3u) << "each once, whatever was handed over twice";
        // The list stays usable after a clearing; this object is left for the destructor to free.
        own.addObj(new Recorder(seen));
    }
    EXPECT_EQ(seen.freed.size(), 4u) << "the list's end frees what it holds";
}

TEST_F(BattleDataTest, ClearingTakesTheMarkersPicturesAndDyingAvatarsOffTheMap) {
    engine::RefPtr<engine::Node> map(new engine::Node());
    // The RefPtr has taken a reference of its own, so the one that came with new is dropped. Each
    // node then starts from a count of 1, which the last checks come back to.
    map->release();
    engine::RefPtr<engine::Node> marker(new engine::Node());
    marker->release();
    engine::RefPtr<engine::Node> plate(new engine::Node());
    plate->release();
    engine::RefPtr<Avatar> fallen(new Avatar());
    fallen->release();
    for (engine::Node* n : {marker.get(), plate.get(), static_cast<engine::Node*>(fallen.get())}) map->addChild(n);
    list->addMarker(marker.get());
    list->addPicture(plate.get());
    list->addDyingAvatar(fallen.get());
    fallen->setAction(Avatar::RUN, 5, Avatar::kForever, 0);
    EXPECT_EQ(marker->retainCount(), 3u) << "ours, the map's and the list's";

    list->loop();
    EXPECT_EQ(fallen->getTicks(), 1) << "a dying avatar steps with the tick";

    list->clearAllObj();
    EXPECT_EQ(map->getChildrenCount(), 0u);
    EXPECT_TRUE(list->getDyingAvatars().empty());
    step(1.f / 60); // what was let go during the frame goes at its end
    EXPECT_EQ(marker->retainCount(), 1u);
    EXPECT_EQ(plate->retainCount(), 1u);
    EXPECT_EQ(fallen->retainCount(), 1u);
}

TEST_F(BattleDataTest, TheBinarySearchFindsEveryHeldIdAndNoneOther) {
    for (int i = 0; i < 9; ++i) add();
    // What is left, 0, 3, 6, 8, has gaps, so an id no longer equals its index. The missing ids
    // tried below lie before the first, inside each gap and past the last.
    for (int id : {1, 2, 4, 5, 7}) list->removeObjById(id);
    const std::vector<int> held = {0, 3, 6, 8};
    ASSERT_EQ(ids(), held);
    for (size_t i = 0; i < held.size(); ++i) {
        EXPECT_EQ(list->getIndexObject(held[i]), static_cast<int>(i)) << held[i];
        EXPECT_EQ(list->getObject(held[i])->objectId, held[i]);
    }
    for (int missing : {-1, 1, 2, 4, 5, 7, 9, 100}) EXPECT_EQ(list->getIndexObject(missing), -1) << missing;
    // The static form takes the list to search; an empty one has to give -1 without reading an
    // element.
    EXPECT_EQ(BattleData::getIndexObject(0, {}), -1);
}

TEST_F(BattleDataTest, FindingByCodeAndSide) {
    struct Row {
        const char* code;
        int side;
    };
    // Side 1 is what the lookup treats as the attacker and side 2 as the defender. Rows 1 and 3
    // are alike on purpose: the lookup has to return row 1, the first in list order.
    const Row rows[] = {{"ARM_1", 2}, {"ARM_1", 1}, {"ARM_2", 1}, {"ARM_1", 1}, {"DEF_1", 2}};
    std::vector<BattleObject*> made;
    for (const Row& r : rows) {
        Recorder* o = add();
        o->typeCode = r.code;
        o->side = r.side;
        made.push_back(o);
    }
    struct Case {
        const char* code;
        bool attacker;
        BattleObject* found;
    };
    const Case cases[] = {
        {"ARM_1", true, made[1]},  {"ARM_1", false, made[0]}, {"ARM_2", true, made[2]}, {"ARM_2", false, nullptr},
        {"DEF_1", false, made[4]}, {"DEF_1", true, nullptr},  {"ARM_3", true, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->getObjectType(c.code, c.attacker), c.found) << c.code << " " << c.attacker;
}

TEST_F(BattleDataTest, TheObjectsWithAvatarsLeaveOutWallsUnlessAsked) {
    addAt(10, "WAL_1");
    add();
    addAt(20, "ARM_1");
    addAt(30, "WAL_2");
    auto codes = [](const std::vector<BattleObject*>& objects) {
        std::vector<int> out;
        for (const BattleObject* o : objects) out.push_back(o->objectId);
        return out;
    };
    // Object 1 has no avatar and is left out either way. addAt() sets only the code, so the walls
    // 0 and 3 are told by their typeCode.
    EXPECT_EQ(codes(list->getArrObj(true)), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(codes(list->getArrObj(false)), (std::vector<int>{2, 3}));
}

TEST_F(BattleDataTest, TheQuicksortPutsTheHighestFirst) {
    // Covers the empty list, a single object, pairs in both orders, all equal, repeated heights
    // and heights below 0.
    const std::vector<std::vector<float>> heights = {
        {}, {5}, {1, 2}, {2, 1}, {3, 1, 2}, {1, 1, 1}, {4, 9, 1, 9, 0, 7, 3}, {-2, 5, -7, 5, 0},
    };
    for (const auto& ys : heights) {
        list = std::make_unique<BattleData>();
        std::vector<BattleObject*> objects;
        for (float y : ys) objects.push_back(addAt(y));
        // The upper bound is inclusive, so the empty row calls with 0 and -1 and must touch
        // nothing.
        BattleData::quicksort(objects, 0, static_cast<int>(objects.size()) - 1);
        std::vector<float> sorted;
        // Heights are compared, not objects, because the order among equal heights is not fixed.
        for (const BattleObject* o : objects) sorted.push_back(o->avatar->getPositionY());
        std::vector<float> expected = ys;
        std::sort(expected.begin(), expected.end(), [](float a, float b) { return a > b; });
        EXPECT_EQ(sorted, expected);
    }
}

TEST_F(BattleDataTest, TheDrawingOrderLeavesTheListInIdOrder) {
    // Heights that differ from the id order: a sort of the list itself would reorder it.
    for (float y : {30.f, 10.f, 50.f, 20.f, 40.f}) addAt(y);
    // Sorted by height the ids would read 2, 4, 0, 3, 1, and the binary search behind getObject()
    // would then miss objects that are held.
    list->preRenderObj();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int id = 0; id < 5; ++id) ASSERT_NE(list->getObject(id), nullptr) << id;
    EXPECT_EQ(tick(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Lower on the map comes in front.
    EXPECT_FLOAT_EQ(list->getObject(2)->avatar->getVertexZ(), -50.f / 100.f);
    EXPECT_FLOAT_EQ(list->getObject(1)->avatar->getVertexZ(), -10.f / 100.f);
}

TEST_F(BattleDataTest, RenderingSetsEachAvatarsDepthFromItsHeight) {
    MapMgr::getInstance()->initMap();
    BattleMap* map = MapMgr::getInstance()->getBattleMap();
    ASSERT_NE(map, nullptr);
    // The height is negated, divided by this factor and then by 100: -80 gives 0.4 and 300 gives
    // -1.5. A factor other than 1 shows that it is really applied.
    map->setDepthFactor(2.f);
    Recorder* wall = addAt(300, "WAL_1");
    Recorder* unit = addAt(-80);
    list->renderObj(false);
    EXPECT_FLOAT_EQ(unit->avatar->getVertexZ(), 80.f / 2.f / 100.f);
    EXPECT_FLOAT_EQ(wall->avatar->getVertexZ(), 0.f) << "walls only when asked for";
    list->renderObj(true);
    EXPECT_FLOAT_EQ(wall->avatar->getVertexZ(), -300.f / 2.f / 100.f);
}

TEST_F(BattleDataTest, EveryAvatarStandsStillForEverTrapsFacingFive) {
    Recorder* unit = addAt(0);
    unit->direction = 3;
    Recorder* trap = addAt(0, "TRA_1");
    trap->kind = BattleObject::KIND_TRAP;
    trap->direction = 2;
    // Both avatars start from a running action with a repeat limit of their own, so the idle state
    // checked below can only come from setActionAllTroop().
    for (Recorder* o : {unit, trap}) o->avatar->setAction(Avatar::RUN, 7, 2, 5);
    unit->state = BattleObject::STATE_MOVING;
    add(); // no avatar: nothing to set
    list->setActionAllTroop();
    struct Case {
        Recorder* object;
        int direction;
    };
    // The unit's picture keeps its object's direction, 3; the trap's faces 5 although its object
    // says 2.
    for (const Case& c : {Case{unit, 3}, Case{trap, 5}}) {
        EXPECT_EQ(c.object->avatar->getAction(), Avatar::IDLE);
        EXPECT_EQ(c.object->avatar->getDirection(), c.direction);
        EXPECT_EQ(c.object->avatar->getRepeatLimit(), Avatar::kForever);
    }
    EXPECT_EQ(unit->state, BattleObject::STATE_MOVING) << "only the picture stands still";
}

} // namespace
