// The player's change notices: each change tells every listener once, with the notice of what
// changed, and the head-up panels show what they hear only while they live.
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/StorageObject.h"
#include "engine/base/Ref.h"
#include "support/AppFixture.h"
#include "support/CityData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Heard = std::vector<std::string>;

// Each override appends one entry, so heard keeps the order of the calls and a notice told twice
// shows as two entries. Arguments become part of the text, so a right notice with a wrong key or
// count fails the comparison as well: a count of 3 must read "achievements 3".
struct RecordingListener : GameDataListener {
    void onMoneyChanged() override { heard.push_back("money"); }
    void onMoneyEffect(const std::string& key) override { heard.push_back("effect " + key); }
    void onTroopsChanged() override { heard.push_back("troops"); }
    void onBuildersChanged() override { heard.push_back("builders"); }
    void onShopNoticeChanged() override { heard.push_back("shop"); }
    void onAchievementsChanged(int finished) override { heard.push_back("achievements " + std::to_string(finished)); }
    void onBadgeRaised(const std::string& badge) override { heard.push_back("badge " + badge); }
    void onEventsChanged() override { heard.push_back("events"); }
    void onDarkElixirStorageBuilt() override { heard.push_back("dark elixir storage"); }
    Heard heard;
};

// Two listeners are listed for every test, so a notice that reached just the first of them, or
// reached one twice, would be seen.
class GameDataNotices : public testing_support::AppFixture {
protected:
    // The base fixture is set up first, as the player state is asked for right after it. The list
    // is given the addresses of two members of this fixture, so both have to leave it again in
    // TearDown().
    void SetUp() override {
        AppFixture::SetUp();
        data = GameDataMgr::getInstance();
        GameDataMgr::addListener(&first);
        GameDataMgr::addListener(&second);
    }
    // The listeners go before the fixture that holds them does. The two tests that reset the
    // process have emptied the list by the time this runs, so removing a listener that is no
    // longer listed has to be harmless.
    void TearDown() override {
        GameDataMgr::removeListener(&first);
        GameDataMgr::removeListener(&second);
        AppFixture::TearDown();
    }
    // A decoration filed by the city, which takes the reference over.
    static MapObject* decoration(int id) {
        auto* o = engine::create<MapObject>();
        // The created object's own reference belongs to the autorelease pool, as with the panels
        // further down. This extra one is the reference the city takes over; without it the city
        // would keep an object the pool is about to release.
        o->retain();
        o->id = id;
        o->type = "DEC_1";
        return o;
    }
    // Fetched once in SetUp(). After resetProcessState() there is no current instance, so the
    // tests that reset ask getInstance() again and leave this pointer alone.
    GameDataMgr* data = nullptr;
    RecordingListener first;
    RecordingListener second;
};

TEST_F(GameDataNotices, EachChangeIsToldOnceWithItsNotice) {
    // The expected entries are compared in order, so "effect gold" has to come before "money". An
    // empty list means that the change must be silent.
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> change;
        Heard heard;
    };
    const std::vector<Case> cases = {
        {"gold added", [](GameDataMgr* d) { d->addMoney("gold", 5); }, {"effect gold", "money"}},
        {"elixir spent", [](GameDataMgr* d) { d->addMoney("elixir", -5); }, {"effect elixir", "money"}},
        {"dark elixir added", [](GameDataMgr* d) { d->addMoney("darkElixir", 5); }, {"effect darkElixir", "money"}},
        {"G added", [](GameDataMgr* d) { d->addMoney("coin", 5); }, {"effect coin", "money"}},
        {"gold added to full storages: the effect runs, nothing changes",
         [](GameDataMgr* d) {
             // The field is written directly, because setMoney() could tell "money" by itself and
             // blur what is expected. With the storages full, the 5 added leave the amount as it
             // was, so the effect is heard without "money".
             d->myInfo.gold = d->getMaxCapacity("gold");
             d->addMoney("gold", 5);
         },
         {"effect gold"}},
        {"nothing added", [](GameDataMgr* d) { d->addMoney("gold", 0); }, {}},
        {"experience, without an effect", [](GameDataMgr* d) { d->addMoney("exp", 3); }, {"money"}},
        {"G set", [](GameDataMgr* d) { d->setMoney("coin", 9); }, {"effect coin", "money"}},
        {"G set to what it is", [](GameDataMgr* d) { d->setMoney("coin", 0); }, {}},
        {"gold set, without an effect", [](GameDataMgr* d) { d->setMoney("gold", 7); }, {"money"}},
        {"two amounts set at once",
         [](GameDataMgr* d) {
             // Both amounts go in through one call and make one notice. Telling it per amount
             // would give "money" twice and fail.
             d->setMoney({{"gold", 7}, {"elixir", 8}});
         },
         {"money"}},
        {"a troop count set", [](GameDataMgr* d) { d->updateTroopNumber("ARM_1", 3); }, {"troops"}},
        {"a troop lost", [](GameDataMgr* d) { d->removeTroop("ARM_1"); }, {"troops"}},
        {"a building added at home",
         [](GameDataMgr* d) {
             // The game state decides whether the same addToList() tells the shop. It is static
             // and the loop below does not reset it, so each case that depends on it sets it
             // first.
             GameDataMgr::gameState = GameState::kOwnCity;
             d->addToList(decoration(1));
         },
         {"shop"}},
        {"a building added in a visited city",
         [](GameDataMgr* d) {
             GameDataMgr::gameState = GameState::kVisit;
             d->addToList(decoration(1));
         },
         {}},
        {"a building removed",
         [](GameDataMgr* d) {
             // Adding during a visit is silent, as the case before shows, so the single "shop"
             // expected here can only come from the removal.
             GameDataMgr::gameState = GameState::kVisit;
             d->addToList(decoration(1));
             d->removeBuilding(d->getBuilding(1));
         },
         {"shop"}},
        {"the daily quest reached",
         [](GameDataMgr* d) {
             DailyQuestData quest;
             // The quest asks for 4 and the number set is 4, which is enough to raise the badge.
             // Handing over the quest itself must tell nothing, or a further entry would be heard.
             quest.number = 4;
             d->setDailyQuest(quest);
             d->setDailyQuestNumber(4);
         },
         {"badge daily_quest"}},
        {"the daily quest short of it",
         [](GameDataMgr* d) {
             DailyQuestData quest;
             quest.number = 4;
             d->setDailyQuest(quest);
             // 3 against the 4 asked for falls short, so no badge is raised.
             d->updateDailyQuest(3);
         },
         {}},
        {"builders", [](GameDataMgr* d) { d->notifyBuildersChanged(); }, {"builders"}},
        {"the shop's notice", [](GameDataMgr* d) { d->notifyShopNoticeChanged(); }, {"shop"}},
        {"achievements", [](GameDataMgr* d) { d->notifyAchievementsChanged(3); }, {"achievements 3"}},
        {"a badge", [](GameDataMgr* d) { d->notifyBadgeRaised("month_gift"); }, {"badge month_gift"}},
        {"events", [](GameDataMgr* d) { d->notifyEventsChanged(); }, {"events"}},
        {"the dark-elixir storage", [](GameDataMgr* d) { d->notifyDarkElixirStorageBuilt(); }, {"dark elixir storage"}},
    };
    // Every case starts from the same player state, so cases can be added or moved without
    // changing what the others hear.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->resetDataCity();
        // A fresh struct holds 0 of "coin", which is what makes setting it to 0 a change of
        // nothing.
        data->myInfo = UserInfoStruct();
        // Gives the case that spends 5 elixir something to spend: 20 becomes 15.
        data->myInfo.elixir = 20;
        // Both troop cases work on ARM_1, so it has to be in the list again after an earlier case
        // changed or removed it.
        data->troopList = {{"ARM_1", 5, 1}};
        data->setDailyQuest(DailyQuestData());
        // Cleared after the preparation and right before the change, so that a notice caused by
        // the resetting is not counted as the case's own.
        first.heard.clear();
        second.heard.clear();
        c.change(data);
        EXPECT_EQ(first.heard, c.heard);
        EXPECT_EQ(second.heard, c.heard) << "every listener hears it";
    }
}

TEST_F(GameDataNotices, AListenerMadeBeforeThePlayerStateHearsIt) {
    testing_support::resetProcessState();
    RecordingListener early;
    GameDataMgr::addListener(&early);
    // The list of listeners does not belong to the player state: adding to it works with no
    // instance and must not make one.
    ASSERT_EQ(GameDataMgr::getCurInstance(), nullptr);
    // This call makes the instance, and the listener added earlier hears its first change. Making
    // the instance must itself be silent, since exactly one "money" is expected.
    GameDataMgr::getInstance()->setMoney("gold", 3);
    EXPECT_EQ(early.heard, Heard{"money"});
    // The list holds the address of a local, so it has to be taken out before the test returns.
    GameDataMgr::removeListener(&early);
}

TEST_F(GameDataNotices, AResetOfTheProcessEmptiesTheList) {
    testing_support::resetProcessState();
    // The same change gives "money" in the test above. Here the listener was listed in SetUp(),
    // before the reset, and must hear nothing.
    GameDataMgr::getInstance()->setMoney("gold", 3);
    EXPECT_TRUE(first.heard.empty()) << "listed before the reset";
}

// ---- the head-up panels ------------------------------------------------------------------------

TEST_F(GameDataNotices, EachPanelShowsWhatItHears) {
    // The references keep the panels alive for the whole test. None of them is passed to
    // addListener() here: the panels list themselves.
    engine::RefPtr<CityGUITopRight> topRight(CityGUITopRight::create());
    engine::RefPtr<CityGUITopCenter> topCenter(CityGUITopCenter::create());
    engine::RefPtr<CityGUITopLeft> topLeft(CityGUITopLeft::create());
    engine::RefPtr<CityGUIRight> right(CityGUIRight::create());
    testing_support::addObject<StorageObject>(1, "STO_3");
    struct Case {
        const char* name;
        std::function<void(GameDataMgr*)> change;
        std::function<bool()> shown;
    };
    const std::vector<Case> cases = {
        {"gold", [](GameDataMgr* d) { d->addMoney("gold", 5); }, [&] { return topRight->goldEffects == 1; }},
        {"elixir", [](GameDataMgr* d) { d->addMoney("elixir", 5); }, [&] { return topRight->elixirEffects == 1; }},
        {"dark elixir", [](GameDataMgr* d) { d->addMoney("darkElixir", 5); },
         [&] { return topRight->darkElixirEffects == 1; }},
        {"G", [](GameDataMgr* d) { d->setMoney("coin", 5); }, [&] { return topRight->gEffects == 1; }},
        {"the dark-elixir storage", [](GameDataMgr* d) { d->notifyDarkElixirStorageBuilt(); },
         [&] { return topRight->darkElixirShown; }},
        {"troops", [](GameDataMgr* d) { d->notifyTroopsChanged(); }, [&] { return topCenter->troopTotalUpdates == 1; }},
        {"builders", [](GameDataMgr* d) { d->notifyBuildersChanged(); },
         [&] { return topCenter->builderUpdates == 1; }},
        {"a badge", [](GameDataMgr* d) { d->notifyBadgeRaised("month_gift"); },
         [&] { return topLeft->isNotifyShown("month_gift"); }},
        {"events", [](GameDataMgr* d) { d->notifyEventsChanged(); }, [&] { return topLeft->eventChecks == 1; }},
        {"the shop's notice", [](GameDataMgr* d) { d->notifyShopNoticeChanged(); },
         [&] { return right->shopNotifyUpdates == 1; }},
        {"achievements", [](GameDataMgr* d) { d->notifyAchievementsChanged(4); },
         [&] { return right->getAchievementNotify() == 4; }},
    };
    // The panels are shared and their counts are not reset between cases. Checking that nothing is
    // shown before the change therefore also catches a notice that reached the wrong place: if
    // adding gold ran the elixir effect too, elixirEffects would already be 1 when its case
    // starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.shown());
        c.change(data);
        EXPECT_TRUE(c.shown());
    }
}

// What the panels below do with a notice, written down; after they go, nothing is.
Heard told;

// Only the reactions are replaced, so the way from a notice to runEffectGold() or
// checkToShowDarkElixir() is still the panel's own. They write to a list outside the test, which
// is still there should a panel be told late.
struct WatchedTopRight : CityGUITopRight {
    void onMoneyChanged() override { told.push_back("money"); }
    void runEffectGold() override { told.push_back("gold"); }
    void checkToShowDarkElixir() override { told.push_back("dark elixir"); }
};
struct WatchedTopCenter : CityGUITopCenter {
    void updateTotalTroop() override { told.push_back("troops"); }
    void updateBuilder() override { told.push_back("builders"); }
};
struct WatchedTopLeft : CityGUITopLeft {
    void showNotify(const std::string& key) override { told.push_back(key); }
    void checkEvent() override { told.push_back("events"); }
};
// The count is left out of the entry, as it matters here only whether the panel reacts. The test
// above checks the count.
struct WatchedRight : CityGUIRight {
    void updateShopNotify() override { told.push_back("shop"); }
    void showAchievementNotify(int) override { told.push_back("achievements"); }
};

TEST_F(GameDataNotices, APanelThatLeftHearsNothing) {
    // Used twice with the same notices, once with the panels alive and once after they went, so a
    // difference in what is told comes from the panels.
    const auto tellAll = [this] {
        data->addMoney("gold", 5);
        data->notifyDarkElixirStorageBuilt();
        data->notifyTroopsChanged();
        data->notifyBuildersChanged();
        data->notifyBadgeRaised("daily_quest");
        data->notifyEventsChanged();
        data->notifyShopNoticeChanged();
        data->notifyAchievementsChanged(1);
    };
    {
        engine::RefPtr<engine::Node> panels[] = {
            engine::RefPtr<engine::Node>(engine::create<WatchedTopRight>()),
            engine::RefPtr<engine::Node>(engine::create<WatchedTopCenter>()),
            engine::RefPtr<engine::Node>(engine::create<WatchedTopLeft>()),
            engine::RefPtr<engine::Node>(engine::create<WatchedRight>()),
        };
        // Building a panel may already call some of the replaced methods, so the list is emptied
        // before the notices are sent.
        told.clear();
        tellAll();
        // The order follows tellAll(), with adding gold giving two entries, the effect first.
        EXPECT_EQ(told, (Heard{"gold", "money", "dark elixir", "troops", "builders", "daily_quest", "events", "shop",
                               "achievements"}));
    }
    // The references above ended with the block, but the pool still holds the one from create().
    // Without this the panels would live on and go on hearing.
    engine::AutoreleasePool::getInstance().clear(); // the panels go
    told.clear();
    first.heard.clear();
    tellAll();
    EXPECT_TRUE(told.empty());
    // Adding gold tells two notices and the other seven calls one each, which makes 9. The second
    // 5 gold must still fit in the storages; if they were full, "money" would be missing and the
    // size would be 8.
    EXPECT_EQ(first.heard.size(), 9u) << "the other listeners still hear";
}

} // namespace
