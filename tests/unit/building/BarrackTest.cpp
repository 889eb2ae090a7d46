// The barracks' training on the synchronised clock: the bonus, the finish request and its
// once-only flag, the early announcement, the hold while the camps are full, removing troops,
// the finish now, the upgrade's pause and the server's answers.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataListener.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/GUIs/GameViews.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/GUIs/Train/TrainTroopGUI.h"
#include "Game/MapObject/ArmyCampObject.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

constexpr long long kNow = 1700000000;
// ARM_1: 20 s, 25 % off for the whole test (15 s); ARM_2: 30 s, no bonus, two spaces; ARM_4
// trains for dark elixir.
constexpr const char* kTroopBase = R"({"ARM_1": {"housingSpace": 1, "trainingTime": 20},
    "ARM_2": {"housingSpace": 2, "trainingTime": 30}, "ARM_4": {"housingSpace": 5, "trainingTime": 90}})";
constexpr const char* kTroops = R"({"ARM_1": {"1": {"trainingElixir": 25}, "2": {"trainingElixir": 40}},
    "ARM_2": {"1": {"trainingElixir": 50}}, "ARM_4": {"1": {"trainingDarkElixir": 70}}})";
constexpr const char* kReduce = R"({"ARM_1": {"start": 0, "end": 4102444800, "percent": 25}})";

class Barracks : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        testing_support::useConfig(
            {{"TroopBase.json", kTroopBase}, {"Troop.json", kTroops}, {"TroopReduce.json", kReduce}});
        testing_support::giveCapacities(100000, 100000, 10000);
        data()->setMoney({{"gold", 0}, {"elixir", 1000}, {"darkElixir", 100}, {"coin", 0}});
        camp = testing_support::addObject<ArmyCampObject>(40, "AMC_1");
        camp->armyCamp.capacity = 20;
        data()->setTroopList({});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        barrack = addBarrack(7);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static BarrackObject* addBarrack(int id) {
        auto* b = testing_support::addObject<BarrackObject>(id, "BAR_1");
        b->canShowInfo = false;
        b->loadConfigData();
        return b;
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The barracks' tick at that many seconds after kNow.
    void tickAt(long long seconds, BarrackObject* b = nullptr) {
        Utility::setCurTime(kNow + seconds);
        (b ? b : barrack)->loop();
    }
    // Troops already known to the server, the first started `elapsed` seconds ago.
    void training(std::vector<TroopStruct> queue, long long elapsed = 0) {
        barrack->realQueue = std::move(queue);
        barrack->startTime = Utility::getCurTime() - elapsed;
    }
    static int armyOf(const char* type) { return data()->getTroopNumber(type); }
    // The server's answer to the finish request in flight: accepted for that barracks, with the
    // next troop's start time; refused (code != 0) with an empty body.
    static void answerFinish(int code, int barrackId = 0, long long time = 0) {
        const Body body = code == 0 ? Body().intv(barrackId).dbl(static_cast<double>(time)) : Body();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::FINISH_TRAIN_TROOP, code, body)));
    }

    ArmyCampObject* camp = nullptr;
    BarrackObject* barrack = nullptr;
    std::vector<int> sent;
};

TEST_F(Barracks, TheTimeBonusComesOffTheTrainingTime) {
    const struct {
        const char* reduce;
        long long seconds; // of ARM_1's 20
    } cases[] = {
        {kReduce, 15},
        {R"({})", 20},
        {R"({"ARM_1": {"start": 0, "end": 4102444800, "percent": 33}})", 13}, // 20 x 67 / 100, whole
        {R"({"ARM_1": {"start": 0, "end": 1600000000, "percent": 25}})", 20}, // the event is over
        {R"({"ARM_1": {"start": 0, "end": 4102444800, "percent": 150}})", 0}, // never below zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reduce);
        testing_support::useConfig({{"TroopReduce.json", c.reduce}});
        EXPECT_EQ(BarrackObject::trainingTimeOf("ARM_1"), c.seconds);
    }
}

// 15 s of training: not due at 15 s (0 left), due at 16 s; one request while it is answered,
// whichever barracks asks.
TEST_F(Barracks, TheFinishIsAskedOnceOnTheFirstTickSixteenSecondsOn) {
    barrack->addTroop("ARM_1");
    EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), 1);
    EXPECT_EQ(barrack->startTime, kNow);
    tickAt(15);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 0);
    tickAt(16);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 1);
    EXPECT_TRUE(BarrackObject::sentFinishTroop);
    tickAt(17);
    BarrackObject* other = addBarrack(8);
    other->realQueue = {TroopStruct("ARM_1", 1, 1)};
    other->startTime = kNow;
    tickAt(18, other);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 1) << "one finish in flight over all barracks";

    answerFinish(0, 7, kNow + 15);
    EXPECT_FALSE(BarrackObject::sentFinishTroop);
    tickAt(19, other);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 2);
}

// The only troop known to the server: the rest is announced when 2 s remain, not before.
TEST_F(Barracks, OneKnownTroopAnnouncesThePendingOnesTwoSecondsBefore) {
    for (int i = 0; i < 3; ++i) barrack->addTroop("ARM_1");
    barrack->addTroop("ARM_2");
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 1, 1}}));
    EXPECT_EQ(barrack->pendingQueue, (std::vector<TroopStruct>{{"ARM_1", 2, 1}, {"ARM_2", 1, 1}}));
    tickAt(12);
    EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), 1);
    tickAt(13);
    EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), 3) << "one request per pending entry";
    EXPECT_TRUE(barrack->pendingQueue.empty());
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 3, 1}, {"ARM_2", 1, 1}}));
}

// Full camps: the due troop is held at due (0 left, bar full), no request, the sign says why;
// the first tick with room asks.
TEST_F(Barracks, FullCampsHoldTheDueTroopUntilThereIsRoom) {
    data()->setTroopList({TroopStruct("ARM_1", 20, 1)});
    training({TroopStruct("ARM_1", 2, 1)});
    tickAt(10);
    EXPECT_TRUE(barrack->trainingBar.isShown());
    tickAt(16);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 0);
    EXPECT_TRUE(barrack->isFull);
    EXPECT_EQ(barrack->startTime, kNow + 16 - 15);
    tickAt(40);
    EXPECT_EQ(barrack->startTime, kNow + 40 - 15);
    EXPECT_EQ(barrack->getTrainTimeRemain(), 0);
    EXPECT_FALSE(barrack->trainingBar.isShown());
    EXPECT_EQ(barrack->trainingBar.getSignKey(), "STATUS_STOP");

    data()->setTroopList({TroopStruct("ARM_1", 19, 1)});
    tickAt(41);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 1);
    EXPECT_FALSE(barrack->isFull);
}

// The bar's fill: the part of the troop's time done; full once due.
TEST_F(Barracks, TheBarShowsTheTroopInTraining) {
    training({TroopStruct("ARM_2", 1, 1)}, 6);
    tickAt(0);
    ASSERT_TRUE(barrack->trainingBar.isShown());
    EXPECT_EQ(barrack->shownTroopType, "ARM_2");
    EXPECT_EQ(barrack->trainingBar.getIcon(), "train_troop_gui/small_icon/ARM_2.png");
    EXPECT_FLOAT_EQ(barrack->trainingBar.getBar()->getPercent(), 20.f);
    tickAt(24);
    EXPECT_FLOAT_EQ(barrack->trainingBar.getBar()->getPercent(), 100.f);
}

// The next troop starts when the one before was due, not when the answer came.
TEST_F(Barracks, BackToBackTroopsStartAtThePreviousDueTime) {
    training({TroopStruct("ARM_1", 2, 1)});
    tickAt(16);
    Utility::setCurTime(kNow + 20); // the answer takes its time
    barrack->finishTroop(true);
    EXPECT_EQ(barrack->startTime, kNow + 15);
    answerFinish(0, 99, kNow + 15); // its confirmation, for a barracks not in this city
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 1, 1}}));
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 1, 1}}));
    EXPECT_EQ(armyOf("ARM_1"), 1);
    tickAt(30);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 1);
    tickAt(31);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 2);
    barrack->finishTroop(true);
    EXPECT_TRUE(barrack->realQueue.empty());
    EXPECT_EQ(armyOf("ARM_1"), 2);
    EXPECT_EQ(barrack->trainingBar.getSignKey(), "STATUS_FREE");
    barrack->finishTroop(true);
    EXPECT_EQ(armyOf("ARM_1"), 2) << "an answer with nothing left to finish finishes nothing";
}

TEST_F(Barracks, QueueFiguresOnExactTimes) {
    EXPECT_EQ(barrack->getTrainTimeRemain(), 0);
    EXPECT_EQ(barrack->totalTrainTime(), 0);
    EXPECT_EQ(barrack->getQueueLength(), 0);
    training({TroopStruct("ARM_1", 2, 1)}, 5);
    barrack->pendingQueue = {TroopStruct("ARM_2", 1, 1), TroopStruct("ARM_1", 1, 1)};
    EXPECT_EQ(barrack->getTrainTimeRemain(), 10);
    EXPECT_EQ(barrack->totalTrainTime(), 3 * 15 + 30 - 5);
    EXPECT_EQ(barrack->getQueueLength(), 3 * 1 + 2);
    EXPECT_EQ(barrack->getTotalOfType("ARM_1"), 3);
    EXPECT_TRUE(barrack->isInRealQueue("ARM_1"));
    EXPECT_FALSE(barrack->isInRealQueue("ARM_2"));
}

// Removing: a pending troop comes back at once, a sent one only once the server confirms; two
// cancellations wait at most; a refused one is dropped without refund.
TEST_F(Barracks, RemovingTroops) {
    struct Case {
        const char* name;
        std::function<void(Barracks&)> act;
        long long elixir, darkElixir; // the player's afterwards (1000 and 100 before)
        int cancelsSent;
        std::vector<TroopStruct> real, pending;
        size_t cancelsWaiting;
    };
    const std::vector<TroopStruct> real = {{"ARM_1", 2, 1}, {"ARM_4", 1, 1}};
    const Case cases[] = {
        {"pending", [](Barracks& t) { t.barrack->removeTroop("ARM_2"); }, 1050, 100, 0, real, {{"ARM_1", 1, 1}}, 0},
        {"pending, researched",
         [](Barracks& t) {
             std::vector<TroopStruct> research = {{"ARM_1", 0, 2}};
             data()->getResearchList(research);
             t.barrack->removeTroop("ARM_1");
         },
         1040,
         100,
         0,
         real,
         {{"ARM_2", 1, 1}},
         0},
        {"sent, waiting",
         [](Barracks& t) { t.barrack->removeTroop("ARM_4"); },
         1000,
         100,
         1,
         real,
         {{"ARM_2", 1, 1}, {"ARM_1", 1, 1}},
         1},
        {"sent, confirmed",
         [](Barracks& t) {
             t.barrack->removeTroop("ARM_4");
             t.barrack->cancelRealTroop(true);
         },
         1000,
         170,
         1,
         {{"ARM_1", 2, 1}},
         {{"ARM_2", 1, 1}, {"ARM_1", 1, 1}},
         0},
        {"sent, refused",
         [](Barracks& t) {
             t.barrack->removeTroop("ARM_4");
             t.barrack->cancelRealTroop(false);
         },
         1000,
         100,
         1,
         real,
         {{"ARM_2", 1, 1}, {"ARM_1", 1, 1}},
         0},
        {"a third waiting one",
         [](Barracks& t) {
             t.barrack->pendingQueue.clear();
             for (int i = 0; i < 3; ++i) t.barrack->removeTroop("ARM_1");
         },
         1000,
         100,
         2,
         real,
         {},
         2},
        {"not queued",
         [](Barracks& t) { t.barrack->removeTroop("ARM_5"); },
         1000,
         100,
         0,
         real,
         {{"ARM_2", 1, 1}, {"ARM_1", 1, 1}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        training(real);
        barrack->pendingQueue = {{"ARM_2", 1, 1}, {"ARM_1", 1, 1}};
        c.act(*this);
        EXPECT_EQ(data()->getMoney("elixir"), c.elixir);
        EXPECT_EQ(data()->getMoney("darkElixir"), c.darkElixir);
        EXPECT_EQ(sentCount(training_cmd::CANCEL_TRAIN_TROOP), c.cancelsSent);
        EXPECT_EQ(barrack->realQueue, c.real);
        EXPECT_EQ(barrack->pendingQueue, c.pending);
        EXPECT_EQ(barrack->cancelRequests.size(), c.cancelsWaiting);
    }
}

// The last sent troop cancelled: the first pending one goes to the server and starts now.
TEST_F(Barracks, CancellingTheLastSentTroopStartsTheNextPendingOne) {
    training({TroopStruct("ARM_1", 1, 1)}, 7);
    barrack->pendingQueue = {{"ARM_2", 2, 1}};
    barrack->removeTroop("ARM_1");
    Utility::setCurTime(kNow + 3);
    barrack->cancelRealTroop(true);
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_2", 1, 1}}));
    EXPECT_EQ(barrack->pendingQueue, (std::vector<TroopStruct>{{"ARM_2", 1, 1}}));
    EXPECT_EQ(barrack->startTime, kNow + 3);
    EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), 1);
    EXPECT_EQ(data()->getMoney("elixir"), 1025);
}

// Finish now: everything announced, the server told once, every troop to the army. Not while a
// cancellation waits: the server would finish what this barracks may still lose.
TEST_F(Barracks, FinishNow) {
    const struct {
        bool cancelWaiting;
        int announced, quickSent, army;
    } cases[] = {{false, 1, 1, 4}, {true, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelWaiting);
        TearDown();
        SetUp();
        training({TroopStruct("ARM_1", 2, 1)}, 3);
        barrack->pendingQueue = {{"ARM_1", 2, 1}};
        if (c.cancelWaiting) barrack->cancelRequests = {"ARM_1"};
        barrack->quickTrain(nullptr, 0);
        EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), c.announced);
        EXPECT_EQ(sentCount(training_cmd::QUICK_TRAINING), c.quickSent);
        EXPECT_EQ(armyOf("ARM_1"), c.army);
        EXPECT_EQ(barrack->realQueue.empty(), !c.cancelWaiting);
    }
}

// An upgrade holds the elapsed training; its end or its cancel starts from there again.
TEST_F(Barracks, AnUpgradePausesTheTraining) {
    const struct {
        const char* name;
        bool cancel;
    } cases[] = {{"finished", false}, {"cancelled", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        barrack->duration = 60;
        training({TroopStruct("ARM_1", 1, 1)}, 5);
        barrack->doUpgrade();
        EXPECT_EQ(barrack->state, MapObject::kStateUpgrading);
        EXPECT_EQ(barrack->pausedElapsed, 5);
        tickAt(30);
        EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 0) << "no training during the upgrade";
        if (c.cancel)
            barrack->doCancelUpgrade();
        else
            barrack->finishUpgrade(false);
        EXPECT_EQ(barrack->state, MapObject::kStateNormal);
        EXPECT_EQ(barrack->startTime, kNow + 30 - 5);
        EXPECT_EQ(barrack->getTrainTimeRemain(), 10);
    }
}

// The server's copy replaces what it knows and drops the local hold.
TEST_F(Barracks, TheServersCopyReplacesTheSentQueue) {
    training({TroopStruct("ARM_1", 3, 1)});
    barrack->pendingQueue = {{"ARM_2", 1, 1}};
    barrack->isFull = true;
    barrack->shownTroopType = "ARM_1";
    Body body;
    body.shortv(2);
    wire_bytes::head(body, 7, "BAR_1", kNow - 4, 0, 2, 2, 11, 12);
    body.shortv(1).str("ARM_2").shortv(4);
    wire_bytes::tail(body, 0, 1, 30);
    wire_bytes::head(body, 99, "BAR_1", 0, 0, 2, 1, 1, 1); // no such barracks here
    body.shortv(0);
    wire_bytes::tail(body, 0, 0, 0);
    data()->researchLevels = {TroopStruct("ARM_2", 0, 3)};
    barrack->waitingForCopy = true;
    BarrackObject::sentFinishTroop = 8; // another barracks' request: its answer is still to come
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::UPDATE_BARRACK, 0, body)));
    EXPECT_EQ(BarrackObject::sentFinishTroop, 8);
    EXPECT_FALSE(barrack->waitingForCopy) << "the copy came: it may ask again";
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_2", 4, 3}})) << "at the researched level";
    EXPECT_EQ(barrack->pendingQueue, (std::vector<TroopStruct>{{"ARM_2", 1, 1}})) << "not sent yet: kept";
    EXPECT_EQ(barrack->startTime, kNow - 4);
    EXPECT_EQ(barrack->level, 2);
    EXPECT_EQ(barrack->posX, 11);
    EXPECT_EQ(barrack->timeReduction, 30);
    EXPECT_FALSE(barrack->isFull);
    EXPECT_EQ(barrack->shownTroopType, "");

    // A body that lies about its count changes nothing.
    Body lying;
    lying.shortv(3);
    wire_bytes::head(lying, 7, "BAR_1", 1, 0, 2, 5, 1, 1);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::UPDATE_BARRACK, 0, lying)));
    EXPECT_EQ(barrack->level, 2);
}

// Refused requests leave the barracks resynchronised, and the player and the city too where the
// army or the money already changed here (a train's price, a finish now's troops); a refused
// cancel is the oldest's, over all barracks, and only drops it.
TEST_F(Barracks, RefusedAnswers) {
    struct Case {
        const char* name;
        int command;
        std::function<void(Barracks&)> arrange;
        std::function<bool(Barracks&)> done;
        int updatesAsked;
        bool playerAndCityAsked;
    };
    const Case cases[] = {
        {"train", training_cmd::TRAIN_TROOP, [](Barracks& t) { t.barrack->addTroop("ARM_1"); },
         [](Barracks& t) { return t.barrack->realQueue.size() == 1; }, 1, true},
        {"finish", training_cmd::FINISH_TRAIN_TROOP,
         [](Barracks& t) {
             t.training({TroopStruct("ARM_1", 1, 1)});
             t.tickAt(16);
         },
         [](Barracks& t) {
             return !BarrackObject::sentFinishTroop && t.barrack->waitingForCopy && armyOf("ARM_1") == 0;
         },
         1, false},
        {"finish now", training_cmd::QUICK_TRAINING,
         [](Barracks& t) {
             t.training({TroopStruct("ARM_1", 1, 1)});
             t.barrack->quickTrain(nullptr, 0);
         },
         [](Barracks&) { return armyOf("ARM_1") == 1; }, 1, true},
        {"cancel", training_cmd::CANCEL_TRAIN_TROOP,
         [](Barracks& t) {
             BarrackObject* other = addBarrack(8);
             other->realQueue = {TroopStruct("ARM_1", 1, 1)};
             t.training({TroopStruct("ARM_1", 1, 1)});
             other->removeTroop("ARM_1");
             t.barrack->removeTroop("ARM_1");
         },
         [](Barracks& t) {
             auto* other = dynamic_cast<BarrackObject*>(data()->getBuilding(8));
             return other->cancelRequests.empty() && t.barrack->cancelRequests.size() == 1 &&
                    other->realQueue.size() == 1 && data()->getMoney("elixir") == 1000;
         },
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        sent.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 5, Body())));
        EXPECT_TRUE(c.done(*this));
        EXPECT_EQ(sentCount(training_cmd::UPDATE_BARRACK), c.updatesAsked);
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), c.playerAndCityAsked);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), c.playerAndCityAsked);
    }
}

// Only the answer to the finish request in flight ends it, whatever it says and whichever
// barracks it names; another barracks' finish now or the server's copy leaves it in flight, and
// the barracks that asked does not ask twice.
TEST_F(Barracks, OnlyTheAnswerEndsTheFinishInFlight) {
    struct Case {
        const char* name;
        std::function<void(Barracks&)> event;
        bool ended;
    };
    const Case cases[] = {
        {"accepted", [](Barracks&) { answerFinish(0, 7, kNow + 15); }, true},
        {"accepted for a barracks not in this city", [](Barracks&) { answerFinish(0, 99, kNow + 15); }, true},
        {"refused", [](Barracks&) { answerFinish(4); }, true},
        {"unreadable",
         [](Barracks&) {
             ASSERT_TRUE(reply_fixtures::deliver(
                 wire_bytes::reply(training_cmd::FINISH_TRAIN_TROOP, 0, Body().intv(7)))); // no time
         },
         true},
        {"another barracks' finish now",
         [](Barracks&) {
             BarrackObject* quick = addBarrack(9);
             quick->realQueue = {TroopStruct("ARM_1", 1, 1)};
             quick->quickTrain(nullptr, 0);
         },
         false},
        {"the server's copy",
         [](Barracks&) {
             Body body;
             body.shortv(1);
             wire_bytes::head(body, 8, "BAR_1", kNow, 0, MapObject::kStateNormal, 1, 1, 1)
                 .shortv(1)
                 .str("ARM_1")
                 .shortv(1);
             wire_bytes::tail(body, 0, 0, 0);
             ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::UPDATE_BARRACK, 0, body)));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BarrackObject* other = addBarrack(8);
        other->realQueue = {TroopStruct("ARM_1", 1, 1)};
        other->startTime = kNow;
        training({TroopStruct("ARM_1", 2, 1)});
        tickAt(16);
        ASSERT_EQ(BarrackObject::sentFinishTroop, 7);
        c.event(*this);
        EXPECT_EQ(BarrackObject::sentFinishTroop == BarrackObject::kNoFinishInFlight, c.ended);
        tickAt(17, other);
        tickAt(17);
        EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), c.ended ? 2 : 1);
    }
}

// A refused finish: the barracks waits for the server's copy instead of asking again each tick.
TEST_F(Barracks, ARefusedFinishWaitsForTheServersCopy) {
    training({TroopStruct("ARM_1", 2, 1)});
    tickAt(16);
    sent.clear();
    answerFinish(4);
    EXPECT_EQ(sentCount(training_cmd::UPDATE_BARRACK), 1);
    for (int s = 17; s < 30; ++s) tickAt(s);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 0) << "still due, but held";

    Body body;
    body.shortv(1);
    wire_bytes::head(body, 7, "BAR_1", kNow, 0, MapObject::kStateNormal, 1, 1, 1).shortv(1).str("ARM_1").shortv(2);
    wire_bytes::tail(body, 0, 0, 0);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::UPDATE_BARRACK, 0, body)));
    tickAt(30);
    EXPECT_EQ(sentCount(training_cmd::FINISH_TRAIN_TROOP), 1) << "the copy came: asked again";
}

// Without the copy (refused) the player and the city are asked for: they bring new barracks.
TEST_F(Barracks, ARefusedCopyAsksForTheCity) {
    sent.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::UPDATE_BARRACK, 5, Body())));
    EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), 1);
    EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), 1);
}

// A city reload forgets the requests of the old city: a finish in flight and cancellations.
TEST_F(Barracks, AReloadForgetsTheRequestsInFlight) {
    training({TroopStruct("ARM_1", 2, 1)});
    tickAt(16);
    barrack->removeTroop("ARM_1");
    ASSERT_EQ(BarrackObject::sentFinishTroop, 7);
    ASSERT_EQ(BarrackObject::cancelOrder, std::vector<int>{7});
    data()->resetDataCity();
    EXPECT_EQ(BarrackObject::sentFinishTroop, BarrackObject::kNoFinishInFlight);
    EXPECT_TRUE(BarrackObject::cancelOrder.empty());
}

// A barracks left in the cancel order with nothing waiting does not take another's answer.
TEST_F(Barracks, ACancelAnswerPassesOverBarracksWithNothingWaiting) {
    BarrackObject* other = addBarrack(8);
    training({TroopStruct("ARM_1", 2, 1)});
    barrack->removeTroop("ARM_1");
    BarrackObject::cancelOrder = {8, 7};
    other->cancelRealTroop(true); // an answer for 8, which waits on nothing
    EXPECT_EQ(BarrackObject::cancelOrder, std::vector<int>{7}) << "its id goes all the same";

    BarrackObject::cancelOrder = {8, 7};
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::CANCEL_TRAIN_TROOP, 5, Body())));
    EXPECT_TRUE(barrack->cancelRequests.empty()) << "the refusal is 7's";
    EXPECT_TRUE(BarrackObject::cancelOrder.empty());
}

// An unreadable cancel answer is a refusal: the oldest cancellation goes, the server's copy is
// asked for.
TEST_F(Barracks, AnUnreadableCancelAnswerIsARefusal) {
    training({TroopStruct("ARM_1", 2, 1)});
    barrack->removeTroop("ARM_1");
    sent.clear();
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(training_cmd::CANCEL_TRAIN_TROOP, 0, Body().intv(7))));
    EXPECT_TRUE(barrack->cancelRequests.empty());
    EXPECT_TRUE(BarrackObject::cancelOrder.empty());
    EXPECT_EQ(barrack->realQueue, (std::vector<TroopStruct>{{"ARM_1", 2, 1}}));
    EXPECT_EQ(data()->getMoney("elixir"), 1000);
    EXPECT_EQ(sentCount(training_cmd::UPDATE_BARRACK), 1);
}

// The screen's finish now pays only when the barracks goes ahead.
TEST_F(Barracks, TheScreensFinishNowPaysOnlyWhenItGoesAhead) {
    struct Case {
        const char* name;
        std::function<void(Barracks&)> arrange;
        bool goesAhead;
    };
    const Case cases[] = {
        {"sent troops", [](Barracks&) {}, true},
        {"a cancellation waits", [](Barracks& t) { t.barrack->cancelRequests = {"ARM_1"}; }, false},
        {"nothing sent", [](Barracks& t) { t.barrack->realQueue.clear(); }, false},
        {"too few G", [](Barracks&) { data()->setMoney("coin", 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        data()->setMoney("coin", 500);
        training({TroopStruct("ARM_1", 2, 1)}, 3);
        barrack->showTrainDialog();
        const int price = Utility::getCostToBuyTime(static_cast<int>(barrack->totalTrainTime())).amount;
        ASSERT_GT(price, 0);
        c.arrange(*this);
        const long long coin = data()->getMoney("coin");
        EXPECT_EQ(TrainTroopGUI::getInstance()->quickTrain(), c.goesAhead);
        EXPECT_EQ(data()->getMoney("coin"), c.goesAhead ? coin - price : coin);
        EXPECT_EQ(sentCount(training_cmd::QUICK_TRAINING), c.goesAhead);
        EXPECT_EQ(armyOf("ARM_1"), c.goesAhead ? 2 : 0);
    }
}

// The training screen: bound to the barracks it shows, refreshed by its finishes; its picks go out
// when the window closes.
TEST_F(Barracks, TheTrainingScreen) {
    barrack->showTrainDialog();
    TrainTroopGUI* screen = TrainTroopGUI::getInstance();
    EXPECT_EQ(screen->getBuilding(), barrack);
    EXPECT_EQ(barrack->trainDialog, screen);
    EXPECT_EQ(TrainDialogGUI::getInstance()->getCurrentPage(), TrainDialogGUI::Page::Troops);
    EXPECT_EQ(barrack->getDialog(), screen->getPanel());
    EXPECT_TRUE(barrack->isCloseAble());
    screen->setBusy(true);
    EXPECT_FALSE(barrack->isCloseAble());
    screen->setBusy(false);

    barrack->addTroop("ARM_1");
    barrack->addTroop("ARM_2");
    barrack->addTroop("ARM_2");
    const TrainTroopGUI::Refreshes before = screen->getRefreshes();
    tickAt(1);
    EXPECT_EQ(screen->getRefreshes().time, before.time + 1);
    barrack->finishTroop(true);
    EXPECT_EQ(screen->getRefreshes().training, before.training + 1);
    EXPECT_EQ(screen->getRefreshes().quickFinish, before.quickFinish + 1);
    EXPECT_TRUE(screen->canAdd("ARM_1"));
    barrack->barrack.queueLength = barrack->getQueueLength();
    EXPECT_FALSE(screen->canAdd("ARM_1")) << "the level's queue is full";

    ASSERT_EQ(sentCount(training_cmd::TRAIN_TROOP), 2) << "the next one went out with the finish";
    CityMgr::getInstance()->hideTrainTroop();
    EXPECT_TRUE(barrack->pendingQueue.empty());
    EXPECT_EQ(sentCount(training_cmd::TRAIN_TROOP), 3);
}

// Each troop that joins the army is told to the player state's listeners once, as it joins.
TEST_F(Barracks, EachFinishedTroopIsToldOnce) {
    struct Counter : GameDataListener {
        int told = 0;
        void onTroopsChanged() override { ++told; }
    } counter;
    data()->addListener(&counter);
    training({TroopStruct("ARM_1", 3, 1)});
    barrack->finishTroop(true);
    EXPECT_EQ(counter.told, 1);
    barrack->quickTrain();
    EXPECT_EQ(counter.told, 3) << "the two left, one by one";
    EXPECT_EQ(armyOf("ARM_1"), 3);
    data()->removeListener(&counter);
}

// The troop page and the barracks it shows let each other go whichever goes first, with the
// screens' views installed or not.
TEST_F(Barracks, ABarracksThatGoesIsLetGoByItsPage) {
    for (const bool views : {true, false}) {
        SCOPED_TRACE(views ? "views installed" : "no views");
        TearDown();
        SetUp();
        TrainTroopGUI* page = TrainTroopGUI::getInstance();
        page->setBuilding(barrack);
        ASSERT_EQ(barrack->trainDialog, page);
        if (!views) removeGameViews();
        data()->removeBuilding(barrack);
        barrack = nullptr;
        step(1.f / 60); // the city's reference goes at the end of the frame
        EXPECT_EQ(page->getBuilding(), nullptr);
        TrainTroopGUI::destroyInstance(); // would write to the barracks it still held
    }
}

} // namespace
