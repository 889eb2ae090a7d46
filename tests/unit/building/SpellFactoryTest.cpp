// The spell factory's brewing: the gift card's reduction, the hold while the player's spells fill
// the factory, the half refund of a cancel, the finish now, the working effects and the server's
// answers.
#include "support/CityData.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Train/CreateSpellGUI.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The clock each test starts from. Due times are checked to the second, so everything is counted
// from this fixed value and never from the real time.
constexpr long long kNow = 1700000000;
constexpr const char* kSpellBase = R"({"SPE_1": {"timeToCreate": 600}, "SPE_2": {"timeToCreate": 900}})";
// The odd 20001 is there for the refund: half of it is 10000 once the fraction is dropped.
constexpr const char* kSpellLevel = R"({"SPE_1": {"1": {"elixir": 15000}, "2": {"elixir": 30000}},
    "SPE_2": {"1": {"elixir": 20001}}})";

// Tests that loop over cases call TearDown and SetUp themselves to get a fresh factory for each
// case, so both must stand being run many times within one test.
class SpellFactory : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The looping tests count commands from zero after each SetUp, so this call must also
        // leave the list empty.
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        // The tables must be in place before spell() looks a record up in them.
        testing_support::useConfig({{"SpellBase.json", kSpellBase}, {"SpellLevel.json", kSpellLevel}});
        testing_support::giveCapacities(100000, 100000, 10000);
        // 1000 elixir is less than the 15000 an SPE_1 costs, yet addSpell still queues it and
        // sends the request; the balance is not checked there. Tests that expect no refund compare
        // with this 1000.
        data()->setMoney({{"gold", 0}, {"elixir", 1000}, {"darkElixir", 0}, {"coin", 0}});
        data()->setTroopList({});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        factory = testing_support::addObject<SpellFactoryObject>(30, "SPF_1", 2, 2);
        factory->canShowInfo = false;
        factory->loadConfigData();
        // Set after loadConfigData, so that loading cannot replace it. Two places are enough to
        // show both a free and a full factory.
        factory->factory.capacity = 2;
    }
    void TearDown() override {
        // The observer is static and outlives the fixture, while the list it records into does
        // not.
        ServerCommunication::sendObserver = nullptr;
        EventConfig::eventCardReduceSpellTrainTime = 0;
        DialogStage::TearDown();
    }

public:
    // The members from here on are public because the case tables' lambdas reach them through a
    // SpellFactory&. TEST_F bodies belong to a derived class, and C++ gives a derived class no
    // access to protected members through a reference to its base.
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The seconds count from kNow, not from the previous tick: tickAt(480) followed by tickAt(481)
    // moves the clock on by one second. The factory's loop runs exactly once for each call.
    void tickAt(long long seconds) {
        Utility::setCurTime(kNow + seconds);
        factory->loop();
    }
    // Takes the level 1 record, so the prices are 15000 for SPE_1 and 20001 for SPE_2, and then
    // sets how many of it one queue or stock entry stands for.
    static DataSpell spell(const char* type, int count) {
        DataSpell s = JsonMgr::getInstance()->getDataSpell(type, 1);
        s.count = count;
        return s;
    }
    // The reduction needs the static percentage and a card in the player's data; the card's time
    // lies 100000 s ahead, beyond every tick used here.
    static void giftCard(int percent) {
        EventConfig::eventCardReduceSpellTrainTime = percent;
        data()->setDataGiftCard(1, 0, 0, kNow + 100000);
    }
    // Gives the count of the first entry of the type, or 0 when none is held; it does not add up
    // several entries of one type.
    static int held(const char* type) {
        for (const DataSpell& s : data()->spellList)
            if (s.type == type) return s.count;
        return 0;
    }

    // SetUp makes a new factory, so after a restart within a test this pointer must be read again;
    // the lambdas do so through t.factory.
    SpellFactoryObject* factory = nullptr;
    std::vector<int> sent;
};

TEST_F(SpellFactory, TheGiftCardTakesItsPartOffTheBrewingTime) {
    // 33 % of 600 is 198, which leaves 402. At 150 % the time stops at 0 instead of turning
    // negative.
    const struct {
        int percent;
        long long seconds; // of SPE_1's 600
    } cases[] = {{0, 600}, {20, 480}, {33, 402}, {100, 0}, {150, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        giftCard(c.percent);
        EXPECT_EQ(SpellFactoryObject::brewingTimeOf(spell("SPE_1", 1)), c.seconds);
    }
}

// 480 s each with the card: the first finish is asked at 481 s, once; the second spell starts at
// the first's due time.
TEST_F(SpellFactory, EachSpellStartsAtThePreviousOnesDueTime) {
    giftCard(20);
    // Two requests of one type go out as two commands but share one queue entry, whose count rises
    // to 2.
    factory->addSpell("SPE_1");
    factory->addSpell("SPE_1");
    EXPECT_EQ(sentCount(training_cmd::CREATE_SPELL), 2);
    EXPECT_EQ(factory->startTime, kNow);
    ASSERT_EQ(factory->spellQueue.size(), 1u);
    EXPECT_EQ(factory->spellQueue[0].count, 2);
    // At exactly 480 s nothing is asked yet; the request goes out only once the due time has
    // passed, at 481.
    tickAt(480);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 0);
    tickAt(481);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 1);
    Utility::setCurTime(kNow + 490); // the answer takes its time
    factory->finishTroop(true);
    // The new start is the old one plus 480, not the 490 at which the answer came. The ten seconds
    // of waiting therefore count for the second spell, which has 470 left.
    EXPECT_EQ(factory->startTime, kNow + 480);
    EXPECT_EQ(held("SPE_1"), 1);
    // While this flag is set no further finish is asked, so the answer has to clear it or the
    // second spell would never be requested.
    EXPECT_FALSE(factory->finishSpellSent);
    EXPECT_EQ(factory->getTrainTimeRemain(), 480 - 10);
    // The second spell is due at 960. The tick at 961 asks for it, and the one at 962 stays silent
    // because the answer is still out.
    tickAt(961);
    tickAt(962);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 2) << "once while it is answered";
}

TEST_F(SpellFactory, QueueFiguresOnExactTimes) {
    EXPECT_EQ(factory->getTrainTimeRemain(), 0);
    EXPECT_EQ(factory->totalTrainTime(), 0);
    factory->spellQueue = {spell("SPE_1", 2), spell("SPE_2", 1)};
    // With 100 s gone, the first spell has 600 - 100 = 500 left. The total takes the elapsed time
    // off just once: 1200 + 900 - 100 = 2000.
    factory->startTime = kNow - 100;
    EXPECT_EQ(factory->getTrainTimeRemain(), 500);
    EXPECT_EQ(factory->totalTrainTime(), 2 * 600 + 900 - 100);
    EXPECT_EQ(factory->getQueueLength(), 3);
    EXPECT_EQ(factory->getTotalOfType("SPE_1"), 2);
    // This figure counts the spells the player holds, not the queued ones, and is not cut to the
    // capacity: 1 + 3 gives 4 in a factory for 2.
    data()->spellList = {spell("SPE_1", 1), spell("SPE_2", 3)};
    EXPECT_EQ(factory->getNumOfSpell(), 4);
}

// Capacity 2 with two spells held: the due spell waits ("STATUS_FULL") until one is used; once
// brewed, the sign is drawn anew from what is held.
TEST_F(SpellFactory, AFullFactoryHoldsItsFinishedSpell) {
    data()->spellList = {spell("SPE_2", 2)};
    factory->spellQueue = {spell("SPE_1", 1)};
    factory->startTime = kNow;
    tickAt(601);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 0);
    EXPECT_TRUE(factory->isFull);
    // While held, the spell's start is moved to now minus its brewing time, 601 - 600 = 1, so the
    // time left stays at 0 instead of running below it.
    EXPECT_EQ(factory->startTime, kNow + 1);
    tickAt(700);
    EXPECT_EQ(factory->getTrainTimeRemain(), 0);
    EXPECT_FALSE(factory->trainingBar.isShown());
    EXPECT_EQ(factory->trainingBar.getSignKey(), "STATUS_FULL");
    // Using up the two held spells makes room, and the very next tick sends the finish that was
    // held back.
    data()->removeSpell("SPE_2", 2);
    tickAt(701);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 1);
    factory->finishTroop(true);
    EXPECT_EQ(factory->trainingBar.getSignKey(), "STATUS_FREE") << "one held of two";
    // finishTroop is called directly, without a tick, to bring the stock from one to two; the sign
    // must turn back to full from the stock alone.
    factory->spellQueue = {spell("SPE_1", 1)};
    factory->finishTroop(true);
    EXPECT_EQ(factory->trainingBar.getSignKey(), "STATUS_FULL") << "two held again";
}

// Half of the price comes back once the server confirms, past full storages; a third waiting
// cancel and a refused one change nothing.
TEST_F(SpellFactory, Cancelling) {
    // The last three fields are the elixir, the cancel commands sent and the single spells still
    // queued once the case has run.
    struct Case {
        const char* name;
        std::function<void(SpellFactory&)> act;
        long long elixir;
        int cancelsSent;
        int queued;
    };
    const Case cases[] = {
        {"confirmed, storages full",
         [](SpellFactory& t) {
             // 100000 is the full storage. Half of 15000 is added on top, giving 107500, so the
             // refund is not cut to the capacity.
             data()->setMoney("elixir", 100000);
             t.factory->removeTroop("SPE_1");
             t.factory->cancelRealTroop(true);
         },
         100000 + 7500, 1, 2},
        {"an odd price",
         [](SpellFactory& t) {
             t.factory->removeTroop("SPE_2");
             t.factory->cancelRealTroop(true);
         },
         1000 + 10000, 1, 2},
        {"waiting", [](SpellFactory& t) { t.factory->removeTroop("SPE_1"); }, 1000, 1, 3},
        {"refused",
         [](SpellFactory& t) {
             // The refusal takes the request off the waiting list but leaves the queue and the
             // elixir as they were.
             t.factory->removeTroop("SPE_1");
             t.factory->cancelRealTroop(false);
         },
         1000, 1, 3},
        {"a third waiting one",
         [](SpellFactory& t) {
             // Only two SPE_1 are queued, and each waiting request uses one of them up, so the
             // third call sends nothing.
             for (int i = 0; i < 3; ++i) t.factory->removeTroop("SPE_1");
         },
         1000, 2, 3},
        {"not queued", [](SpellFactory& t) { t.factory->removeTroop("SPE_3"); }, 1000, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the SetUp that is still open, the test's own or the previous case's, before a new
        // one starts.
        TearDown();
        SetUp();
        factory->spellQueue = {spell("SPE_1", 2), spell("SPE_2", 1)};
        c.act(*this);
        EXPECT_EQ(data()->getMoney("elixir"), c.elixir);
        EXPECT_EQ(sentCount(training_cmd::CANCEL_SPELL), c.cancelsSent);
        EXPECT_EQ(factory->getQueueLength(), c.queued);
    }
}

TEST_F(SpellFactory, FinishNow) {
    // All three spells are brewed although the factory holds two: the capacity does not hold back
    // a finish now. A waiting cancel does, and then nothing is sent and the queue stays.
    const struct {
        bool cancelWaiting;
        int quickSent, brewed;
    } cases[] = {{false, 1, 3}, {true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cancelWaiting);
        TearDown();
        SetUp();
        factory->spellQueue = {spell("SPE_1", 2), spell("SPE_2", 1)};
        if (c.cancelWaiting) factory->cancelRequests = {"SPE_1"};
        // The spells are in the player's stock as soon as this returns, before any answer is
        // delivered.
        factory->quickTrain(nullptr, 0);
        EXPECT_EQ(sentCount(training_cmd::QUICK_CREATE_SPELL), c.quickSent);
        EXPECT_EQ(factory->getNumOfSpell(), c.brewed);
        EXPECT_EQ(factory->spellQueue.empty(), !c.cancelWaiting);
    }
}

TEST_F(SpellFactory, EachSpellHasItsWorkingEffect) {
    const struct {
        const char* type;
        const char* effect;
        const char* shader;
    } cases[] = {{"SPE_1", "Spelllighting", ""}, {"SPE_2", "Spellhealing", ""},
                 {"SPE_3", "spellboost", ""},    {"SPE_4", "Spellhealing", "kShaderBlueNormal"},
                 {"SPE_5", "Spelllighting", ""}, {"SPE_9", "", ""}};
    // SPE_4 uses the same pictures as SPE_2 and differs only by its shader. An unknown type such
    // as SPE_9 gets an empty name, so its frames and offset are not looked at.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const WorkingEffect e = SpellFactoryObject::workingEffectOf(c.type);
        EXPECT_EQ(e.name, c.effect);
        EXPECT_EQ(e.shader, c.shader);
        if (*c.effect) {
            EXPECT_EQ(e.frames, 4);
            EXPECT_EQ(e.offset, engine::Vec2(0, 52));
        }
    }
    factory->spellQueue = {spell("SPE_2", 1)};
    factory->startTime = kNow;
    tickAt(1);
    EXPECT_EQ(factory->trainingBar.getIcon(), "spell/spell_icon_small/SPE_2.png");
}

TEST_F(SpellFactory, AnUpgradePausesTheBrewing) {
    testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    factory->duration = 60;
    factory->spellQueue = {spell("SPE_1", 1)};
    factory->startTime = kNow - 100;
    // Starting the upgrade stores the 100 s already brewed, so that they are not lost.
    factory->doUpgrade();
    EXPECT_EQ(factory->pausedElapsed, 100);
    // Without the pause 700 s would have passed since the start, well over the 600 needed, and a
    // finish would have been sent.
    tickAt(600);
    EXPECT_EQ(sentCount(training_cmd::FINISH_SPELL), 0);
    factory->finishUpgrade(false);
    // The start is set 100 s before the upgrade's end, so the spell goes on with the 500 s it
    // still had.
    EXPECT_EQ(factory->startTime, kNow + 600 - 100);
}

// Refused brewing requests ask for the city again (a refused finish may then be asked again); a
// refused cancel only drops the oldest.
TEST_F(SpellFactory, RefusedAnswers) {
    struct Case {
        const char* name;
        int command;
        std::function<void(SpellFactory&)> arrange;
        bool resync;
    };
    const Case cases[] = {
        {"brew", training_cmd::CREATE_SPELL, [](SpellFactory& t) { t.factory->addSpell("SPE_1"); }, true},
        {"finish", training_cmd::FINISH_SPELL,
         [](SpellFactory& t) {
             t.factory->spellQueue = {spell("SPE_1", 1)};
             t.factory->startTime = kNow;
             // One second past the due time, so the finish is really sent and its flag is set
             // before the refusal comes in.
             t.tickAt(601);
         },
         true},
        {"finish now", training_cmd::QUICK_CREATE_SPELL,
         [](SpellFactory& t) {
             t.factory->spellQueue = {spell("SPE_1", 1)};
             t.factory->quickTrain(nullptr, 0);
         },
         true},
        {"cancel", training_cmd::CANCEL_SPELL,
         [](SpellFactory& t) {
             t.factory->spellQueue = {spell("SPE_1", 1)};
             t.factory->removeTroop("SPE_1");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        // Drops what the arranging sent, so that only the commands caused by the answer are
        // counted.
        sent.clear();
        // The 5 is a result other than 0, which makes the answer a refusal; no body is needed for
        // it.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 5, Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO) == 1 && sentCount(city_cmd::GET_BUILDING_INFO) == 1, c.resync);
        EXPECT_FALSE(factory->finishSpellSent);
        EXPECT_TRUE(factory->cancelRequests.empty());
        EXPECT_EQ(data()->getMoney("elixir"), 1000);
    }
}

// An answer that cannot be read is a refusal: the oldest cancellation goes, a finish may be asked
// again, and the city is asked for.
TEST_F(SpellFactory, UnreadableAnswersAreRefusals) {
    const struct {
        const char* name;
        int command;
    } cases[] = {{"brew", training_cmd::CREATE_SPELL},
                 {"cancel", training_cmd::CANCEL_SPELL},
                 {"finish", training_cmd::FINISH_SPELL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A cancel and a finish are waiting at the same time, so each answer can be seen to clear
        // its own request and leave the other. The waiting cancel takes one of the two spells and
        // does not stop the finish from being asked.
        factory->spellQueue = {spell("SPE_1", 2)};
        factory->startTime = kNow;
        factory->removeTroop("SPE_1");
        tickAt(601);
        ASSERT_TRUE(factory->finishSpellSent);
        sent.clear();
        // The result 0 reports success, but the body is empty, so reading it fails and the answer
        // counts as refused.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, 0, Body()))); // the time is missing
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), 1);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), 1);
        EXPECT_EQ(factory->finishSpellSent, c.command != training_cmd::FINISH_SPELL);
        EXPECT_EQ(factory->cancelRequests.empty(), c.command == training_cmd::CANCEL_SPELL);
        EXPECT_EQ(factory->getQueueLength(), 2) << "nothing brewed or cancelled here";
    }
}

// The screen's finish now pays only when the factory goes ahead.
TEST_F(SpellFactory, TheScreensFinishNowPaysOnlyWhenItGoesAhead) {
    struct Case {
        const char* name;
        std::function<void(SpellFactory&)> arrange;
        bool goesAhead;
    };
    const Case cases[] = {
        {"spells queued", [](SpellFactory&) {}, true},
        {"a cancellation waits", [](SpellFactory& t) { t.factory->cancelRequests = {"SPE_1"}; }, false},
        {"nothing queued", [](SpellFactory& t) { t.factory->spellQueue.clear(); }, false},
        {"too few G", [](SpellFactory&) { data()->setMoney("coin", 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        data()->setMoney("coin", 5000);
        factory->spellQueue = {spell("SPE_1", 1)};
        factory->startTime = kNow;
        factory->showTrainDialog();
        // The price is worked out from the time still to brew, here the full 600 s, before the
        // case changes anything.
        const int price = Utility::getCostToBuyTime(static_cast<int>(factory->totalTrainTime())).amount;
        // With a price of 0, paying and not paying would look the same and the checks below would
        // prove nothing.
        ASSERT_GT(price, 0);
        c.arrange(*this);
        // Read after the case is arranged, because one of the cases empties the purse.
        const long long coin = data()->getMoney("coin");
        EXPECT_EQ(CreateSpellGUI::getInstance()->quickTrain(), c.goesAhead);
        EXPECT_EQ(data()->getMoney("coin"), c.goesAhead ? coin - price : coin);
        EXPECT_EQ(sentCount(training_cmd::QUICK_CREATE_SPELL), c.goesAhead);
        EXPECT_EQ(held("SPE_1"), c.goesAhead ? 1 : 0);
    }
}

// A factory placed in a city binds no screen; the time is redrawn only while the window shows it.
TEST_F(SpellFactory, TheSpellScreenFollowsTheFactoryOnlyWhileShown) {
    CreateSpellGUI* screen = CreateSpellGUI::getInstance();
    // The screen is a singleton and may still be bound to a factory from an earlier test.
    screen->setBuilding(nullptr);
    auto* friends = testing_support::addObject<SpellFactoryObject>(31, "SPF_1", 2, 2);
    friends->addToCity();
    EXPECT_EQ(screen->getBuilding(), nullptr);

    factory->spellQueue = {spell("SPE_1", 2)};
    factory->startTime = kNow;
    factory->showTrainDialog();
    // The refresh counters are compared with this reading, because opening the window may already
    // have raised them.
    const int shownTicks = screen->getRefreshes().time;
    tickAt(1);
    EXPECT_EQ(screen->getRefreshes().time, shownTicks + 1);
    CityMgr::getInstance()->hideTrainTroop();
    // Bound again after the closing, so that the missing refresh can only come from the window not
    // being shown.
    screen->setBuilding(factory); // still bound, the window closed
    tickAt(2);
    EXPECT_EQ(screen->getRefreshes().time, shownTicks + 1);
}

// The spell screen: bound by the factory's button, refreshed by its finishes and its ticks.
TEST_F(SpellFactory, TheSpellScreen) {
    factory->createSpell(nullptr, 0);
    CreateSpellGUI* screen = CreateSpellGUI::getInstance();
    EXPECT_EQ(screen->getBuilding(), factory);
    EXPECT_EQ(TrainDialogGUI::getInstance()->getCurrentPage(), TrainDialogGUI::Page::Spells);
    EXPECT_EQ(factory->getDialog(), screen->getPanel());
    factory->spellQueue = {spell("SPE_1", 1)};
    factory->startTime = kNow;
    // Kept as a copy, so the later ticks and finishes cannot change the figures they are compared
    // with.
    const CreateSpellGUI::Refreshes before = screen->getRefreshes();
    tickAt(1);
    EXPECT_EQ(screen->getRefreshes().time, before.time + 1);
    // One finish refreshes the training view and the list item once each, whereas a tick counts
    // only as a refresh of the time.
    factory->finishTroop(true);
    EXPECT_EQ(screen->getRefreshes().training, before.training + 1);
    EXPECT_EQ(screen->getRefreshes().listItem, before.listItem + 1);
}

} // namespace
