// A map object's jobs as the player drives them: the upgrade decision and its refusals, the job's
// timing and its end, the finish now with and without asking, and the cancel's refund.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Shop/BuyResDialog.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Items/ReduceTimeGUI.h"
#include "Game/Effects/TextEffect.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/Wall.h"
#include "Game/MapObject/MapObject.h"
#include "Game/MapObject/StorageObject.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Map/CityMap.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr long long kNow = 1700000000;

class MapObjectJobs : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        testing_support::giveCapacities(100000, 100000, 10000);
        hold(50000, 50000, 500, 1000);
        GameDataMgr::gameState = 0;
        hall = testing_support::addObject<MapObject>(1, "TOW_1", 2, 5);
        hut = testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        object = testing_support::addObject<MapObject>(7, "BAR_1", 2, 1);
        for (MapObject* o : {hall, static_cast<MapObject*>(hut), object}) o->canShowInfo = false;
        object->maxLevel = 5;
        object->duration = 3600;
        object->costElixir = 1000;
        object->townHallLevelRequired = 3;
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static void hold(long long gold, long long elixir, long long darkElixir, long long coin) {
        data()->setMoney({{"gold", gold}, {"elixir", elixir}, {"darkElixir", darkElixir}, {"coin", coin}});
    }
    static long long money(const char* key) { return data()->getMoney(key); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // A running upgrade of `left` seconds still to go.
    void upgradingWith(long long left) {
        object->state = MapObject::kStateUpgrading;
        object->startTime = kNow - (object->duration - left);
        data()->takeBuilder(0, object->id, object->type, object->startTime + object->duration);
    }
    // The first count of seconds whose finish-now price is `price`; 0 when none has it.
    static int secondsPriced(int price) {
        for (int s = 1; s < 400000; ++s)
            if (Utility::getCostToBuyTime(s).amount == price) return s;
        return 0;
    }

public:
    MapObject* hall = nullptr;
    BuilderHutObject* hut = nullptr;
    MapObject* object = nullptr;
    std::vector<int> sent;
};

TEST_F(MapObjectJobs, ExperienceIsTheWholeSquareRootOfTheJobsSeconds) {
    const struct {
        long long seconds;
        int exp;
    } cases[] = {{3600, 60}, {10, 3}, {0, 0}, {1, 1}, {8, 2}, {9, 3}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MapObject::getExpOfJob(c.seconds), c.exp);
    }
}

// The end of a job gives its experience to the player: none for a job of no time.
TEST_F(MapObjectJobs, AFinishedJobAddsItsExperience) {
    const struct {
        long long duration;
        long long gained;
    } cases[] = {{3600, 60}, {10, 3}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        data()->setMoney("exp", 0);
        object->state = MapObject::kStateUpgrading;
        object->duration = c.duration;
        object->finishUpgrade(false);
        EXPECT_EQ(money("exp"), c.gained);
        EXPECT_EQ(object->state, MapObject::kStateNormal);
    }
}

// Remaining time 0 is not over yet: the job ends on the first second it is below zero, with one
// finish request, a level more and its builder free again.
TEST_F(MapObjectJobs, AJobWithNoTimeLeftEndsOneSecondLater) {
    upgradingWith(0);
    ASSERT_EQ(object->getRemainingTime(), 0);
    object->upgrading(0);
    EXPECT_EQ(object->state, MapObject::kStateUpgrading);
    EXPECT_EQ(sentCount(city_cmd::FINISH), 0);

    Utility::setCurTime(kNow + 1);
    object->upgrading(0);
    EXPECT_EQ(object->state, MapObject::kStateNormal);
    EXPECT_EQ(object->level, 2);
    EXPECT_EQ(sentCount(city_cmd::FINISH), 1);
    EXPECT_TRUE(object->finishSent);
    EXPECT_EQ(hut->workTargetId, 0) << "the builder goes free";
}

// Time items count against the time left.
TEST_F(MapObjectJobs, TimeReductionShortensTheJob) {
    upgradingWith(100);
    object->timeReduction = 101;
    object->upgrading(0);
    EXPECT_EQ(object->state, MapObject::kStateNormal);
}

// The upgrade decision, from a normal object: what it sends, takes and shows.
TEST_F(MapObjectJobs, TheUpgradeDecision) {
    struct Case {
        const char* name;
        std::function<void(MapObjectJobs&)> arrange;
        int state;         // afterwards
        long long elixir;  // the player's afterwards
        int upgradeSent;   // 2003 requests
        std::string title; // of the message box, "" for none
        int buyPrice;      // of the buy offer, -1 for none
    };
    const Case cases[] = {
        {"paid and started", [](MapObjectJobs&) {}, MapObject::kStateUpgrading, 49000, 1, "", -1},
        {"town hall too low", [](MapObjectJobs& t) { t.hall->level = 2; }, MapObject::kStateNormal, 50000, 0,
         "NOTIFY_TITLE_HALL_LEVEL", -1},
        {"no free builder",
         [](MapObjectJobs&) {
             MapObject* busy = testing_support::addObject<MapObject>(8, "DEF_1", MapObject::kStateUpgrading, 1);
             busy->canShowInfo = false;
             busy->duration = 600;
             busy->startTime = kNow;
             data()->takeBuilder(0, busy->id, busy->type, kNow + 600);
         },
         MapObject::kStateNormal, 50000, 0, "NOTIFY_TITLE_RELEASE_BUILDER", -1},
        {"too little elixir", [](MapObjectJobs&) { hold(50000, 300, 500, 1000); }, MapObject::kStateNormal, 300, 0, "",
         CityMgr::getPriceToBuyRes(0, 700, 0)},
        {"too little of two",
         [](MapObjectJobs& t) {
             t.object->costGold = 60000;
             hold(50000, 300, 500, 1000);
         },
         MapObject::kStateNormal, 300, 0, "", CityMgr::getPriceToBuyRes(10000, 700, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        object->upgrade();
        step(1.f / 60);
        EXPECT_EQ(object->state, c.state);
        EXPECT_EQ(money("elixir"), c.elixir);
        EXPECT_EQ(sentCount(city_cmd::UPGRADE), c.upgradeSent);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.title.empty()) {
            EXPECT_FALSE(box.showing && !BuyResDialog::getCurInstance()) << box.title;
        } else {
            EXPECT_TRUE(box.showing);
            EXPECT_EQ(box.title, localizedText(c.title));
        }
        BuyResDialog* offer = BuyResDialog::getCurInstance();
        if (c.buyPrice >= 0) {
            ASSERT_NE(offer, nullptr);
            EXPECT_TRUE(offer->isVisible());
            EXPECT_EQ(offer->getPrice(), c.buyPrice);
        } else {
            EXPECT_TRUE(!offer || !offer->isVisible());
        }
    }
}

// A started upgrade: the builder is taken until its end, the request names the hut, the bar
// shows, and with no time at all the job is over at once with its finish request.
TEST_F(MapObjectJobs, DoUpgradeStartsOrFinishesTheJob) {
    object->builderIndex = 0;
    object->doUpgrade();
    EXPECT_EQ(object->state, MapObject::kStateUpgrading);
    EXPECT_EQ(object->startTime, kNow);
    EXPECT_EQ(hut->workTargetId, object->id);
    EXPECT_EQ(hut->busyUntil, kNow + 3600);
    EXPECT_NE(object->getProgressBar(), nullptr);
    EXPECT_EQ(sentCount(city_cmd::UPGRADE), 1);
    EXPECT_EQ(sentCount(city_cmd::FINISH), 0);

    MapObject* fence = testing_support::addObject<MapObject>(9, "DEF_2", 2, 1);
    fence->canShowInfo = false;
    fence->maxLevel = 5;
    fence->duration = 0;
    fence->builderIndex = data()->getFreeBuilder();
    fence->doUpgrade();
    EXPECT_EQ(fence->state, MapObject::kStateNormal);
    EXPECT_EQ(fence->level, 2);
    EXPECT_EQ(fence->getProgressBar(), nullptr);
    EXPECT_EQ(sentCount(city_cmd::FINISH), 1);
}

// Finish now: at most 100 G, or when the player holds no more than the price, it is paid at
// once; above 100 with more G held, the box asks first.
TEST_F(MapObjectJobs, FinishNowAsksOnlyAboveAHundredG) {
    const int at100 = secondsPriced(100), at101 = secondsPriced(101);
    ASSERT_GT(at100, 0);
    ASSERT_GT(at101, 0);
    const struct {
        const char* name;
        int secondsLeft;
        long long coin;
        bool asks;
    } cases[] = {
        {"100 G", at100, 1000, false},
        {"101 G", at101, 1000, true},
        {"101 G, the player has 101", at101, 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        hold(50000, 50000, 500, c.coin);
        upgradingWith(c.secondsLeft);
        object->quickFinish(nullptr, 0);
        step(1.f / 60);
        const bool asked = testing_support::shownMessageBox().showing;
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(object->state, c.asks ? MapObject::kStateUpgrading : MapObject::kStateNormal);
        EXPECT_EQ(sentCount(city_cmd::QUICK_FINISH), c.asks ? 0 : 1);
        const int price = Utility::getCostToBuyTime(c.secondsLeft).amount;
        EXPECT_EQ(money("coin"), c.asks ? c.coin : c.coin - price);
        if (!c.asks) {
            EXPECT_EQ(hut->workTargetId, 0);
        }
    }
}

// Finish now when the G cannot be spent: nothing is sent and the job goes on.
TEST_F(MapObjectJobs, FinishNowWithoutTheGChangesNothing) {
    hold(50000, 50000, 500, 5);
    upgradingWith(secondsPriced(101));
    object->quickFinish(nullptr, 0);
    EXPECT_EQ(object->state, MapObject::kStateUpgrading);
    EXPECT_EQ(sentCount(city_cmd::QUICK_FINISH), 0);
    EXPECT_EQ(money("coin"), 5);
}

// The cancel refunds half of each resource price (rounded down), never G, and only when the
// refund fits the storages; a dark-elixir price of 0 is not held against the dark storage.
TEST_F(MapObjectJobs, CancelRefundsHalfWhenItFits) {
    const struct {
        const char* name;
        int gold, elixir, darkElixir;
        long long heldGold, heldDark;
        int darkCapacity;
        bool cancelled;
    } cases[] = {
        {"halves rounded down", 1001, 301, 0, 1000, 0, 10000, true},
        {"gold over capacity", 1001, 0, 0, 99600, 0, 10000, false},
        {"gold exactly to capacity", 1000, 0, 0, 99500, 0, 10000, true},
        {"no dark price, no dark room", 1000, 0, 0, 1000, 10, 0, true},
        {"dark price, no dark room", 1000, 0, 30, 1000, 10, 0, false},
        {"dark price halved rounded down", 1000, 0, 31, 1000, 10, 10000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_support::giveCapacities(100000, 100000, c.darkCapacity);
        hold(c.heldGold, 1000, c.heldDark, 1000);
        object->costGold = c.gold;
        object->costElixir = c.elixir;
        object->costDarkElixir = c.darkElixir;
        object->costG = 40;
        upgradingWith(600);
        object->doCancelUpgrade();
        step(1.f / 60);
        EXPECT_EQ(object->state, c.cancelled ? MapObject::kStateNormal : MapObject::kStateUpgrading);
        EXPECT_EQ(money("gold"), c.heldGold + (c.cancelled ? c.gold / 2 : 0));
        EXPECT_EQ(money("elixir"), 1000 + (c.cancelled ? c.elixir / 2 : 0));
        EXPECT_EQ(money("darkElixir"), c.heldDark + (c.cancelled ? c.darkElixir / 2 : 0));
        EXPECT_EQ(money("coin"), 1000) << "G is never refunded";
        EXPECT_EQ(sentCount(city_cmd::CANCEL_PLACING), c.cancelled ? 1 : 0);
        EXPECT_EQ(hut->workTargetId, c.cancelled ? 0 : object->id);
        EXPECT_EQ(object->level, 1);
        if (!c.cancelled) {
            EXPECT_EQ(testing_support::shownMessageBox().title, localizedText("NOTIFY_TITLE_UPGRADE_STORAGE"));
        }
    }
}

// A cancelled construction takes the object out of the city.
TEST_F(MapObjectJobs, CancelledConstructionLeavesTheCity) {
    object->state = MapObject::kStateBuilding;
    object->startTime = kNow;
    data()->takeBuilder(0, object->id, object->type, kNow + 3600);
    object->doCancelUpgrade();
    EXPECT_EQ(data()->getBuilding(7), nullptr);
    EXPECT_EQ(hut->workTargetId, 0);
    EXPECT_EQ(money("elixir"), 50500);
}

} // namespace

namespace {

// No free builder: the offer to finish the soonest job; accepted, that job is paid and ends,
// and the waiting object goes on with its upgrade on the builder that came free.
TEST_F(MapObjectJobs, AReleasedBuilderGoesOnToTheWaitingObject) {
    MapObject* busy = testing_support::addObject<MapObject>(8, "DEF_1", MapObject::kStateUpgrading, 1);
    busy->canShowInfo = false;
    busy->duration = 600;
    busy->startTime = kNow - 540;
    data()->takeBuilder(0, busy->id, busy->type, busy->startTime + busy->duration);
    const int price = busy->getQuickFinishCost();
    ASSERT_GT(price, 0);
    ASSERT_LE(price, GameDataMgr::NUM_OF_G_USE_NOTIFY);

    object->upgrade();
    runFor(0.5);
    ASSERT_EQ(testing_support::shownMessageBox().title, localizedText("NOTIFY_TITLE_RELEASE_BUILDER"));
    EXPECT_EQ(object->state, MapObject::kStateNormal);
    ASSERT_TRUE(testing_support::tapMessageBoxAccept());
    runFor(0.5);

    EXPECT_EQ(busy->state, MapObject::kStateNormal);
    EXPECT_EQ(busy->level, 2);
    EXPECT_EQ(sentCount(city_cmd::QUICK_FINISH), 1);
    EXPECT_EQ(object->state, MapObject::kStateUpgrading);
    EXPECT_EQ(hut->workTargetId, object->id);
    EXPECT_EQ(money("coin"), 1000 - price);
    EXPECT_EQ(money("elixir"), 49000);
    EXPECT_EQ(CityMgr::getInstance()->getObjectWaitingBuy(), nullptr);
}

// The upgrade button: nothing on a disabled object; the upgrade screen for the others, a single
// wall telling it which resource pays; a row of walls asks first.
TEST_F(MapObjectJobs, TheUpgradeButtonOpensTheRightScreen) {
    struct Case {
        const char* name;
        std::function<MapObject*()> target;
        int tag;
        bool screen, withElixir;
        std::string box;
    };
    const Case cases[] = {
        {"disabled",
         [this] {
             object->isEnabled = false;
             return object;
         },
         0, false, false, ""},
        {"a building", [this] { return object; }, 141, true, false, ""},
        {"a wall, gold", [] { return testing_support::addObject<Wall>(20, "WAL_1"); }, 0, true, false, ""},
        {"a wall, elixir", [] { return testing_support::addObject<Wall>(20, "WAL_1"); }, 141, true, true, ""},
        {"a row of walls", [] { return testing_support::addObject<ListWall>(21, "WAL_1"); }, 141, false, false,
         "thongbao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        MapObject* target = c.target();
        target->canShowInfo = false;
        engine::RefPtr<engine::Node> button(engine::Node::create());
        button->setTag(c.tag);
        target->upgrade(button.get(), 0);
        runFor(0.5);
        BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
        EXPECT_EQ(screen->isShowing(), c.screen);
        if (c.screen) {
            EXPECT_EQ(screen->getBuilding(), target);
            EXPECT_EQ(screen->getMode(), 1);
            EXPECT_TRUE(screen->isUpgradeMode());
            EXPECT_EQ(screen->isWithElixir(), c.withElixir);
        }
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, !c.box.empty());
        if (!c.box.empty()) {
            EXPECT_EQ(box.title, localizedText(c.box));
        }
        EXPECT_EQ(sentCount(city_cmd::UPGRADE) + sentCount(city_cmd::UPGRADE_WALL), 0) << "asking sends nothing";
    }
}

// The information button: the screen on this object with its hit points.
TEST_F(MapObjectJobs, TheInformationScreenShowsTheHitPoints) {
    object->hitPoints = 640;
    object->infoBuilding(nullptr, 0);
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(screen->getMode(), 0);
    ASSERT_EQ(screen->getRows().size(), 1u);
    EXPECT_EQ(screen->getRows()[0].icon, "Hitpoints_Icon");
    EXPECT_EQ(screen->getRows()[0].value, 640);
    EXPECT_EQ(screen->getRows()[0].extra, "");
}

// Time items shorten the running job by their value each and are told to the server; the
// server's start time moves the builder's end with the job.
TEST_F(MapObjectJobs, TimeItemsAndANewStartTime) {
    upgradingWith(600);
    DataInventoryItem item;
    item.type = 3;
    item.value = 120;
    const std::size_t before = sent.size();
    object->useReduceItem(item, 2);
    EXPECT_EQ(object->reduceItemCount, 2);
    EXPECT_EQ(object->timeReduction, 240);
    EXPECT_EQ(object->getRemainingTime(), 360);
    EXPECT_EQ(sent.size(), before + 1);
    object->useReduceItem(item, 0);
    EXPECT_EQ(object->reduceItemCount, 2) << "no items, no change";

    // The item screen opens on the busy object while time items are held.
    DataInventoryItem held = item;
    held.type = DataInventoryItem::kTimeReduction;
    held.count = 3;
    data()->addItem(held);
    object->reduceTime(nullptr, 0);
    EXPECT_EQ(ReduceTimeGUI::getInstance()->getBuilding(), object);

    object->updateStartTime(static_cast<int>(kNow + 50));
    EXPECT_EQ(hut->busyUntil, kNow + 50 + 3600);
}

} // namespace

namespace {

// A wall is paid in one resource: gold, or elixir when the elixir button chose it.
TEST_F(MapObjectJobs, AWallIsPaidInTheResourceItsButtonChose) {
    const struct {
        bool withElixir;
        long long gold, elixir;
        int sentWall;
    } cases[] = {{false, 49000, 50000, 1}, {true, 50000, 49500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withElixir);
        TearDown();
        SetUp();
        Wall* wall = testing_support::addObject<Wall>(20, "WAL_1");
        wall->canShowInfo = false;
        wall->maxLevel = 5;
        wall->costGold = 1000;
        wall->costElixir = 500;
        wall->payWithElixir = c.withElixir;
        wall->upgrade();
        EXPECT_EQ(money("gold"), c.gold);
        EXPECT_EQ(money("elixir"), c.elixir);
        EXPECT_EQ(sentCount(city_cmd::UPGRADE_WALL), c.sentWall);
        EXPECT_EQ(sentCount(city_cmd::UPGRADE), 0);
    }
}

// A new object put down is bought: it joins the player's lists, the highest id follows it, and
// the placement is sent.
TEST_F(MapObjectJobs, ANewObjectBoughtJoinsTheCity) {
    data()->myInfo.lastObjectId = 40;
    auto* fresh = new MapObject();
    fresh->id = 41;
    fresh->type = "DEF_1";
    fresh->state = MapObject::kStateNotPlaced;
    fresh->level = 1;
    fresh->canShowInfo = false;
    fresh->duration = 60;
    fresh->costGold = 250;
    fresh->builderIndex = 0;
    fresh->doUpgrade();
    EXPECT_EQ(data()->getBuilding(41), fresh);
    EXPECT_EQ(fresh->state, MapObject::kStateBuilding);
    EXPECT_EQ(data()->myInfo.lastObjectId, 41);
    EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 1);
    EXPECT_EQ(money("gold"), 49750);
    EXPECT_EQ(hut->workTargetId, 41);
    fresh->release();
}

} // namespace

namespace {

// The floating texts on the city map, with their kind's colour and where they rose from.
struct Floating {
    std::string text;
    engine::Color3B color;
    engine::Vec2 at;
};
std::vector<Floating> floatingTexts(engine::Node* map) {
    std::vector<Floating> texts;
    for (engine::Node* child : map->getChildren())
        if (auto* text = dynamic_cast<TextEffect*>(child))
            if (text->getLabel())
                texts.push_back({text->getLabel()->getString(), text->getLabel()->getColor(), text->getPosition()});
    return texts;
}

// Every kind that leaves its jobs to the base shows the experience of a finished job, the time
// items took off, and loses its placement buttons when put down.
TEST_F(MapObjectJobs, EveryKindFloatsItsJobsTextsAndDropsItsPlacementButtons) {
    const struct {
        const char* name;
        std::function<MapObject*()> make;
        const char* code;
    } kinds[] = {
        {"plain", [] { return static_cast<MapObject*>(new MapObject()); }, "BAR_1"},
        {"defence", [] { return static_cast<MapObject*>(new DefenseObject()); }, "DEF_1"},
        {"storage", [] { return static_cast<MapObject*>(new StorageObject()); }, "STO_1"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        CityMap* map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        ASSERT_NE(map, nullptr);
        // Of the kind, filed by the city (which takes the reference over) unless new.
        const auto make = [&](int id, int state) {
            MapObject* o = k.make();
            o->id = id;
            o->type = k.code;
            o->state = state;
            o->level = 1;
            o->canShowInfo = false;
            if (state != MapObject::kStateNotPlaced) data()->addToList(o);
            return o;
        };

        MapObject* job = make(30, MapObject::kStateUpgrading);
        job->setPosition(4, 14);
        job->duration = 3600;
        job->startTime = kNow - 600;
        DataInventoryItem item;
        item.type = 3;
        item.value = 120;
        job->useReduceItem(item, 2);
        std::vector<Floating> texts = floatingTexts(map);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "-" + Utility::timeToShortString(240));
        EXPECT_EQ(texts[0].color, TextEffect::colorOf(24));
        EXPECT_EQ(texts[0].at, job->getPosition());

        const engine::Vec2 tile = job->getPosition();
        job->finishUpgrade(false);
        texts = floatingTexts(map);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1].text, Utility::standardNumber(60));
        EXPECT_EQ(texts[1].color, TextEffect::colorOf(25));
        EXPECT_EQ(texts[1].at, tile - engine::Vec2(7, 0));

        // No experience, no text.
        MapObject* quick = make(31, MapObject::kStateUpgrading);
        quick->duration = 0;
        quick->finishUpgrade(false);
        EXPECT_EQ(floatingTexts(map).size(), 2u);

        MapObject* fresh = make(32, MapObject::kStateNotPlaced);
        fresh->builderIndex = 0;
        fresh->duration = 60;
        fresh->anchorNode = engine::Node::create();
        fresh->anchorNode->retain();
        for (int tag : {51, 52, 53}) fresh->anchorNode->addChild(engine::Node::create(), 0, tag);
        fresh->doUpgrade();
        EXPECT_EQ(fresh->state, MapObject::kStateBuilding);
        EXPECT_EQ(fresh->anchorNode->getChildByTag(51), nullptr);
        EXPECT_EQ(fresh->anchorNode->getChildByTag(52), nullptr);
        EXPECT_NE(fresh->anchorNode->getChildByTag(53), nullptr) << "only the placement buttons go";
        fresh->release();
    }
}

} // namespace
