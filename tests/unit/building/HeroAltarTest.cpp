// The hero altars on exact times: regeneration, the heal price and its request, sleep and wake
// with each altar's hero index, the hero walker sleeping while hurt and waking when healed, a
// configuration with no regeneration, the uranium tests of the upgrade and its cancel, a new
// altar's first hero; the city controller's heroes; the city hero's ring cells and idle walks.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/MessageBoxProbe.h"
#include "support/PictureBytes.h"
#include "support/ReplyFixtures.h"
#include "support/ScriptedDraws.h"
#include "support/SentPackets.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/GoatEventMgr.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/Eagle.h"
#include "Game/MapObject/Farmer.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Training/TrainingCommands.h"
#include "Game/GUIs/City/CityScreens.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// The clock starts here in SetUp() and moves only when a test sets it, as kNow plus an offset, so
// regeneration and timeouts are checked to the second without waiting.
constexpr long long kNow = 1700000000;

// ARM_14 to ARM_16 have no entry here. They appear in the hero table below alone, for the cases
// with no regeneration or nearly none.
constexpr const char* kTroopBase = R"({"ARM_11": {"moveSpeed": 16}, "ARM_12": {"moveSpeed": 16},
    "ARM_13": {"moveSpeed": 16}})";
// Every hero: 1000 hit points, 60 a minute, 1000 s for a full regeneration.
constexpr const char* kKingQueen = R"({
    "ARM_11": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 60, "regenTime": 1000},
               "2": {"hitpoints": 1000, "regenRateHpPerMin": 60, "regenTime": 1000}},
    "ARM_12": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 60, "regenTime": 1000},
               "2": {"hitpoints": 1000, "regenRateHpPerMin": 60, "regenTime": 1000}},
    "ARM_13": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 60, "regenTime": 1000}},
    "ARM_14": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 0, "regenTime": 600}},
    "ARM_15": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 0, "regenTime": 0}},
    "ARM_16": {"1": {"hitpoints": 1000, "regenRateHpPerMin": 0.000001, "regenTime": 5}}})";
// An altar reads its upgrade's cost from the entry of the next level and its uranium capacity from
// its own. At level 1 the upgrade costs the 40 uranium and 20000 dark elixir written under "2",
// while the capacity is the 100 under "1". At level 2 the cost is 60 and the capacity 200.
constexpr const char* kAltarLevels = R"({"1": {"hitpoints": 500, "darkElixir": 10000, "buildTime": 3600,
        "width": 3, "height": 3, "searchRadius": 9, "maxCapUranium": 100, "percentUranium": 5},
    "2": {"hitpoints": 600, "darkElixir": 20000, "uraniumRequired": 40, "buildTime": 7200,
        "width": 3, "height": 3, "searchRadius": 9, "maxCapUranium": 200, "percentUranium": 6},
    "3": {"hitpoints": 700, "darkElixir": 30000, "uraniumRequired": 60, "buildTime": 9000,
        "width": 3, "height": 3, "searchRadius": 9, "maxCapUranium": 300, "percentUranium": 7}})";
constexpr const char* kBuildCap = R"({"KQB_1": 3, "KQB_2": 3, "KQB_3": 3})";

// The three altar codes share one level table, so a test that loops over the codes can expect the
// same costs, sizes and capacities from each.
std::string altarConfig() {
    return std::string("{\"KQB_1\": ") + kAltarLevels + ", \"KQB_2\": " + kAltarLevels +
           ", \"KQB_3\": " + kAltarLevels + "}";
}

// Fixture for the altar tests. Many tests call TearDown() and SetUp() themselves at the top of a
// case loop to get a fresh city, so both must stand being run several times on one fixture object.
// What is reset in neither of them carries over to the next case and has to be undone by the test.
class HeroAltar : public dialog_testing::DialogStage {
protected:
    // The map and the configuration come before the player state, and the flags, clan and money
    // are written after it exists. Altars are added later by the tests, when the tables they load
    // from are in place.
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useSampleCityMap();
        // The text is built at run time and kept in a member, so the pointer from c_str() below
        // stays valid after SetUp() returns.
        altars = altarConfig();
        testing_support::useConfig({{"TroopBase.json", kTroopBase},
                                    {"KingQueen.json", kKingQueen},
                                    {"KingQueenBuilding.json", altars.c_str()},
                                    {"BuildCap.json", kBuildCap}});
        // Case loops that run SetUp() again expect exactly the packets of their own case, so
        // recording has to begin with an empty list here.
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        data(); // made first: a new player state starts outside the own city
        GameDataMgr::gameState = 0;
        // These two static flags decide whether the city shows heroes at all. A test that changes
        // them has to do it after SetUp(), which puts them back.
        GameDataMgr::showCityTroop = true;
        GameDataMgr::isEditMode = false;
        // The third altar gets its hero from the clan: godName is the hero and godLevel its level.
        // With a clan level below 1 that altar has no hero, so the level must be set for the KQB_3
        // cases.
        data()->myInfo.clan.level = 1;
        data()->myInfo.clan.godName = "ARM_13";
        data()->myInfo.clan.godLevel = 1;
        // Expected balances are worked out from these amounts, such as 100000 - 20000 = 80000 dark
        // elixir after an upgrade. Uranium starts at 0, so a test that spends it sets its own
        // amount.
        data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 100000}, {"coin", 10000}, {"uranium", 0}});
        // Heroes choose their walking cells at random; a fixed seed makes those walks the same for
        // each case.
        Utility::seedRandom(5);
    }
    void TearDown() override {
        // A scripted draw source is a local object of its test. A failed ASSERT leaves the test
        // early, so the pointer is dropped here too, before later code can draw from an object
        // that is gone.
        Utility::setDrawSource(nullptr);
        // The recorder fills a member of this fixture, so it must be unhooked before the fixture
        // is destroyed.
        ServerCommunication::sendObserver = nullptr;
        // The city controller is a singleton that outlives the test. Its walkers are removed while
        // the stage still stands, or they would be counted in the next case.
        city()->destroyCityAvatar();
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    static CityMgr* city() { return CityMgr::getInstance(); }
    // A normal altar of that code and level at city cell (10, 12), configured.
    static KQBarrack* altar(const std::string& code, int level = 1, int state = MapObject::kStateNormal) {
        // The id is 60 plus the hero index, so altars of different codes can stand in one test.
        // Two altars of the same code would share an id.
        KQBarrack* a = testing_support::addObject<KQBarrack>(60 + KQBarrack::heroIndexOf(code), code, state, level);
        a->posX = 10;
        a->posY = 12;
        a->canShowInfo = false;
        // Costs and capacity depend on the level, which addObject() has already been given:
        // uraniumCost comes out as 40 at level 1 and as 60 at level 2.
        a->loadConfigData();
        return a;
    }
    // The altar's hero hurt to `hp` now, with its walker.
    static KQBarrack* hurtAltar(const std::string& code, float hp) {
        KQBarrack* a = altar(code);
        // Health is not stored as a running value but as a mark and the time of that mark; the
        // current health is worked out from both. They must be set together: 400 with an old
        // markTime would already count as partly healed.
        a->hitPointsAtMark = hp;
        a->markTime = kNow;
        // An altar made by altar() has no walker until this call. Tests that pass 1000 as `hp` use
        // this helper just to get a healthy hero on the map.
        city()->createKingQueenOnCity(code, a->heroCode());
        return a;
    }
    std::vector<std::vector<char>> bodiesOf(int command) const {
        std::vector<std::vector<char>> out;
        // Bodies are kept in the order they were sent, so comparing the result with a list checks
        // the number of packets, their order and their bytes at once.
        for (const testing_support::SentPacket& s : sent)
            if (s.command == command) out.push_back(s.body);
        return out;
    }
    int sentCount(int command) const { return static_cast<int>(bodiesOf(command).size()); }
    // The text over the hero's health bar.
    static std::string titleOf(const KQBarrack* a) {
        const InfoBar* bar = a->getHeroWalker() ? a->getHeroWalker()->getHealthBar() : nullptr;
        const LabelBM* label = bar ? bar->getTitleLabel() : nullptr;
        // A missing bar or label gives a text of its own. An empty string is a valid title for a
        // hero that does not regenerate, so the two must not look alike.
        return label ? label->getString() : "<no title>";
    }
    // Prices come from the game's own function, so the tests fix which time is charged and not
    // what a second costs. The argument must fit an int; the largest one used is INT_MAX.
    static int price(long long seconds) { return Utility::getCostToBuyTime(static_cast<int>(seconds)).amount; }

    // Text of KingQueenBuilding.json, held for as long as the fixture lives.
    std::string altars;
    // Packets seen by the recorder. Tests that go through several cases without a new SetUp()
    // clear it themselves.
    std::vector<testing_support::SentPacket> sent;
};

// ---- regeneration and healing --------------------------------------------------------------

// 1000 hit points hurt to 400 at 60 a minute: one a second, healed after 600 s.
TEST_F(HeroAltar, AHurtHeroRegeneratesOnePointASecond) {
    KQBarrack* a = altar("KQB_1");
    ASSERT_EQ(a->maxHitPoints, 1000);
    // The configuration gives the rate per minute, the altar keeps it per second: 60 / 60 = 1.
    ASSERT_FLOAT_EQ(a->regenPerSecond, 1.f);
    a->hitPointsAtMark = 400;
    a->markTime = kNow;
    // After 300 s the health is 400 + 300 = 700 and 300 s remain. At 900 s the sum would be 1300,
    // but health stops at the maximum of 1000 and the time left at 0 instead of turning negative.
    const struct {
        long long at;
        float hp;
        double secondsLeft;
    } cases[] = {{0, 400, 600}, {300, 700, 300}, {599, 999, 1}, {600, 1000, 0}, {900, 1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        Utility::setCurTime(kNow + c.at);
        EXPECT_FLOAT_EQ(a->getCurHitPoition(), c.hp);
        EXPECT_DOUBLE_EQ(a->secondsToFullHealth(), c.secondsLeft);
    }
}

// The altar's requests count for 1200 s after the last one.
TEST_F(HeroAltar, ARequestCountsFor1200Seconds) {
    KQBarrack* a = altar("KQB_1");
    EXPECT_FALSE(a->isRequesting()) << "none made";
    a->requestTime = kNow;
    // The limit itself still counts: at 1200 s the request is running, one second later it is
    // over.
    const struct {
        long long at;
        bool requesting;
    } cases[] = {{0, true}, {1200, true}, {1201, false}};
    for (const auto& c : cases) {
        Utility::setCurTime(kNow + c.at);
        EXPECT_EQ(a->isRequesting(), c.requesting) << c.at;
    }
}

// After 300 s the heal costs the price of the 300 s left and asks the server with the altar's
// hero index; the hero is at full health and guards.
TEST_F(HeroAltar, HealingNowPaysTheTimeLeftAndSendsTheAltarsIndex) {
    // If 300 s and 600 s cost the same, the test could not tell whether the time left or the whole
    // time was charged.
    ASSERT_NE(price(300), price(600));
    const struct {
        const char* code;
        char index;
    } cases[] = {{"KQB_1", 0}, {"KQB_2", 1}, {"KQB_3", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The test framework has already run SetUp() once and will run TearDown() at the end, so a
        // case tears down first and leaves a set-up city behind. The other order would set up
        // twice in a row.
        TearDown();
        SetUp();
        KQBarrack* a = hurtAltar(c.code, 400);
        ASSERT_NE(a->getHeroWalker(), nullptr);
        Utility::setCurTime(kNow + 300);
        // The tick is what puts a hurt hero to sleep. It runs before the heal so that the walker
        // found awake below was woken by the heal and did not simply stay awake.
        a->loop();
        EXPECT_TRUE(a->getHeroWalker()->isSleeping);
        a->healKQ(nullptr, 0);
        EXPECT_EQ(data()->getMoney("coin"), 10000 - price(300));
        // One packet, whose body is a single byte holding the index. No price or time is sent
        // along.
        EXPECT_EQ(bodiesOf(training_cmd::HEAL_KQ), std::vector<std::vector<char>>({{c.index}}));
        EXPECT_FLOAT_EQ(a->getCurHitPoition(), 1000);
        EXPECT_FALSE(a->getHeroWalker()->isSleeping);
        // The bar is full straight after the heal, without waiting for the altar's next tick.
        EXPECT_FLOAT_EQ(a->getHeroWalker()->getHealthBar()->getPercent(), 100.f);
    }
}

TEST_F(HeroAltar, TooLittleGHealsNothing) {
    KQBarrack* a = hurtAltar("KQB_1", 400);
    // No time has passed since the mark, so 600 s are left, and the player is one coin short of
    // their price. Health, coins and packets must all stay as they were.
    data()->setMoney("coin", price(600) - 1);
    a->healKQ(nullptr, 0);
    EXPECT_FLOAT_EQ(a->getCurHitPoition(), 400);
    EXPECT_EQ(sentCount(training_cmd::HEAL_KQ), 0);
    EXPECT_EQ(data()->getMoney("coin"), price(600) - 1);
}

// Sleep and wake send the altar's own index, the third altar's too (2, as the heal does).
TEST_F(HeroAltar, SleepAndWakeSendEachAltarsIndex) {
    const struct {
        const char* code;
        char index;
    } cases[] = {{"KQB_1", 0}, {"KQB_2", 1}, {"KQB_3", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        // The hero is at full health, so being hurt gives it no reason to sleep and the two calls
        // alone decide.
        KQBarrack* a = hurtAltar(c.code, 1000);
        a->sleepKQ(nullptr, 0);
        EXPECT_FALSE(a->isAwake);
        EXPECT_TRUE(a->getHeroWalker()->isSleeping);
        a->wakeKQ(nullptr, 0);
        EXPECT_TRUE(a->isAwake);
        EXPECT_FALSE(a->getHeroWalker()->isSleeping);
        // Sleep and wake use the same command with the same one-byte body; the packet does not say
        // which of the two it was.
        EXPECT_EQ(bodiesOf(training_cmd::UPDATE_KQ), std::vector<std::vector<char>>({{c.index}, {c.index}}));
    }
}

// The altar's tick: a hurt hero sleeps with its bar counting down; once healed it wakes only when
// the player wants it awake.
TEST_F(HeroAltar, TheHeroSleepsWhileHurtAndWakesWhenHealedIfAwake) {
    const struct {
        const char* name;
        bool awake;
        bool sleepsWhenHealed;
    } cases[] = {{"awake", true, false}, {"put to sleep", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        KQBarrack* a = hurtAltar("KQB_1", 400);
        // isAwake on the altar is the player's wish, isSleeping on the walker is what the hero
        // does now. While it is hurt the two may differ, and the wish decides again once it is
        // healed.
        a->isAwake = c.awake;
        CityKingQueen* hero = a->getHeroWalker();
        a->loop();
        EXPECT_TRUE(hero->isSleeping);
        Utility::setCurTime(kNow + 500); // 900 of 1000, 100 s to go of the 1000 s full time
        a->loop();
        EXPECT_TRUE(hero->isSleeping);
        // The bar follows the time left against the full time: 1 - 100 / 1000 = 90 %. It matches
        // the health here because 1000 points at one a second also take 1000 s.
        EXPECT_FLOAT_EQ(hero->getHealthBar()->getPercent(), 90.f);
        EXPECT_EQ(titleOf(a), Utility::timeToShortString(100));
        Utility::setCurTime(kNow + 600);
        a->loop();
        EXPECT_EQ(hero->isSleeping, c.sleepsWhenHealed);
        // A further tick after healing must not turn the state round again, so it is checked
        // twice.
        Utility::setCurTime(kNow + 700);
        a->loop();
        EXPECT_EQ(hero->isSleeping, c.sleepsWhenHealed);
    }
}

// Heroes that regenerate nothing or have no full time: the health stays, the bar shows 0 % and
// the price is that of the configured full time for what is missing, all without a division by
// zero or a time past the int range.
TEST_F(HeroAltar, NoRegenerationIsSafe) {
    // Without a rate the price is for the missing share of the full time: 600 of 1000 points and
    // 600 s give 360 s. ARM_16 does have a rate, but 600 points at 0.000001 a minute take about 36
    // billion seconds, so the time is held at INT_MAX. It also shows a title, while the heroes
    // without a rate show an empty one.
    const struct {
        const char* hero;
        float hpAfterAnHour;
        int healPrice;
        float barPercent;
        std::string title;
    } cases[] = {
        {"ARM_14", 400, price(360), 0.f, ""}, // rate 0, 600 s full time: 60 % of it
        {"ARM_15", 400, price(0), 0.f, ""},   // rate 0, no full time
        // A rate so low the time passes the int range.
        {"ARM_16", 400, price(INT_MAX), 0.f, Utility::timeToShortString(INT_MAX)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        TearDown();
        SetUp();
        // The third altar is the one whose hero can be chosen by name. The name has to be set
        // before the altar is made, because the altar loads its hero's values then.
        data()->myInfo.clan.godName = c.hero;
        KQBarrack* a = hurtAltar("KQB_3", 400);
        ASSERT_NE(a->getHeroWalker(), nullptr);
        Utility::setCurTime(kNow + 3600);
        // The tolerance covers ARM_16, which gains 0.00006 points in the hour.
        EXPECT_NEAR(a->getCurHitPoition(), c.hpAfterAnHour, 0.01f);
        EXPECT_EQ(a->getHealCost(), c.healPrice);
        a->loop();
        EXPECT_TRUE(a->getHeroWalker()->isSleeping);
        EXPECT_FLOAT_EQ(a->getHeroWalker()->getHealthBar()->getPercent(), c.barPercent);
        EXPECT_EQ(titleOf(a), c.title);
        // The player gets exactly the price on top of 10000, so 10000 must be left after the heal.
        // The sum is made as long long because a price near the int limit would overflow an int.
        data()->setMoney("coin", 10000LL + c.healPrice);
        a->healKQ(nullptr, 0);
        EXPECT_FLOAT_EQ(a->getCurHitPoition(), 1000);
        EXPECT_EQ(data()->getMoney("coin"), 10000);
    }
}

// A full time of 0 with a rate: the bar shows 0 %, the price follows the rate.
TEST_F(HeroAltar, NoFullRegenerationTimeLeavesTheBarAtZero) {
    KQBarrack* a = hurtAltar("KQB_1", 400);
    a->hero.trainingTime = 0;
    Utility::setCurTime(kNow + 100);
    a->loop();
    EXPECT_FLOAT_EQ(a->getHeroWalker()->getHealthBar()->getPercent(), 0.f);
    // After 100 s the health is 500, and the 500 points missing at one a second make 500 s.
    EXPECT_EQ(a->getHealCost(), price(500));
}

// ---- the upgrade's uranium -----------------------------------------------------------------

TEST_F(HeroAltar, AnUpgradeNeedsItsUranium) {
    // One uranium short refuses the upgrade, the exact amount allows it. A refusal must not take
    // the dark elixir either, although there is enough of it: both costs are checked before either
    // is paid.
    const struct {
        long long uranium;
        int state;
        long long uraniumAfter;
        long long darkElixirAfter;
        bool refused;
    } cases[] = {{39, MapObject::kStateNormal, 39, 100000, true}, {40, MapObject::kStateUpgrading, 0, 80000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uranium);
        TearDown();
        SetUp();
        // With a builder hut in the city, the uranium is what makes the difference between the two
        // cases.
        testing_support::addObject<BuilderHutObject>(50, "BDH_1");
        KQBarrack* a = hurtAltar("KQB_1", 1000);
        ASSERT_EQ(a->uraniumCost, 40);
        data()->setMoney("uranium", c.uranium);
        // The form without arguments does the upgrade itself; the form with two arguments opens
        // the hero screen in upgrade mode.
        a->upgrade();
        step(1.f / 60);
        EXPECT_EQ(a->state, c.state);
        EXPECT_EQ(data()->getMoney("uranium"), c.uraniumAfter);
        EXPECT_EQ(data()->getMoney("darkElixir"), c.darkElixirAfter);
        EXPECT_EQ(sentCount(city_cmd::UPGRADE), c.refused ? 0 : 1);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        if (c.refused) {
            EXPECT_EQ(box, testing_support::acceptOnlyBox(localizedText("NOTIFY_TITLE"),
                                                          localizedText("NOT_ENGOUH_URANIUM"), localizedText("YES")));
            EXPECT_NE(a->getHeroWalker(), nullptr);
        } else {
            EXPECT_FALSE(box.showing);
            // The hero leaves the map for the upgrade.
            EXPECT_EQ(a->getHeroWalker(), nullptr);
            EXPECT_TRUE(city()->getCityHeroes().empty());
        }
    }
}

// A cancel gives half the uranium back, only when it fits the altars' capacity.
TEST_F(HeroAltar, ACancelRefundsHalfTheUraniumWithinTheCapacity) {
    // The upgrade to level 3 cost 60, so 30 come back. With 71 in store that makes 101, over the
    // capacity of 100, and the cancel is refused as a whole; with 70 it makes exactly 100 and goes
    // through. The refund is never cut down to fit.
    const struct {
        long long uranium;
        bool cancelled;
        long long uraniumAfter;
    } cases[] = {{71, false, 71}, {70, true, 100}, {0, true, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uranium);
        TearDown();
        SetUp();
        KQBarrack* a = altar("KQB_3", 2, MapObject::kStateUpgrading);
        a->startTime = kNow;
        ASSERT_EQ(a->capacity, 200);
        // Lowered from the configured 200 before the capacities are worked out below, since the
        // uranium maximum is taken from this field.
        a->capacity = 100;
        // Room for the dark elixir given back; the uranium capacity is the altars' 100.
        testing_support::giveCapacities(100000, 100000, 200000);
        ASSERT_EQ(data()->getMaxCapacity("uranium"), 100);
        ASSERT_EQ(a->uraniumCost, 60);
        data()->setMoney("uranium", c.uranium);
        a->doCancelUpgrade();
        step(1.f / 60);
        // A refused cancel leaves the upgrade running, with the uranium untouched and no hero on
        // the map.
        EXPECT_EQ(a->state, c.cancelled ? MapObject::kStateNormal : MapObject::kStateUpgrading);
        EXPECT_EQ(data()->getMoney("uranium"), c.uraniumAfter);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        EXPECT_EQ(box.showing, !c.cancelled);
        if (!c.cancelled) {
            EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE_UPGRADE_STORAGE"));
            EXPECT_EQ(box.text, localizedText("NOTIFY_UPGRADE_TEMPLE"));
        }
        // The hero is back after a cancel.
        EXPECT_EQ(a->getHeroWalker() != nullptr, c.cancelled);
    }
}

// A newly built altar is selected, awake, and its hero starts at full health, walking.
TEST_F(HeroAltar, ANewAltarSelectsItselfWithItsHeroAwakeAtFullHealth) {
    for (const char* code : {"KQB_1", "KQB_3"}) {
        SCOPED_TRACE(code);
        TearDown();
        SetUp();
        KQBarrack* a = altar(code, 1, MapObject::kStateBuilding);
        // The awake flag and the health start at the opposite of what is expected, so the values
        // found afterwards must have been set by finishUpgrade().
        a->isAwake = false;
        a->hitPointsAtMark = 0;
        a->startTime = kNow - 3601;
        a->duration = 3600;
        Utility::setCurTime(kNow + 50);
        a->finishUpgrade(false);
        EXPECT_EQ(a->state, MapObject::kStateNormal);
        EXPECT_TRUE(a->isAwake);
        EXPECT_EQ(MapMgr::getInstance()->getCityMap()->getSelectedBuilding(), a);
        EXPECT_FLOAT_EQ(a->hitPointsAtMark, 1000);
        // The mark gets the time at which the building is finished in the game, not the moment its
        // 3600 s ran out, which was before kNow.
        EXPECT_EQ(a->markTime, kNow + 50);
        ASSERT_NE(a->getHeroWalker(), nullptr);
        EXPECT_FALSE(a->getHeroWalker()->isSleeping);
        // The map still holds this altar as its selected building, so it is let go before the city
        // is torn down.
        MapMgr::getInstance()->getCityMap()->setSelectedBuilding(nullptr);
    }
}

// The third altar's upgrade keeps the hero's health mark and recomputes the uranium capacity.
TEST_F(HeroAltar, TheThirdAltarsUpgradeRecomputesTheUraniumCapacity) {
    KQBarrack* a = altar("KQB_3", 1, MapObject::kStateUpgrading);
    a->hitPointsAtMark = 300;
    a->markTime = kNow - 10;
    // 8000 s is past the 7200 s that level 2 takes to build.
    a->startTime = kNow - 8000;
    // Adding an altar does not stand for a computed maximum, so it is worked out here for the
    // starting value of 100. The 200 after the upgrade must come from finishUpgrade() itself.
    data()->updateMaxCapacity();
    ASSERT_EQ(data()->getMaxCapacity("uranium"), 100);
    a->finishUpgrade(false);
    EXPECT_EQ(a->level, 2);
    EXPECT_EQ(data()->getMaxCapacity("uranium"), 200);
    // Finishing a new building fills the health, finishing an upgrade does not: a hurt hero goes
    // on regenerating from its old mark.
    EXPECT_FLOAT_EQ(a->hitPointsAtMark, 300);
    EXPECT_EQ(a->markTime, kNow - 10);
}

// ---- screens -------------------------------------------------------------------------------

TEST_F(HeroAltar, InformationAndUpgradeOpenTheHeroScreen) {
    KQBarrack* king = altar("KQB_2", 2);
    king->infoBuilding(nullptr, 0);
    GodInfoGUI* screen = GodInfoGUI::getCurInstance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCode(), "ARM_12");
    EXPECT_EQ(screen->getLevel(), 2);
    EXPECT_FALSE(screen->isUpgradeMode());
    // The same screen object changes its mode; no second one is opened.
    king->upgrade(nullptr, 0);
    EXPECT_TRUE(screen->isUpgradeMode());
    KQBarrack* third = altar("KQB_3", 1);
    // The king's and the queen's screens show the altar's level. For the third altar the clan's
    // hero level counts, here 4 although the altar is at level 1.
    data()->myInfo.clan.godLevel = 4;
    third->infoBuilding(nullptr, 0);
    EXPECT_EQ(screen->getCode(), "ARM_13");
    EXPECT_EQ(screen->getLevel(), 4);
}

// On the map: a hidden status sign, and the flame over the king's and the queen's altars.
TEST_F(HeroAltar, OnTheMapTheFirstTwoAltarsBurn) {
    const struct {
        const char* code;
        bool flame;
    } cases[] = {{"KQB_1", true}, {"KQB_2", true}, {"KQB_3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        KQBarrack* a = altar(c.code);
        a->loadAvatar();
        a->addToCity();
        ASSERT_NE(a->statusSign.get(), nullptr);
        EXPECT_FALSE(a->statusSign->isVisible());
        EXPECT_EQ(a->hasEffect("towhall_flame"), c.flame);
        // destroy() takes the sign off its parent, but the altar object still holds it, so it can
        // be looked at afterwards.
        a->destroy();
        EXPECT_EQ(a->statusSign->getParent(), nullptr);
    }
}

// Selected, the altar shows its hero's guard circle of "searchRadius" around its tile.
TEST_F(HeroAltar, SelectingShowsTheGuardCircle) {
    engine::TextureCache::getInstance(); // pictures load with their sizes
    useOwnResources();
    // A picture 100 wide makes the scale easy to turn back into a width: 100 times the scale is
    // the circle's width on the map.
    writeResource("range.png", testing_support::pngBytes(100, 100));
    MapMgr* maps = MapMgr::getInstance();
    maps->createAttackRange();
    engine::Sprite* circle = maps->getAttackRangePicture();
    ASSERT_NE(circle, nullptr);
    KQBarrack* a = altar("KQB_1");
    a->setPosition(10, 12);
    a->setSelected(true);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_EQ(circle->getPosition(), a->getPosition());
    // The width is twice the radius of 9 cells, at 32 points a cell and a factor of 1.333: about
    // 768, a scale of about 7.68. The tolerance of half a point leaves room for rounding.
    EXPECT_NEAR(100 * circle->getScaleX(), 2 * 9 * 32 * 1.333f, 0.5f);
    a->setSelected(false);
    EXPECT_FALSE(circle->isVisible());
}

TEST_F(HeroAltar, TheUraniumShopOpensOnItsEntry) {
    KQBarrack* a = altar("KQB_3");
    a->setSelected(true);
    a->showUraniumShop(nullptr, 0);
    // Opening the shop also ends the altar's selection, which had to be set first for this to
    // show.
    EXPECT_FALSE(a->isSelected());
    ShopGUI* shop = CityScreens::getInstance()->getShopGUI();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getPage(), ShopGUI::kResourcePage);
    EXPECT_EQ(shop->getScrolledTo(), 9);
}

// ---- the city controller's heroes ----------------------------------------------------------

TEST_F(HeroAltar, EachAltarCodeGetsItsHero) {
    // The altar is at level 2 and the clan's hero at level 3, so the level shows which source was
    // used. An altar that is upgrading has no hero, whatever the clan's level.
    const struct {
        const char* name;
        const char* code;
        int state;
        int clanLevel;
        const char* hero; // "" for none
        int level;
    } cases[] = {
        {"king at the altar's level", "KQB_1", MapObject::kStateNormal, 0, "ARM_11", 2},
        {"queen", "KQB_2", MapObject::kStateNormal, 0, "ARM_12", 2},
        {"clan hero at the clan's level", "KQB_3", MapObject::kStateNormal, 1, "ARM_13", 3},
        {"clan below level 1", "KQB_3", MapObject::kStateNormal, 0, "", 0},
        {"an upgrading altar", "KQB_1", MapObject::kStateUpgrading, 1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        data()->myInfo.clan.level = c.clanLevel;
        data()->myInfo.clan.godLevel = 3;
        KQBarrack* a = altar(c.code, 2, c.state);
        // The same hero code is passed for each altar. The king's and the queen's altars ignore it
        // and take the hero of their own code; the third altar uses it.
        city()->createKingQueenOnCity(c.code, "ARM_13");
        if (*c.hero == '\0') {
            EXPECT_TRUE(city()->getCityHeroes().empty());
            EXPECT_EQ(a->getHeroWalker(), nullptr);
            continue;
        }
        ASSERT_EQ(city()->getCityHeroes().size(), 1u);
        CityKingQueen* hero = city()->getCityHeroes()[0];
        EXPECT_EQ(a->getHeroWalker(), hero);
        EXPECT_EQ(hero->heroType, c.hero);
        EXPECT_EQ(hero->altarType, c.code);
        EXPECT_EQ(hero->level, c.level);
        // Heroes walk on a finer grid with three cells to a city cell, so the altar at (10, 12)
        // gives the home (30, 36).
        EXPECT_DOUBLE_EQ(hero->homeX, 30);
        EXPECT_DOUBLE_EQ(hero->homeY, 36);
        // Made again: the one there before goes.
        city()->createKingQueenOnCity(c.code, "ARM_13");
        ASSERT_EQ(city()->getCityHeroes().size(), 1u);
        EXPECT_NE(city()->getCityHeroes()[0], hero);
    }
}

TEST_F(HeroAltar, HeroesGoByAltarOrAllTogether) {
    KQBarrack* king = hurtAltar("KQB_1", 1000);
    KQBarrack* queen = hurtAltar("KQB_2", 1000);
    ASSERT_EQ(city()->getCityHeroes().size(), 2u);
    // Removing a hero also clears the altar's pointer to it. Otherwise the altar's next tick would
    // work on a walker that has left the city.
    city()->destroyKing("KQB_1");
    ASSERT_EQ(city()->getCityHeroes().size(), 1u);
    EXPECT_EQ(city()->getCityHeroes()[0]->altarType, "KQB_2");
    EXPECT_EQ(king->getHeroWalker(), nullptr);
    EXPECT_NE(queen->getHeroWalker(), nullptr);
    // An empty hero code is enough for the king, whose hero follows from the altar's code.
    city()->createKingQueenOnCity("KQB_1", "");
    city()->destroyKingList();
    EXPECT_TRUE(city()->getCityHeroes().empty());
    EXPECT_EQ(king->getHeroWalker(), nullptr);
    EXPECT_EQ(queen->getHeroWalker(), nullptr);

    // Every walker goes, the heroes with their links.
    city()->createKingQueenOnCity("KQB_1", "");
    city()->addFarmer(Farmer::create());
    city()->addEagle(Eagle::create());
    city()->destroyCityAvatar();
    EXPECT_TRUE(city()->getCityHeroes().empty());
    EXPECT_TRUE(city()->getFarmers().empty());
    EXPECT_TRUE(city()->getEagles().empty());
    EXPECT_EQ(king->getHeroWalker(), nullptr);
}

TEST_F(HeroAltar, FarmersAndEaglesGoByTheirId) {
    for (int id : {1, 2}) {
        auto* farmer = Farmer::create();
        farmer->walkerId = id;
        city()->addFarmer(farmer);
        auto* eagle = Eagle::create();
        eagle->walkerId = id;
        city()->addEagle(eagle);
    }
    // The farmer with id 2 and the eagle with id 1 go, although both lists hold both ids. Each
    // call must touch its own list alone; removeAngryBird() is the one for the eagles.
    city()->removeFarmer(2);
    city()->removeAngryBird(1);
    ASSERT_EQ(city()->getFarmers().size(), 1u);
    ASSERT_EQ(city()->getEagles().size(), 1u);
    EXPECT_EQ(city()->getFarmers()[0]->walkerId, 1);
    EXPECT_EQ(city()->getEagles()[0]->walkerId, 2);
}

// No walkers with city troops kept off or in the layout editor.
TEST_F(HeroAltar, NoHeroWithCityTroopsOffOrInTheEditor) {
    const struct {
        const char* name;
        bool cityTroops;
        bool editing;
    } cases[] = {{"city troops off", false, false}, {"layout editor", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp(), which would overwrite them, and before the altars exist, so that no
        // hero can come from making an altar either.
        GameDataMgr::showCityTroop = c.cityTroops;
        GameDataMgr::isEditMode = c.editing;
        KQBarrack* a = altar("KQB_1");
        KQBarrack* third = altar("KQB_3");
        city()->createKingQueenOnCity("KQB_1", "");
        // This call makes the third altar's hero, the one above the king's. Both ways have to obey
        // the two flags.
        city()->createHolyOnCity();
        EXPECT_TRUE(city()->getCityHeroes().empty());
        EXPECT_EQ(a->getHeroWalker(), nullptr);
        EXPECT_EQ(third->getHeroWalker(), nullptr);
        // The flag is static, so the editor mode is ended before the city is torn down.
        GameDataMgr::isEditMode = false;
    }
}

TEST_F(HeroAltar, TheClansNewHeroTakesTheThirdAltarAwakeAtFullHealth) {
    KQBarrack* a = altar("KQB_3");
    // Low health and a sleeping hero, so the full health and the waking below can be seen to come
    // from the new hero.
    a->hitPointsAtMark = 10;
    a->isAwake = false;
    // With valueK at 0 the new hero causes no clan chat message, with 1 it causes one.
    data()->myInfo.valueK = 0;
    city()->onReceiveUnlockHoly("ARM_12");
    EXPECT_EQ(data()->myInfo.clan.godName, "ARM_12");
    EXPECT_FLOAT_EQ(a->getCurHitPoition(), 1000);
    EXPECT_TRUE(a->isAwake);
    ASSERT_NE(a->getHeroWalker(), nullptr);
    EXPECT_EQ(a->getHeroWalker()->heroType, "ARM_12");
    EXPECT_FALSE(a->getHeroWalker()->isSleeping);
    EXPECT_EQ(sentCount(mail_cmd::SEND_CLAN_CHAT), 0);
    data()->myInfo.valueK = 1;
    city()->onReceiveUnlockHoly("ARM_13");
    ASSERT_EQ(sentCount(mail_cmd::SEND_CLAN_CHAT), 1);
    // The third altar already has its hero from the reply, so this call must replace it and not
    // add a second one.
    city()->createHolyOnCity();
    ASSERT_EQ(city()->getCityHeroes().size(), 1u);
    EXPECT_EQ(city()->getCityHeroes()[0]->heroType, "ARM_13");
}

// The clan's god changed (reply 3034): the third altar takes it at full health.
TEST_F(HeroAltar, TheClansChangedGodTakesTheThirdAltarAtFullHealth) {
    // The reply below names the hero the altar already has, so it is the health, rising from 10 to
    // 1000, that shows it was carried out.
    KQBarrack* a = hurtAltar("KQB_3", 10);
    data()->myInfo.clanTitle = 2;
    GameDataMgr::gameState = 0;
    wire_bytes::Body god;
    god.str("ARM_13");
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_cmd::CHANGE_HOLY, 0, god)));
    EXPECT_EQ(data()->myInfo.clan.godName, "ARM_13");
    EXPECT_FLOAT_EQ(a->getCurHitPoition(), 1000);
    ASSERT_NE(a->getHeroWalker(), nullptr);
    EXPECT_EQ(a->getHeroWalker()->heroType, "ARM_13");
}

// A moved altar takes its hero's home along; a sleeping hero walks to its new bed.
TEST_F(HeroAltar, AMovedAltarTakesItsHeroAlong) {
    for (bool sleeping : {false, true}) {
        SCOPED_TRACE(sleeping);
        TearDown();
        SetUp();
        KQBarrack* a = hurtAltar("KQB_1", 1000);
        CityKingQueen* hero = a->getHeroWalker();
        if (sleeping) hero->sleep();
        a->setPosition(20, 22);
        // Three hero cells to a city cell: 20 * 3 = 60 and 22 * 3 = 66.
        EXPECT_DOUBLE_EQ(hero->homeX, 60);
        EXPECT_DOUBLE_EQ(hero->homeY, 66);
        // A sleeping hero stays marked as sleeping even while it is still on its way to the new
        // bed.
        EXPECT_EQ(hero->isSleeping, sleeping);
        // The walk is done tick by tick until the hero stops. The limit of 3000 ends the loop if
        // it does not arrive, and the cell check below then fails instead of the test hanging.
        for (int t = 0; t < 3000 && hero->getCurrentAction() == Avatar::RUN; ++t) hero->loop();
        // The bed lies 4 cells from the home on both axes: 60 + 4 and 66 + 4. As the altar covers
        // 9 by 9 hero cells, that is its middle cell.
        if (sleeping) EXPECT_EQ(hero->mover.getCurCel(), BattleMap::current()->isoToCell(64, 70));
    }
}

// ---- the drop-goat button -----------------------------------------------------------------

TEST_F(HeroAltar, TheDropGoatButtonDropsOnAClanMateUnlessTheCityIsFull) {
    // The screens object is shared between tests, so an old button is dropped before checking that
    // none is made without an event.
    CityScreens::getInstance()->setDropGoatButton(nullptr);
    city()->showDropGoatButton();
    EXPECT_EQ(CityScreens::getInstance()->getDropGoatButton(), nullptr) << "no goat event";
    // The event runs from 10 s before the test's clock to 10 s after it, and the town hall is at
    // the lowest level that takes part.
    EventConfig::goatEventStart = static_cast<int>(kNow) - 10;
    EventConfig::goatEventEnd = static_cast<int>(kNow) + 10;
    data()->myInfo.townHallLevel = EventConfig::vicStarRequireTownHallLevel;
    ASSERT_TRUE(data()->isGoatEvent());
    UserInfoStruct mate;
    mate.userId = 77;
    data()->setClanMemBer({mate}, {}, {});
    // State 2 leaves the button enabled and answers the click with a notice. State 1 disables the
    // button, but the handler does not test for it: called directly, it still sends the request.
    const struct {
        const char* name;
        int shownUser;
        int goatState;
        bool enabled;
        bool dropped;
    } cases[] = {{"a clan mate", 77, 0, true, true},
                 {"not a clan mate", 78, 0, true, false},
                 {"a full city", 77, 2, true, false},
                 {"no drop now", 77, 1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoatEventMgr::getInstance()->setState(c.goatState);
        data()->shownInfo.userId = c.shownUser;
        city()->showDropGoatButton();
        auto* button = dynamic_cast<fr::Button*>(CityScreens::getInstance()->getDropGoatButton());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(button->getParent(), screen);
        const float width = button->getContentSize().width;
        // The position is the button's centre, so half the width and the border are taken off the
        // right edge of the visible area.
        EXPECT_FLOAT_EQ(button->getPosition().x,
                        engine::Director::getInstance()->getVisibleSize().width - width / 2 - BORDER_SIZE);
        // Notices from earlier cases may still be showing, so the count is compared with the one
        // just before the click.
        const size_t notices = TextNotify::getInstance()->getActiveNotices().size();
        sent.clear();
        city()->onClickDropGoatButton(nullptr, 0);
        if (c.dropped) {
            // The body is the shown user's id as four bytes with the highest first: 77 is 0, 0, 0,
            // 77.
            EXPECT_EQ(bodiesOf(7033), std::vector<std::vector<char>>({{0, 0, 0, 77}}));
        } else {
            EXPECT_EQ(sentCount(7033), 0);
            EXPECT_EQ(TextNotify::getInstance()->getActiveNotices().size(), notices + 1);
        }
    }
    // SetUp() does not reset the goat state, the event times or the button, so they are put back
    // here for the tests that follow.
    GoatEventMgr::getInstance()->setState(0);
    EventConfig::goatEventStart = EventConfig::goatEventEnd = 0;
    CityScreens::getInstance()->setDropGoatButton(nullptr);
}

// ---- the server's answers -----------------------------------------------------------------

// A refused heal, sleep or wake leaves the G and the hero as changed here: the player and the
// city are asked for again. An accepted one asks for nothing.
TEST_F(HeroAltar, ARefusedHeroRequestResynchronises) {
    const struct {
        const char* name;
        int command;
        int error;
        bool resync;
    } cases[] = {{"heal refused", training_cmd::HEAL_KQ, 5, true},
                 {"sleep or wake refused", training_cmd::UPDATE_KQ, 3, true},
                 {"heal accepted", training_cmd::HEAL_KQ, 0, false},
                 {"sleep or wake accepted", training_cmd::UPDATE_KQ, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one city, so the packets of the case before are dropped before counting.
        sent.clear();
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(c.command, c.error, wire_bytes::Body())));
        EXPECT_EQ(sentCount(player_cmd::GET_PLAYER_INFO), c.resync ? 1 : 0);
        EXPECT_EQ(sentCount(city_cmd::GET_BUILDING_INFO), c.resync ? 1 : 0);
    }
}

// 3025: the clan's chosen god takes the third altar; a failure or a body without the name
// changes nothing.
TEST_F(HeroAltar, TheClansChosenGodArrivesByItsReply) {
    // The cases run on one altar and build on each other: the first two must leave the ARM_13 from
    // SetUp() in place, and the last one changes it.
    KQBarrack* a = altar("KQB_3");
    const struct {
        const char* name;
        int error;
        bool withName;
        const char* god;
    } cases[] = {{"refused", 4, true, "ARM_13"}, {"no name", 0, false, "ARM_13"}, {"chosen", 0, true, "ARM_12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wire_bytes::Body body;
        // The refused reply carries a name as well, so the error code has to win over a readable
        // body. The second case has no error but nothing to read.
        if (c.withName) body.str("ARM_12");
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(3025, c.error, body)));
        EXPECT_EQ(data()->myInfo.clan.godName, c.god);
    }
    ASSERT_NE(a->getHeroWalker(), nullptr);
    EXPECT_EQ(a->getHeroWalker()->heroType, "ARM_12");
}

// ---- the city hero -------------------------------------------------------------------------

using testing_support::ScriptedDraws;

// Offsets count from the altar's first hero cell. The altar covers 0 to 8, so 0 and 8 are its
// outer cells, and -1 and 9 the cells just outside. A cell is on the edge when one of its two
// offsets is among these four.
bool onRing(int offset) { return offset == -1 || offset == 0 || offset == 8 || offset == 9; }

TEST_F(HeroAltar, TheHerosRandomCellIsOnTheAltarsEdge) {
    CityKingQueen* hero = CityKingQueen::create();
    // This hero has no altar; its home is set directly, to (30, 36), and the offsets below are
    // taken from there.
    hero->updatePosition(10, 12, 0);
    for (int i = 0; i < 400; ++i) {
        const engine::Vec2 cell = hero->randomCell();
        const int a = static_cast<int>(cell.x) - 30;
        const int b = static_cast<int>(cell.y) - 36;
        ASSERT_TRUE(a >= -1 && a <= 9 && b >= -1 && b <= 9) << a << "," << b;
        ASSERT_TRUE(onRing(a) || onRing(b)) << a << "," << b;
    }
    // An offset on the altar is drawn again on one side or the other.
    ScriptedDraws draws;
    // The first two values are the x and y offsets. With x at 4, on the altar, x is drawn again: 0
    // picks the low side and -1 gives 30 - 1 = 29, while y keeps 6 and gives 42. With x at 9 and y
    // at 3 it is y that is drawn again, to 36 + 9 = 45. For -1 and 9 no further draw is needed.
    const struct {
        std::deque<int> values;
        float x, y;
    } cases[] = {{{4, 6, 0, -1}, 29, 42}, {{4, 6, 1, 8}, 38, 42}, {{9, 3, 1, 9}, 39, 45}, {{-1, 9}, 29, 45}};
    for (const auto& c : cases) {
        draws.values = c.values;
        Utility::setDrawSource(&draws);
        const engine::Vec2 cell = hero->randomCell();
        EXPECT_FLOAT_EQ(cell.x, c.x);
        EXPECT_FLOAT_EQ(cell.y, c.y);
    }
    Utility::setDrawSource(nullptr);
}

// A standing hero walks again after 120 standing ticks; a sleeping one lies still.
TEST_F(HeroAltar, AStandingHeroWalksEvery120Ticks) {
    KQBarrack* a = hurtAltar("KQB_1", 1000);
    CityKingQueen* hero = a->getHeroWalker();
    ASSERT_NE(hero, nullptr);
    ASSERT_GT(hero->speed, 0);
    int t = 0;
    // The hero may already be walking when it is made, so it first finishes that walk. The counter
    // only keeps the loop from running forever.
    while (hero->getCurrentAction() == Avatar::RUN && t < 3000) {
        hero->loop();
        ++t;
    }
    ASSERT_EQ(hero->getCurrentAction(), Avatar::IDLE);
    // The count is set to its full value, as some ticks may have passed since the hero stopped.
    hero->idleTicks = CityKingQueen::kIdleTicks;
    // The hero must stand still for the first 119 ticks; the 120th, after the loop, starts the
    // walk.
    for (int i = 1; i < CityKingQueen::kIdleTicks; ++i) {
        hero->loop();
        ASSERT_EQ(hero->getCurrentAction(), Avatar::IDLE) << i;
    }
    hero->loop();
    EXPECT_EQ(hero->getCurrentAction(), Avatar::RUN);
    // The counter is filled again as the walk starts, so the next rest is just as long.
    EXPECT_EQ(hero->idleTicks, CityKingQueen::kIdleTicks);

    hero->sleep();
    t = 0;
    // sleep() does not lay the hero down at once: it walks to its bed first and takes the sleeping
    // action on arrival.
    while (hero->getCurrentAction() != CityKingQueen::kSleepAction && t < 3000) {
        hero->loop();
        ++t;
    }
    ASSERT_EQ(hero->getCurrentAction(), CityKingQueen::kSleepAction);
    const int cell = hero->mover.getCurCel();
    EXPECT_EQ(cell, BattleMap::current()->isoToCell(34, 40));
    // Twice the resting time passes, enough for a standing hero to set off, and the sleeper must
    // keep both its action and its cell.
    for (int i = 0; i < 2 * CityKingQueen::kIdleTicks; ++i) hero->loop();
    EXPECT_EQ(hero->getCurrentAction(), CityKingQueen::kSleepAction);
    EXPECT_EQ(hero->mover.getCurCel(), cell);
}

} // namespace
