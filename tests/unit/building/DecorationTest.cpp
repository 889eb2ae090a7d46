// Decorations on the synchronised clock: activity and its level line, the buff given and taken
// back once, renewing, the stars of each level, star upgrades paid in amulets and decided by
// the server, the G price with its discount and the free kinds, and the first load's slots.
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Items/InsertJewels.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

constexpr long long kNow = 1700000000;
// DEC_1 lasts 100 s; DEC_2 for ever; DEC_7 and DEC_10 have a price that is never asked.
constexpr const char* kDecorations = R"({
    "DEC_1": {"1": {"buff": 5, "coin": 50, "time": 100, "width": 2, "height": 2, "typeBuff": "TRAIN_TROOP_TIME",
                    "costExpire": 20}},
    "DEC_2": {"1": {"buff": 3, "coin": 80, "time": 0, "width": 2, "height": 2, "typeBuff": "HP_DEF"}},
    "DEC_5": {"1": {"buff": 1, "coin": 10, "time": 0, "width": 1, "height": 1, "typeBuff": "HP_DEF"}},
    "DEC_7": {"1": {"buff": 2, "coin": 40, "time": 0, "width": 1, "height": 1, "typeBuff": "HP_DEF"}},
    "DEC_10": {"1": {"buff": 2, "coin": 60, "time": 0, "width": 1, "height": 1, "typeBuff": "HP_DEF"}}})";
// Each entry is keyed by the level being reached: going from 1 to 2 takes the 2 amulets of entry
// "2", and a try at it adds 5 to the bonus. Entry "9" supplies the total of nine sockets shown on
// the upgrade screen.
constexpr const char* kSlots = R"({
    "1": {"numSlot": 1, "requireAmulet": 1},
    "2": {"numSlot": 2, "requireAmulet": 2, "addPercentIfUpgradeFail": 5},
    "3": {"numSlot": 3, "requireAmulet": 4, "percentUpgrade": 40, "addPercentIfUpgradeFail": 7},
    "9": {"numSlot": 9}})";
// Item 9 is the jewel the tests insert. Its two levels add different amounts, 0.5 and 1.0, so a
// wrong level shows in the sum.
constexpr const char* kGems = R"({"9": {"1": {"buff": 0.5}, "2": {"buff": 1.0}}})";

// The table tests begin a case with resetDataCity() and keep the stage. What lies outside the
// city, such as the sent commands, the amulets, the money and the game state, has to be put back
// by the test itself where it matters.
class Decoration : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::recordCommands(sent);
        Utility::setCurTime(kNow);
        testing_support::useConfig(
            {{"Decoration.json", kDecorations}, {"EnchasingGemDeco.json", kSlots}, {"Gem.json", kGems}});
        // The player starts with nothing, so a test that pays must first give the G it needs.
        data()->setMoney({{"gold", 0}, {"elixir", 0}, {"darkElixir", 0}, {"coin", 0}});
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
        GameDataMgr::currentTheme = 1;
        map = testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its map.
        ASSERT_NE(map, nullptr);
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        // The discount is static. Left in place, it would lower the prices in whatever test runs
        // next.
        EventConfig::decoDiscountConfig.reset();
        EventConfig::decoDiscountStart = 0;
        EventConfig::decoDiscountEnd = 0;
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // A decoration of the city, configured, on the map at (10, 10).
    static DecorationObject* placed(const char* code, int level = 1, int state = 2) {
        // The id is always 13, so a loop must reset the city before placing the next one. The
        // server's reply and openSlot() address the decoration by this same id.
        auto* d = testing_support::addObject<DecorationObject>(13, code, state, level);
        d->canShowInfo = false;
        // Starting now gives a timed kind its full 100 seconds. A test that wants an older one
        // moves startTime back after this call.
        d->startTime = kNow;
        d->posX = d->posY = 10;
        // The code, level and start time must be in place before this, since the configuration is
        // read for them.
        d->loadConfigData();
        d->loadAvatar();
        d->addToCity();
        return d;
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    // The window covers one second either side of kNow, so a test that moves the clock further
    // must extend the end itself. Only DEC_1 is listed; other kinds keep their full price.
    static void discount(int percent) {
        EventConfig::decoDiscountStart = kNow - 1;
        EventConfig::decoDiscountEnd = kNow + 1;
        EventConfig::decoDiscountConfig = std::make_unique<rapidjson::Document>();
        EventConfig::decoDiscountConfig->Parse(("{\"DEC_1\": " + std::to_string(percent) + "}").c_str());
    }
    static float trainingBuff() { return data()->getBuff("TRAIN_TROOP_TIME"); }

    CityMap* map = nullptr;
    // Only the command numbers are kept here, without the packet bodies.
    std::vector<int> sent;
};

TEST_F(Decoration, ActivityAndItsLevelLineOnExactTimes) {
    // The texts are built with the same formatter the game uses, so the test fixes the number of
    // seconds left (100 - 40 = 60 and 100 - 99 = 1) and not the wording of a duration.
    const std::string left60 = localizedText("REMAIN") + " " + Utility::timeToShortString(60);
    const std::string left1 = localizedText("REMAIN") + " " + Utility::timeToShortString(1);
    // The end is exclusive: 99 seconds after the start one second is left, at 100 it is over.
    // While scouting, a timed kind shows an empty line but a permanent one still says "Forever".
    // Colour 2 goes with the two expired rows, 5 with the rest.
    const struct {
        const char* name;
        const char* code;
        int state;
        long long startedAgo;
        int gameState;
        bool active;
        std::string line;
        int colour;
    } cases[] = {
        {"permanent", "DEC_2", 2, 1000000, 0, true, "Forever", 5},
        {"permanent while scouting", "DEC_2", 2, 1000000, 12, true, "Forever", 5},
        {"running", "DEC_1", 2, 40, 0, true, left60, 5},
        {"its last second", "DEC_1", 2, 99, 0, true, left1, 5},
        {"ran out", "DEC_1", 2, 100, 0, false, "Out of time", 2},
        {"running while scouting", "DEC_1", 2, 40, 12, true, "", 5},
        {"ran out while scouting", "DEC_1", 2, 100, 12, false, "", 2},
        {"not placed", "DEC_2", 255, 0, 0, false, "Forever", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->resetDataCity();
        DecorationObject* d = placed(c.code, 1, c.state);
        d->startTime = kNow - c.startedAgo;
        // Switched only after placing, so the decoration is always set up as part of the own city.
        GameDataMgr::gameState = c.gameState;
        EXPECT_EQ(d->isActive(), c.active);
        d->effectSelect(true);
        ASSERT_NE(d->levelLabel, nullptr);
        // The label exists even here, but hidden. Leaving the case early skips the reset of
        // gameState below, which this row has at 0 anyway.
        if (c.state == MapObject::kStateNotPlaced) {
            EXPECT_FALSE(d->levelLabel->isVisible()) << "a new decoration shows no level line";
            continue;
        }
        EXPECT_EQ(d->levelLabel->getString(), c.line);
        const engine::Color3B want = Utility::getColor(c.colour);
        const engine::Color3B got = d->levelLabel->getColor();
        EXPECT_TRUE(got.r == want.r && got.g == want.g && got.b == want.b);
        // The next case places its decoration before setting its own state, so it must find 0
        // here.
        GameDataMgr::gameState = 0;
    }
}

// The buff with a level-2 jewel in the first slot: 5 + 1.0.
TEST_F(Decoration, ItsTimeRunsOutOnceItsBuffIsWithdrawnOnceAndARenewBringsItBack) {
    DecorationObject* d = placed("DEC_1");
    d->jewelSlots[0] = 9;
    d->jewelLevels[0] = 2;
    d->jewelSlots[1] = DecorationObject::kSlotOpen; // no jewel: no buff
    d->jewelLevels[1] = 2;
    EXPECT_FLOAT_EQ(d->getBuffValue(), 6.f);
    // The buff is raised at the first tick and withdrawn at exactly 100 seconds. The ticks at 101
    // and 500 prove it is withdrawn once: a second withdrawal would give -6 instead of 0.
    const struct {
        long long at;
        float buff;
        bool grey;
    } ticks[] = {{0, 6.f, false}, {99, 6.f, false}, {100, 0.f, true}, {101, 0.f, true}, {500, 0.f, true}};
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.at);
        Utility::setCurTime(kNow + t.at);
        // The clock alone changes nothing; the buff, the grey picture and the effect follow in
        // loop().
        d->loop();
        EXPECT_FLOAT_EQ(trainingBuff(), t.buff);
        EXPECT_EQ(d->avatar->getShaderProgramKey() == "kShaderGrayProgram", t.grey);
        EXPECT_EQ(d->hasEffect("TRAIN_TROOP_TIME"), !t.grey);
    }

    data()->setMoney("coin", 100);
    discount(50);
    Utility::setCurTime(kNow + 1000);
    // discount() ends its window at kNow + 1, long past by the new time, so the end is moved for
    // the half price to count.
    EventConfig::decoDiscountEnd = kNow + 2000;
    d->resetObject(nullptr, 0);
    // Renewing costs 20 G, half of that is 10, and 100 - 10 = 90.
    EXPECT_EQ(data()->getMoney("coin"), 90) << "20 G less half";
    EXPECT_EQ(sentCount(city_cmd::RESET_DECORATION), 1);
    // The new period runs from the moment of renewal, not from the end of the old one, so the 900
    // idle seconds cost nothing.
    EXPECT_EQ(d->startTime, kNow + 1000);
    d->loop();
    EXPECT_FLOAT_EQ(trainingBuff(), 6.f);
    EXPECT_EQ(d->avatar->getShaderProgramKey(), "ShaderPositionTextureColorAlphaTest");
    EXPECT_TRUE(d->hasEffect("TRAIN_TROOP_TIME"));
}

TEST_F(Decoration, OneExpiredWhenTheCityLoadsTakesNoBuffAway) {
    DecorationObject* d = placed("DEC_1");
    // Expired before the first loop() sees it, so its buff of 5 was never added. Withdrawing it
    // all the same would leave -5; the second loop() checks that nothing is taken later either.
    d->startTime = kNow - 1000;
    d->loop();
    d->loop();
    EXPECT_FLOAT_EQ(trainingBuff(), 0.f);
    EXPECT_EQ(d->activeState, 0);
    EXPECT_EQ(d->avatar->getShaderProgramKey(), "kShaderGrayProgram");
}

TEST_F(Decoration, ARenewWithoutTheGChangesNothing) {
    DecorationObject* d = placed("DEC_1");
    d->startTime = kNow - 500;
    // One G less than the 20 it costs.
    data()->setMoney("coin", 19);
    d->resetObject(nullptr, 0);
    EXPECT_EQ(sentCount(city_cmd::RESET_DECORATION), 0);
    EXPECT_EQ(d->startTime, kNow - 500);
    EXPECT_EQ(data()->getMoney("coin"), 19);
}

TEST_F(Decoration, StarsOfEachLevel) {
    // Up to level 5 there is a gold star for each level. Above that the count starts again in
    // purple, as level minus 5: level 6 shows one, level 9 four.
    const struct {
        int level;
        int count;
        const char* picture;
    } cases[] = {{1, 1, "gold_star.png"},   {2, 2, "gold_star.png"},   {5, 5, "gold_star.png"},
                 {6, 1, "purple_star.png"}, {7, 2, "purple_star.png"}, {9, 4, "purple_star.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        data()->resetDataCity();
        DecorationObject* d = placed("DEC_1", c.level);
        const std::vector<engine::Sprite*>& stars = d->getStars();
        ASSERT_EQ(static_cast<int>(stars.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(stars[static_cast<size_t>(i)]->getName(), c.picture);
            EXPECT_EQ(stars[static_cast<size_t>(i)]->getParent(), d);
            EXPECT_FLOAT_EQ(stars[static_cast<size_t>(i)]->getPositionX(), DecorationObject::P_STAR[i].x);
            EXPECT_FLOAT_EQ(stars[static_cast<size_t>(i)]->getPositionY(), DecorationObject::P_STAR[i].y);
            // The first star has full size, the others are drawn at 0.8.
            EXPECT_FLOAT_EQ(stars[static_cast<size_t>(i)]->getScale(), i == 0 ? 1.f : 0.8f);
        }
    }
}

TEST_F(Decoration, AStarUpgradeTakesTheAmuletsOrSendsNothing) {
    // Level 1 to 2 takes 2 amulets, so 5 leave 3. The bonus rises by 5 as soon as the request goes
    // out. A decoration under construction or already upgrading pays nothing and sends nothing,
    // however many amulets there are.
    const struct {
        const char* name;
        int state;
        int amulets;
        bool sent;
        int amuletsAfter;
        int bonus;
    } cases[] = {
        {"one amulet short", 2, 1, false, 1, 0}, {"just enough", 2, 2, true, 0, 5},
        {"more than enough", 2, 5, true, 3, 5},  {"upgrading already", 3, 5, false, 5, 0},
        {"being built", 1, 5, false, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->resetDataCity();
        sent.clear();
        // A warning left open by the case before would be mistaken for this one's.
        CustomDialog::destroyInstance();
        // Setting the count to zero first makes the addition give exactly the case's number.
        data()->setNumOfItem(DecorationObject::kAmuletItem, 0);
        data()->addNumOfItem(DecorationObject::kAmuletItem, c.amulets);
        DecorationObject* d = placed("DEC_1", 1, c.state);
        d->upgrade();
        EXPECT_EQ(sentCount(city_cmd::UPGRADE), c.sent ? 1 : 0);
        EXPECT_EQ(data()->getNumOfItem(DecorationObject::kAmuletItem), c.amuletsAfter);
        // The bonus is credited on sending, before the answer is known; a grant sets it back to 0,
        // as the next test shows.
        EXPECT_EQ(d->upgradeBonus, c.bonus);
        EXPECT_EQ(d->level, 1) << "the server decides";
        // The missing amulets are mentioned only when the decoration was otherwise ready. In the
        // other two states this box stays away.
        const bool short_ = c.state == 2 && !c.sent;
        CustomDialog* box = CustomDialog::getCurInstance();
        EXPECT_EQ(box && box->getText() == localizedText("NOTIFY_NEED_ITEM_AMULET_DECO"), short_);
    }
}

// The server grants the star: the next slot opens, the bonus is spent, the stars follow, a grey
// decoration stays grey; a refusal leaves the level and keeps the bonus.
TEST_F(Decoration, TheServerDecidesTheStar) {
    const struct {
        const char* name;
        bool granted;
        bool expired;
        int level;
        int bonus;
    } cases[] = {
        {"granted", true, false, 3, 0},
        {"granted to a grey one", true, true, 3, 0},
        {"refused", false, false, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data()->resetDataCity();
        sent.clear();
        DecorationObject* d = placed("DEC_1", 2);
        if (c.expired) d->startTime = kNow - 1000;
        // One tick before the reply, so an expired decoration is already grey when its star
        // arrives and the new level has a grey picture to preserve.
        d->loop();
        // Stands for the credit of earlier attempts, to be spent or kept by the reply.
        d->upgradeBonus = 5;
        // The reply carries the decoration's id, a time and the verdict; the level may change only
        // on the verdict.
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(city_cmd::UPGRADE, 0, Body().intv(13).dbl(kNow).boolean(c.granted))));
        EXPECT_EQ(d->level, c.level);
        EXPECT_EQ(d->upgradeBonus, c.bonus);
        EXPECT_EQ(d->state, MapObject::kStateNormal);
        // Index 2 is the third slot, the one that level 3 brings. A refusal must leave it locked.
        EXPECT_EQ(d->jewelSlots[2], c.granted ? DecorationObject::kSlotOpen : DecorationObject::kSlotLocked);
        EXPECT_EQ(static_cast<int>(d->getStars().size()), c.level);
        EXPECT_EQ(sentCount(city_cmd::FINISH), 0) << "a star takes no time to finish";
        // The picture is checked only after a grant, where the new level might have replaced it.
        if (c.granted) EXPECT_EQ(d->avatar->getShaderProgramKey() == "kShaderGrayProgram", c.expired);
    }
}

TEST_F(Decoration, ThePlacePriceWithItsDiscountAndTheFreeKinds) {
    // 30 % off 50 is 35. DEC_2 keeps its 80 because the discount lists DEC_1 alone. DEC_7 and
    // DEC_10 cost nothing although the configuration gives them 40 and 60.
    const struct {
        const char* code;
        int discount;
        int price;
    } cases[] = {{"DEC_1", 0, 50}, {"DEC_1", 30, 35}, {"DEC_2", 30, 80}, {"DEC_7", 0, 0}, {"DEC_10", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.discount));
        data()->resetDataCity();
        discount(c.discount);
        DecorationObject* d = placed(c.code, 1, MapObject::kStateNotPlaced);
        EXPECT_EQ(d->getPlacePrice(), c.price);
        // With no G at all, checkRes() can succeed only for a price of zero.
        data()->setMoney("coin", 0);
        EXPECT_EQ(d->checkRes(), c.price == 0);
        // Read after checkRes(), so costG must hold the same discounted price that getPlacePrice()
        // gives.
        EXPECT_EQ(d->costG, c.price);
    }
}

// A new DEC_7 is placed for nothing: it becomes active at once and gives its buff.
TEST_F(Decoration, AFreeDecorationIsPlacedAndActiveAtOnce) {
    DecorationObject* d = placed("DEC_7", 1, MapObject::kStateNotPlaced);
    d->retain(); // the shop's reference, as the shop's new objects have
    // Out of the city again, it resembles an object fresh from the shop, and upgrade() has to do
    // the whole placing. The extra reference must be taken first, or this removal could free the
    // object.
    data()->removeBuilding(d);
    d->upgrade();
    EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 1);
    EXPECT_EQ(d->state, MapObject::kStateNormal);
    // Active before any loop() has run, so the buff of 2 is already in force; the tick further
    // down must not make it 4.
    EXPECT_EQ(d->activeState, 1);
    EXPECT_FLOAT_EQ(data()->getBuff("HP_DEF"), 2.f);
    d->loop();
    EXPECT_FLOAT_EQ(data()->getBuff("HP_DEF"), 2.f) << "raised once";
    // Gives back the reference taken by retain() above.
    d->release();
}

TEST_F(Decoration, TheFirstLoadOpensTheSlotsOfItsLevel) {
    // Added directly and not through placed(), which loads the configuration itself: the slots
    // must be filled in before the first load.
    auto* d = testing_support::addObject<DecorationObject>(13, "DEC_1", 2, 2);
    const int before[DecorationObject::kJewelSlots] = {-1000, 0, -1000, 9, -1001, -1000, -1000, -1000, -1000};
    std::copy(std::begin(before), std::end(before), d->jewelSlots);
    d->loadConfigData();
    // At level 2 the first two slots are in reach, so slot 0 goes from -1000 to -1001 and slot 1
    // from 0 to -1002. Slot 2 has the same -1000 as slot 0 but lies beyond the level and stays.
    // The jewel 9 in slot 3 and the -1001 in slot 4 are kept as well.
    const int first[DecorationObject::kJewelSlots] = {-1001, -1002, -1000, 9, -1001, -1000, -1000, -1000, -1000};
    for (int i = 0; i < DecorationObject::kJewelSlots; ++i) EXPECT_EQ(d->jewelSlots[i], first[i]) << i;

    // Put back by hand to show that a second load leaves the slots alone; otherwise a reload could
    // overwrite what the player's slots hold.
    d->jewelSlots[0] = DecorationObject::kSlotLocked;
    d->loadConfigData();
    EXPECT_EQ(d->jewelSlots[0], DecorationObject::kSlotLocked) << "only the first load";
}

TEST_F(Decoration, TheJewelButtonOpensItsWindowOnTheDecoration) {
    DecorationObject* d = placed("DEC_1", 2);
    d->addJewel(nullptr, 0);
    InsertJewels* window = InsertJewels::getInstance();
    EXPECT_TRUE(window->isShowing());
    EXPECT_EQ(window->getDecoration(), d);
    // At level 2 two sockets can be opened. The window is given only the decoration's id and takes
    // the first of them, one per call.
    window->openSlot(13);
    EXPECT_EQ(d->jewelSlots[0], DecorationObject::kSlotEmpty) << "the first openable socket is open";
    EXPECT_EQ(d->jewelSlots[1], DecorationObject::kSlotOpen) << "the next stays openable";
    // The window keeps a pointer to the decoration, so it must let go of it when the city is
    // cleared, or it would point to a freed object.
    data()->resetDataCity();
    EXPECT_EQ(window->getDecoration(), nullptr) << "a decoration that goes is forgotten";
}

TEST_F(Decoration, TheInformationRowsAndSockets) {
    DecorationObject* d = placed("DEC_1", 2);
    // 25 of the 100 seconds are used, which leaves the 75 in the first row.
    d->startTime = kNow - 25;
    d->jewelSlots[1] = 9;
    // The level 1 jewel adds 0.5 to the base of 5, hence 5.5%.
    d->jewelLevels[1] = 1;
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    d->infoBuilding(nullptr, 0);
    const std::vector<BuildingInfoGUI::InfoRow>& rows = screen->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].icon, "TIME");
    EXPECT_EQ(rows[0].value, 75);
    EXPECT_EQ(rows[0].extra, "Active time: " + Utility::timeToShortString(75));
    EXPECT_EQ(rows[1].icon, "TRAIN_TROOP_TIME");
    EXPECT_EQ(rows[1].extra, localizedText("TRAIN_TROOP_TIME") + ": 5.5%");
    const std::vector<BuildingInfoGUI::Socket>& sockets = screen->getSockets();
    // All nine sockets are listed, whatever the level; those out of reach are grey.
    ASSERT_EQ(sockets.size(), 9u);
    EXPECT_EQ(sockets[0].picture, "upgrade_dec/lock_2.png");
    EXPECT_FALSE(sockets[0].grey) << "open";
    // The picture's name is made of the jewel's item and its level, 9 and 1.
    EXPECT_EQ(sockets[1].picture, "kho_do/ITEM_9_1.png");
    EXPECT_TRUE(sockets[2].grey) << "never opened";
}

// Level 2 to 3: four amulets, 40 % and the bonus of the attempts before.
TEST_F(Decoration, TheUpgradeScreenShowsTheAmuletsAndTheChance) {
    // 40 + 5 is 45 and 40 + 60 is 100. At 100 the tip is blank, as another failure could raise
    // nothing. Accepting depends on the amulets: 3 of the 4 needed disable it, 4 enable it.
    const struct {
        int amulets;
        int bonus;
        int chance;
        std::string tip;
        bool enabled;
    } cases[] = {{3, 5, 45, "Each failed attempt raises the chance by 7%", false}, {4, 60, 100, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chance);
        data()->resetDataCity();
        data()->setNumOfItem(DecorationObject::kAmuletItem, 0);
        data()->addNumOfItem(DecorationObject::kAmuletItem, c.amulets);
        DecorationObject* d = placed("DEC_1", 2);
        d->upgradeBonus = c.bonus;
        // This form with a sender opens the screen, while upgrade() without arguments sends the
        // request.
        d->upgrade(nullptr, 0);
        BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
        EXPECT_EQ(screen->getBuilding(), d);
        const std::vector<BuildingInfoGUI::InfoRow>& rows = screen->getRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].icon, "socket");
        EXPECT_EQ(rows[0].value, 2);
        // Level 2 has two slots and level 3 has three, so one is gained out of the nine there can
        // be.
        EXPECT_EQ(rows[0].extra, "/9 +1");
        EXPECT_EQ(rows[1].extra, "Active time: " + Utility::timeToShortString(100));
        // With no jewel inserted, the plain buff of 5 is shown.
        EXPECT_EQ(rows[2].extra, "5.0%");
        const BuildingInfoGUI::StarUpgrade& star = screen->getStarUpgrade();
        EXPECT_EQ(star.amulets, c.amulets);
        EXPECT_EQ(star.required, 4);
        EXPECT_EQ(star.chance, c.chance);
        EXPECT_EQ(star.chanceText, "Success chance: " + std::to_string(c.chance) + "%");
        EXPECT_EQ(star.tip, c.tip);
        EXPECT_EQ(star.acceptEnabled, c.enabled);
    }
}

TEST_F(Decoration, TheNameAndLevelLinesStandHigherThanOthers) {
    // Both rises are measured from the decoration's top edge. The level line lies 30 below the
    // name in either case, and DEC_1's pair stands 100 higher than DEC_5's.
    const struct {
        const char* code;
        int nameRise;
        int levelRise;
    } cases[] = {{"DEC_1", 135, 105}, {"DEC_5", 35, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        data()->resetDataCity();
        DecorationObject* d = placed(c.code);
        d->setTooltipNamePos(15);
        const float top = d->getPositionY() + d->bgSize.height / 2;
        EXPECT_FLOAT_EQ(d->nameLabel->getPositionY(), top + static_cast<float>(c.nameRise));
        EXPECT_FLOAT_EQ(d->levelLabel->getPositionY(), top + static_cast<float>(c.levelRise));
    }
}

} // namespace
