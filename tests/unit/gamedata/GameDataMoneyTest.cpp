// GameDataMgr as the one writer of the own profile's money: every operation lands on the right
// amount and tells its listeners once when something changed, never when nothing did.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/City/CityMgr.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// A listener that counts its notices and then runs an optional callback, so a test can change the
// manager while a notice is still going round. An empty std::function throws when called, hence
// the check before the call.
struct CountingListener : GameDataListener {
    void onMoneyChanged() override {
        ++heard;
        if (then) then();
    }
    int heard = 0;
    std::function<void()> then;
};

// Registers one counting listener for the whole test. The manager is given the address of a member
// of this fixture, so the listener has to be taken off again before the fixture is destroyed.
class GameDataMoney : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        data = GameDataMgr::getInstance();
        data->addListener(&listener);
    }
    void TearDown() override {
        // Asks for the current instance instead of using the stored pointer, so nothing is touched
        // when there is no manager at this point.
        if (GameDataMgr* d = GameDataMgr::getCurInstance()) d->removeListener(&listener);
        AppFixture::TearDown();
    }
    GameDataMgr* data = nullptr;
    CountingListener listener;
};

// Setting 120 and adding 3 must give 123 both in the struct field and through getMoney, with one
// notice for each of the two calls.
TEST_F(GameDataMoney, EachResourceKeyWritesItsOwnAmount) {
    struct Key {
        const char* key;
        std::function<long long(const UserInfoStruct&)> field;
    };
    const std::vector<Key> keys = {
        {"gold", [](const UserInfoStruct& u) { return u.gold; }},
        {"elixir", [](const UserInfoStruct& u) { return u.elixir; }},
        {"darkElixir", [](const UserInfoStruct& u) { return u.darkElixir; }},
        {"coin", [](const UserInfoStruct& u) { return u.coin; }},
        {"uranium", [](const UserInfoStruct& u) { return u.uranium; }},
        {"exp", [](const UserInfoStruct& u) { return u.exp; }},
    };
    // Room for the uranium, which is capped by what the altars hold.
    auto* altar = new KQBarrack();
    altar->type = "KQB_3";
    altar->capacity = 1000;
    data->addToList(altar);
    // Adding a building does not change the stored maxima. Without this call uranium would keep
    // its starting maximum of 0 and the added amount would be cut off.
    data->updateMaxCapacity();
    for (const Key& k : keys) {
        SCOPED_TRACE(k.key);
        // A blank profile for each key, otherwise the 123 left by the previous key would show up
        // in the sum of the others.
        data->myInfo = UserInfoStruct();
        listener.heard = 0;
        data->setMoney(k.key, 120);
        data->addMoney(k.key, 3);
        EXPECT_EQ(k.field(data->myInfo), 123);
        EXPECT_EQ(data->getMoney(k.key), 123);
        // The other amounts stay as they were.
        long long others = 0;
        // Both loops walk the same vector, so comparing the key pointers is enough to leave out
        // the entry under test.
        for (const Key& o : keys)
            if (o.key != k.key) others += o.field(data->myInfo);
        EXPECT_EQ(others, 0);
        EXPECT_EQ(listener.heard, 2);
    }
}

// The cases start from gold 10, elixir 20 and dark elixir 30, so writing one of these values again
// counts as no change. The large coin amount, 5000000000, lies above the 2147483647 of a 32-bit
// int and would come back altered if any step narrowed it.
TEST_F(GameDataMoney, OneNoticePerChangeAndNoneWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> write;
        int heard;
        std::function<bool(const UserInfoStruct&)> after;
    };
    const std::vector<Case> cases = {
        {"a new amount", [](GameDataMgr* d) { d->setMoney("coin", 500); }, 1,
         [](const UserInfoStruct& u) { return u.coin == 500; }},
        {"the same amount", [](GameDataMgr* d) { d->setMoney("gold", 10); }, 0,
         [](const UserInfoStruct& u) { return u.gold == 10; }},
        {"nothing added", [](GameDataMgr* d) { d->addMoney("elixir", 0); }, 0,
         [](const UserInfoStruct& u) { return u.elixir == 20; }},
        {"two amounts at once",
         [](GameDataMgr* d) {
             // The overload with several amounts writes them all before telling, so two changes
             // still make one notice.
             d->setMoney({{"coin", 77}, {"darkElixir", 66}});
         },
         1, [](const UserInfoStruct& u) { return u.coin == 77 && u.darkElixir == 66; }},
        {"two amounts, one new",
         [](GameDataMgr* d) {
             // Gold is already 10 and only dark elixir moves, from 30 to 31. One real change in
             // the group is enough for the notice.
             d->setMoney({{"gold", 10}, {"darkElixir", 31}});
         },
         1, [](const UserInfoStruct& u) { return u.gold == 10 && u.darkElixir == 31; }},
        {"two amounts, none new",
         [](GameDataMgr* d) {
             d->setMoney({{"gold", 10}, {"darkElixir", 30}});
         },
         0, [](const UserInfoStruct& u) { return u.gold == 10 && u.darkElixir == 30; }},
        {"no such resource",
         [](GameDataMgr* d) {
             // Unknown keys are ignored without a notice. "trophies" is one of them although the
             // profile has a field of that name, so money keys are not simply field names.
             d->setMoney("trophies", 9);
             d->addMoney("gem", 9);
         },
         0, [](const UserInfoStruct& u) { return u.trophies == 0; }},
        {"a premium amount beyond an int", [](GameDataMgr* d) { d->setMoney("coin", 5000000000LL); }, 1,
         [](const UserInfoStruct& u) { return u.coin == 5000000000LL; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo = UserInfoStruct();
        data->myInfo.gold = 10;
        data->myInfo.elixir = 20;
        data->myInfo.darkElixir = 30;
        // Cleared after the profile is prepared and just before the write, so only notices from
        // the case itself are counted.
        listener.heard = 0;
        c.write(data);
        EXPECT_EQ(listener.heard, c.heard);
        EXPECT_TRUE(c.after(data->myInfo));
    }
}

// onPlayerInfo stores the description as the shown player in all three cases, but copies it to the
// own profile only in state 0. A notice then depends on the money alone: gold going from 100 to
// 900 tells, while 900 staying 900 is silent even though the name changes.
TEST_F(GameDataMoney, APlayerDescriptionTellsOnlyWhenTheOwnMoneyChanges) {
    UserInfoStruct described;
    described.userId = 4242;
    described.name = "Ada";
    described.gold = 900;
    struct Case {
        const char* name;
        int state;
        int goldBefore;
        int heard;
        bool own; // the own profile takes the description
    };
    const Case cases[] = {
        {"at home with other money", 0, 100, 1, true},
        {"at home with the same money", 0, 900, 0, true},
        {"visiting", 2, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        data->myInfo = UserInfoStruct();
        data->myInfo.gold = c.goldBefore;
        data->shownInfo = UserInfoStruct();
        listener.heard = 0;
        data->onPlayerInfo(described);
        EXPECT_EQ(data->shownInfo.userId, 4242);
        // Compared with the flag in both directions, so the visiting case also proves that the own
        // profile did not take the name.
        EXPECT_EQ(data->myInfo.name == "Ada", c.own);
        EXPECT_EQ(data->myInfo.gold, c.own ? 900 : c.goldBefore);
        EXPECT_EQ(listener.heard, c.heard);
    }
}

TEST_F(GameDataMoney, ARemovedListenerHearsNothingEvenWhenRemovedDuringANotice) {
    CountingListener second;
    data->addListener(&second);
    // A single removal in the callback below must be enough to silence it, which would fail if the
    // second registration were kept.
    data->addListener(&second); // once only
    // Runs inside the notice for gold 5. Listeners are told in the order they were added, so this
    // one removes the other while the manager is still going through them.
    listener.then = [&] { data->removeListener(&second); };
    data->setMoney("gold", 5);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(second.heard, 0) << "removed by the first before its turn";
    // TearDown removes the same listener once more, so removeListener has to accept one that is
    // not registered.
    data->removeListener(&listener);
    data->setMoney("gold", 6);
    EXPECT_EQ(listener.heard, 1);
}

TEST_F(GameDataMoney, TheResourcePanelListensWhileItLives) {
    CityGUITopRight* panel = CityGUITopRight::create();
    // Holds a reference of the test's own, so the panel stays alive until the release below.
    panel->retain();
    data->setMoney("uranium", 640);
    EXPECT_TRUE(panel->refreshMoney);
    panel->refreshMoney = false;
    data->setMoney("uranium", 640);
    EXPECT_FALSE(panel->refreshMoney) << "no change, no refresh";
    panel->release();
    // The release gives up the test's reference and clearing the pool drops the one left from
    // create(). Both are needed before the panel is really destroyed and stops listening.
    engine::AutoreleasePool::getInstance().clear();
    listener.heard = 0;
    data->setMoney("uranium", 641); // the panel is gone: only the test's listener hears
    EXPECT_EQ(listener.heard, 1);
}

// ---- capacities and the amounts the storages show ---------------------------------------------

template <class T> T* building(int id, const std::string& code, int capacity, int state = 2) {
    // Nothing here deletes the object once it is handed to the manager; the returned pointer is
    // for setting up and reading. The default state 2 is one that counts towards capacity.
    auto* o = new T();
    o->id = id;
    o->type = code;
    o->state = state;
    o->capacity = capacity;
    GameDataMgr::getInstance()->addToList(o);
    return o;
}

// The cap applies to the sum: gold 900 + 500 would be 1400 and becomes 1000, uranium 40 + 30
// becomes 50. Dark elixir passes its 300, as 250 + 100 gives 350, and coin has no cap at all. The
// town hall's 1000 counts here although no town hall object is added.
TEST_F(GameDataMoney, AddingCapsGoldElixirAndUraniumButNotDarkElixir) {
    building<StorageObject>(1, "STO_1", 0);   // the town hall's 1000
    building<StorageObject>(2, "STO_3", 300); // dark elixir 300
    building<KQBarrack>(3, "KQB_3", 50);      // uranium 50
    data->updateMaxCapacity();
    struct Case {
        const char* key;
        long long before, delta, after;
    };
    const Case cases[] = {
        {"gold", 900, 500, 1000},      {"gold", 900, 100, 1000}, {"gold", 900, -400, 500}, {"elixir", 999, 5, 1000},
        {"darkElixir", 250, 100, 350}, // deliberately uncapped
        {"darkElixir", 400, -50, 350}, {"uranium", 40, 30, 50},  {"uranium", 40, 5, 45},   {"coin", 10, 5000, 5010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.before) + " + " + std::to_string(c.delta));
        // setMoney does not apply the cap: dark elixir is set to 400 with room for 300, and taking
        // away 50 leaves 350. It may send a notice too, so the counter is cleared after it.
        data->setMoney(c.key, c.before);
        listener.heard = 0;
        data->addMoney(c.key, c.delta);
        EXPECT_EQ(data->getMoney(c.key), c.after);
        EXPECT_EQ(listener.heard, 1) << "one notice for the one operation";
    }
}

// Signed overflow is undefined in C++, so the addition has to stop at the ends of long long
// instead of wrapping. Operands of opposite sign cannot overflow, so kMax + kMin is an exact -1.
// For gold and uranium the huge sum must still end at the capacity, 1000 and 50.
TEST_F(GameDataMoney, AddingStopsAtTheLimitsOfTheAmount) {
    building<StorageObject>(1, "STO_1", 0); // the town hall's 1000
    building<KQBarrack>(3, "KQB_3", 50);    // uranium 50
    data->updateMaxCapacity();
    constexpr long long kMax = std::numeric_limits<long long>::max();
    constexpr long long kMin = std::numeric_limits<long long>::min();
    struct Case {
        const char* key;
        long long before, delta, after;
    };
    const Case cases[] = {
        {"coin", kMax - 5, 100, kMax}, {"coin", kMax, kMax, kMax},  {"coin", kMin + 5, -100, kMin},
        {"coin", kMin, kMin, kMin},    {"coin", kMax - 5, 5, kMax}, {"coin", kMax, kMin, -1},
        {"gold", 900, kMax, 1000},     {"uranium", 40, kMax, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.before) + " + " + std::to_string(c.delta));
        data->setMoney(c.key, c.before);
        data->addMoney(c.key, c.delta);
        EXPECT_EQ(data->getMoney(c.key), c.after);
    }
}

TEST_F(GameDataMoney, CapacitiesComeFromTheStandingStoragesAndAltars) {
    building<StorageObject>(1, "STO_1", 500, 2);
    building<StorageObject>(2, "STO_1", 700, 3);   // upgrading: still holds
    building<StorageObject>(3, "STO_1", 900, 1);   // under construction: not yet
    building<StorageObject>(4, "STO_1", 800, 255); // not placed
    building<StorageObject>(5, "STO_2", 2000, 2);
    building<StorageObject>(6, "STO_3", 150, 2);
    building<StorageObject>(7, "STO_3", 60, 1);
    building<KQBarrack>(8, "KQB_3", 40, 2);
    building<KQBarrack>(9, "KQB_1", 7, 3);
    building<KQBarrack>(10, "KQB_2", 1000, 1);
    // States 2 and 3 count, states 1 and 255 do not, so the 900 and the 800 are left out.
    EXPECT_EQ(data->getTotalResourceStorage("STO_1"), 1000 + 500 + 700);
    EXPECT_EQ(data->getTotalResourceStorage("STO_2"), 1000 + 2000);
    EXPECT_EQ(data->getTotalResourceStorage("STO_3"), 150) << "no town-hall share of dark elixir";
    // An unknown code gets plain 0, without the town hall's 1000.
    EXPECT_EQ(data->getTotalResourceStorage("STO_4"), 0);
    // getTotalResourceStorage adds up the buildings at each call, while getMaxCapacity returns a
    // stored value that only changes with updateMaxCapacity.
    EXPECT_EQ(data->getMaxCapacity("gold"), 1000) << "the start value until recomputed";
    data->updateMaxCapacity();
    EXPECT_EQ(data->getMaxCapacity("gold"), 2200);
    EXPECT_EQ(data->getMaxCapacity("elixir"), 3000);
    EXPECT_EQ(data->getMaxCapacity("darkElixir"), 150);
    // 40 + 7 from two altars of different codes; the third, with 1000, is in state 1 and does not
    // count.
    EXPECT_EQ(data->getMaxCapacity("uranium"), 47);
    // For coin 0 means that there is no limit, not that nothing fits: addMoney adds coins freely.
    EXPECT_EQ(data->getMaxCapacity("coin"), 0);
    EXPECT_TRUE(data->hasDarkElixirStorage());
}

// Reads the values before any building is added or any maximum recomputed. Gold and elixir start
// with the town hall's share, dark elixir and uranium with nothing.
TEST_F(GameDataMoney, StartCapacitiesAndNoDarkStorage) {
    EXPECT_EQ(GameDataMgr::gameState, -1);
    EXPECT_EQ(data->getMaxCapacity("gold"), 1000);
    EXPECT_EQ(data->getMaxCapacity("elixir"), 1000);
    EXPECT_EQ(data->getMaxCapacity("darkElixir"), 0);
    EXPECT_EQ(data->getMaxCapacity("uranium"), 0);
    EXPECT_FALSE(data->hasDarkElixirStorage());
}

// The amount is shared equally, the town hall first for gold and elixir, and what a full holder
// cannot take goes to those with room. 1300 over limits 1000 and 500 is 650 each; the storage
// stops at 500 and its 150 go to the hall, which shows 800. 10 over limits 3, 100 and 100 is 3
// each with 1 left; the hall is full, so the first storage shows 4.
TEST_F(GameDataMoney, SplittingSpreadsTheAmountOverTheHolders) {
    struct Case {
        const char* name;
        const char* code;
        int amount;
        int hall;                // the town hall's limit, -1 for none
        std::vector<int> limits; // the storages of that code
        int hallShows;           // -1: not a holder
        std::vector<int> shows;
    };
    const std::vector<Case> cases = {
        {"the excess of a full storage goes round again", "STO_1", 1300, 1000, {500}, 800, {500}},
        {"the remainder goes to the first holder", "STO_1", 7, 100000, {100000, 100000}, 3, {2, 2}},
        {"more than all hold", "STO_2", 5000, 1000, {500, 300}, 1000, {500, 300}},
        {"a full first holder passes the remainder on", "STO_1", 10, 3, {100, 100}, 3, {4, 3}},
        {"nothing to spread", "STO_1", 0, 1000, {500}, 0, {0}},
        {"dark elixir has no town-hall share", "STO_3", 90, 1000, {100, 100}, -1, {45, 45}},
        {"no storages", "STO_2", 600, 1000, {}, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same ids, and holders left from the case before would take a share
        // of the amount.
        data->resetDataCity();
        auto* hall = new TownHallObject();
        hall->id = 1;
        hall->type = "TOW_1";
        hall->capacity = c.hall;
        // No case expects 77, so finding it afterwards proves that the split did not write to the
        // hall.
        hall->shownGold = hall->shownElixir = 77;
        data->addToList(hall);
        std::vector<StorageObject*> stores;
        // Ids count up from 10, clear of the hall's 1 and the other storage's 99. The order of
        // adding matters, because the remainder goes to the first holder with room.
        for (int limit : c.limits) stores.push_back(building<StorageObject>(10 + stores.size(), c.code, limit));
        // A storage of another code keeps what it shows.
        StorageObject* other = building<StorageObject>(99, std::string(c.code) == "STO_1" ? "STO_2" : "STO_1", 500);
        other->shownAmount = 11;
        data->myInfo.gold = data->myInfo.elixir = data->myInfo.darkElixir = 0;
        if (std::string(c.code) == "STO_1") data->myInfo.gold = c.amount;
        if (std::string(c.code) == "STO_2") data->myInfo.elixir = c.amount;
        if (std::string(c.code) == "STO_3") data->myInfo.darkElixir = c.amount;
        data->splitResources(c.code);
        // For dark elixir this reads the elixir field, which also started at 77 and must still
        // hold it.
        const int hallShown = std::string(c.code) == "STO_1" ? hall->shownGold : hall->shownElixir;
        EXPECT_EQ(hallShown, c.hallShows == -1 ? 77 : c.hallShows);
        std::vector<int> shown;
        for (StorageObject* s : stores) shown.push_back(s->shownAmount);
        EXPECT_EQ(shown, c.shows);
        EXPECT_EQ(other->shownAmount, 11);
        // This also covers the case with nothing to spread: a storage showing 0 still gets a stage
        // other than 0.
        for (StorageObject* s : stores) EXPECT_NE(s->fillStage, 0) << "every storage refreshes its picture";
    }
}

// addMoney does more than change the number: it runs the panel's effect, and at home it also
// spreads the amount over the storages and updates the full icon on the mines.
TEST_F(GameDataMoney, AddingAtHomeSplitsShowsTheIconAndRunsTheEffect) {
    CityMgr::getInstance(); // the code under test reaches the panels through it
    CityScreens::getInstance()->setCityGUITopRight(CityGUITopRight::create());
    CityGUITopRight* panel = CityScreens::getInstance()->getCityGUITopRight();
    StorageObject* store = building<StorageObject>(1, "STO_1", 1000);
    auto* mine = new ResourcesObject();
    mine->id = 2;
    mine->type = "RES_1";
    data->addToList(mine);
    auto* pump = new ResourcesObject();
    pump->id = 3;
    pump->type = "RES_2";
    data->addToList(pump);
    data->updateMaxCapacity(); // gold 2000

    GameDataMgr::gameState = 2;
    data->addMoney("gold", 500);
    EXPECT_EQ(store->shownAmount, 0) << "a visited city shows its own amounts";
    // The effect runs even while visiting, since the own money did change.
    EXPECT_EQ(panel->goldEffects, 1);

    GameDataMgr::gameState = 0;
    data->addMoney("gold", 1500);
    EXPECT_EQ(data->getMoney("gold"), 2000);
    EXPECT_EQ(store->shownAmount, 1000) << "no town hall: the storage fills to its own limit";
    // 500 + 1500 reaches the maximum of 2000 exactly, which counts as full. Only the RES_1
    // building reacts to gold; the RES_2 one stays as it was.
    EXPECT_TRUE(mine->fullIconShown);
    EXPECT_FALSE(pump->fullIconShown);
    data->addMoney("gold", -1);
    EXPECT_FALSE(mine->fullIconShown);
    // Three non-zero additions so far: 500, 1500 and -1. A loss runs the effect as well.
    EXPECT_EQ(panel->goldEffects, 3);
    data->addMoney("gold", 0);
    EXPECT_EQ(panel->goldEffects, 3) << "nothing gained, no effect";

    const struct {
        const char* key;
        // A pointer to member picks the counter to read on the panel, so one loop serves all three
        // resources.
        int CityGUITopRight::*effects;
    } effects[] = {{"elixir", &CityGUITopRight::elixirEffects},
                   {"darkElixir", &CityGUITopRight::darkElixirEffects},
                   {"coin", &CityGUITopRight::gEffects}};
    for (const auto& e : effects) {
        SCOPED_TRACE(e.key);
        const int before = panel->*e.effects;
        data->addMoney(e.key, 5);
        EXPECT_EQ(panel->*e.effects, before + 1);
    }
    const int gBefore = panel->gEffects;
    data->setMoney("coin", data->getMoney("coin"));
    EXPECT_EQ(panel->gEffects, gBefore) << "the same balance, no effect";
    // Setting coin runs the effect just as adding does, provided that the balance differs.
    data->setMoney("coin", 1);
    EXPECT_EQ(panel->gEffects, gBefore + 1);
}

// The config gives the experience needed to reach each level, and that cost is taken off on the
// way up. From level 1 with 10, gaining 75 makes 85; minus 30 is 55 at level 2, minus 50 is 5 at
// level 3. The 0 for level 4 means no next level, so experience just piles up there.
TEST_F(GameDataMoney, ExperienceLevelsUpThroughEachLevelReached) {
    testing_support::AnalyticsRecorder* analytics = testing_support::AnalyticsRecorder::install();
    testing_support::useConfig({{"LevelUser.json", R"({"2": 30, "3": 50, "4": 0})"}});
    struct Case {
        const char* name;
        int level, exp, gained;
        int levelAfter, expAfter, events;
    };
    const Case cases[] = {
        {"below the next level", 1, 0, 29, 1, 29, 0},
        {"exactly the next level", 1, 0, 30, 2, 0, 1},
        {"two levels at once", 1, 10, 75, 3, 5, 2},
        {"no next level configured", 3, 0, 500, 3, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.level = c.level;
        data->myInfo.exp = c.exp;
        // The recorder serves all the cases, so events of the case before have to go first.
        analytics->sentDesignEvents.clear();
        listener.heard = 0;
        data->addMoney("exp", c.gained);
        EXPECT_EQ(data->myInfo.level, c.levelAfter);
        EXPECT_EQ(data->myInfo.exp, c.expAfter);
        // Expects one identical event for each level gained. The text ends without a level number,
        // so the number of entries is what tells one level from two.
        EXPECT_EQ(analytics->sentDesignEvents,
                  std::vector<std::string>(static_cast<std::size_t>(c.events),
                                           "PLAYER:PLAYER_INFO:EVENT_LEVEL_UP|1|AREA_LEVEL_"));
        // One notice for the whole operation, even when two levels are passed.
        EXPECT_EQ(listener.heard, 1);
    }
}

} // namespace
