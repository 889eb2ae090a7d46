// The shop and the information screen: the factory's classes by prefix, the resource packs, the
// shields paid before the server answers and set only once it accepts, a building row's state,
// the tabs' counts, the wall series from the shop, and the upgrade screen's accept button (the
// town-hall requirement, one upgrade for two presses, an object that goes while shown).
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"

#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/GUIs/Building/BuildingInfoPopup.h"
#include "Game/GUIs/Tutorial/TutorialScreens.h"
#include "Game/GUIs/Building/UnlockItem.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/Map/CityMap.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Shop/BuildingFactory.h"
#include "Game/Shop/ShieldPurchase.h"
#include "Game/Shop/ShopCatalogue.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace catalogue = shop_catalogue;

// The current time that SetUp gives to Utility, so the expected shield times can be written as
// exact sums, such as kNow + 5 * kDay.
constexpr long long kNow = 1700000000;
// Seconds in a day, 24 * 60 * 60 = 86400; the shield times in these tests are therefore counted in
// seconds.
constexpr long long kDay = 86400;

// Stands in for the server on the sending side: the observer notes the command id of what the game
// sends, and a test then hands the answer back itself with reply_fixtures::deliver. So a test can
// look at the state between the request and its answer.
class Shop : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        sent.clear();
        // The lambda holds a pointer to this fixture, so it must not stay installed after the
        // test; TearDown removes it. Only the command id is kept, so nothing refers to the packet
        // after the call.
        ServerCommunication::sendObserver = [this](const CPacket& p) { sent.push_back(p.getCommandId()); };
        Utility::setCurTime(kNow);
        data();
        GameDataMgr::gameState = 0; // the own city (made after the player state, which sets -1)
    }
    void TearDown() override {
        // Removed before the base class tears its stage down: a packet sent from here on no longer
        // reaches this fixture, whose members are about to go.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // Each comparison adds 1 or 0. Counting one command alone keeps a test independent of other
    // packets the screens may send meanwhile.
    int sentOf(int command) const {
        int n = 0;
        for (int c : sent) n += c == command;
        return n;
    }
    std::vector<int> sent;
};

// ---- the factory ----

TEST_F(Shop, TheFactoryMakesTheClassOfTheCodesPrefixNewAndNotPlaced) {
    struct Case {
        const char* code;
        const char* typeName;
    };
    // The last two rows are the fallback: a prefix without a class of its own, and an empty code,
    // still give a plain MapObject and not a null pointer.
    const Case cases[] = {
        {"TOW_1", "TownHallObject"},
        {"RES_1", "ResourcesObject"},
        {"STO_2", "StorageObject"},
        {"BDH_1", "BuilderHutObject"},
        {"AMC_1", "ArmyCampObject"},
        {"BAR_2", "BarrackObject"},
        {"KQB_1", "KQBarrack"},
        {"LAB_1", "LaboratoryObject"},
        {"SPF_1", "SpellFactoryObject"},
        {"DEF_3", "DefenseObject"},
        {"WAL_1", "Wall"},
        {"TRA_4", "TrapObject"},
        {"CLC_1", "ClanCastleObject"},
        {"DEC_2", "DecorationObject"},
        {"ROS_1", "Rose"},
        {"OBS_1", "MapObject"},
        {"", "MapObject"},
    };
    // A value away from zero, so that the expected id 42 can only come from 41 + 1.
    data()->myInfo.lastObjectId = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row's object is dropped at the end of its pass. Since creating does not move the
        // counter, every row gets the same id 42.
        engine::RefPtr<MapObject> object = building_factory::createBuilding(c.code, 1);
        ASSERT_NE(object.get(), nullptr);
        EXPECT_EQ(object->typeName(), c.typeName);
        EXPECT_EQ(object->state, MapObject::kStateNotPlaced);
        EXPECT_EQ(object->type, c.code);
        EXPECT_EQ(object->level, 1);
        EXPECT_EQ(object->id, 42) << "the id the next built object takes";
        // With a count of 2 the object would outlive its holder, and the shown temporaries of the
        // shop would never be destroyed.
        EXPECT_EQ(object->retainCount(), 1u) << "the holder is its only owner";
    }
    EXPECT_EQ(data()->myInfo.lastObjectId, 41) << "the counter moves only when an object is built";
}

// ---- the packs ----

TEST(ShopCatalogue, APackIsItsShareOfTheStorageAndFitsInTheRoomLeft) {
    struct Case {
        const char* name;
        long long capacity, current;
        int percent;
        long long amount;
        bool usable;
    };
    // At 100 percent the amount is the room left, 10000 - 7000 = 3000; below that it is a share of
    // the whole capacity, 10000 * 50 / 100 = 5000, which is more than the 3000 of room and so not
    // usable. Holding 12000 of 10000 gives 0, not -2000, and an amount of 0 is not usable either.
    const Case cases[] = {
        {"the room left", 10000, 7000, 100, 3000, true},
        {"a tenth", 10000, 7000, 10, 1000, true},
        {"half, more than the room", 10000, 7000, 50, 5000, false},
        {"a full storage's room", 10000, 10000, 100, 0, false},
        {"a full storage's tenth", 10000, 10000, 10, 1000, false},
        {"more than the capacity held", 10000, 12000, 100, 0, false},
        {"no storage", 0, 0, 100, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const catalogue::Pack pack = catalogue::packOf(c.capacity, c.current, c.percent);
        EXPECT_EQ(pack.amount, c.amount);
        EXPECT_EQ(pack.usable, c.usable);
    }
    // One index for each of the three shares the table above works with.
    EXPECT_EQ(catalogue::packPercentOf(0), 10);
    EXPECT_EQ(catalogue::packPercentOf(4), 50);
    EXPECT_EQ(catalogue::packPercentOf(8), 100);
}

// ---- the tabs ----

TEST(ShopCatalogue, TheTabsCountsFollowTheSwitchesAtEachOpening) {
    // The first switch adds two codes to the decorations (6 to 8), the second adds four to the
    // resource packs (6 to 10). Asking with the switch off and then on shows that the first answer
    // is not kept.
    EXPECT_EQ(catalogue::countOf(catalogue::kDecorations, false, false), 6);
    EXPECT_EQ(catalogue::countOf(catalogue::kDecorations, true, false), 8) << "switched on again, the themes come back";
    EXPECT_EQ(catalogue::countOf(catalogue::kBuyResources, false, false), 6);
    EXPECT_EQ(catalogue::countOf(catalogue::kBuyResources, false, true), 10);
    // codesOf takes no switches, so its list reaches index 9 even though the tab counts only 6
    // with the switch off. It is countOf that says how many of the codes are offered.
    EXPECT_EQ(catalogue::codesOf(catalogue::kBuyResources)[9], "uranium_100");
    EXPECT_EQ(catalogue::countOf(catalogue::kResources, true, true), 7) << "its own seven codes only";
    EXPECT_EQ(catalogue::countOf(catalogue::kDefence, false, false), 16);
    // An unknown tab has an empty list, so a caller must look at the size before it takes an
    // index.
    EXPECT_TRUE(catalogue::codesOf(99).empty());
}

TEST(ShopCatalogue, ABuildingRowIsLockedFullFreeOrEnabled) {
    struct Case {
        const char* name;
        int townHall, required, count, maximum, gold, coin;
        bool listed;
        catalogue::RowLook look;
        bool free;
        const char* currency;
    };
    using L = catalogue::RowLook;
    // The order of the checks matters: the town hall comes first, then the count, so a row with
    // town hall 1 of 3 and 0 of 0 built is Locked, not Full. Equal levels (3 and 3) are enough. A
    // price of zero in both currencies makes the row free and leaves its currency at gold.
    const Case cases[] = {
        {"needs a higher town hall", 2, 3, 0, 2, 500, 0, true, L::Locked, false, "gold"},
        {"needs more than any town hall", 2, 11, 0, 2, 500, 0, false, L::Locked, false, "gold"},
        {"as many as allowed", 5, 3, 2, 2, 500, 0, true, L::Full, false, "gold"},
        {"locked and full", 1, 3, 0, 0, 500, 0, true, L::Locked, false, "gold"},
        {"costs nothing", 5, 1, 0, 1, 0, 0, true, L::Enabled, true, "gold"},
        {"enabled, paid in G", 5, 3, 1, 2, 0, 250, true, L::Enabled, false, "coin"},
        {"required level equals the town hall", 3, 3, 0, 1, 10, 0, true, L::Enabled, false, "gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildInfoStruct info;
        info.townHallLevelRequired = c.required;
        info.count = c.count;
        info.maxCount = c.maximum;
        info.gold = c.gold;
        info.coin = c.coin;
        // The last argument is the highest town hall there is. A required level of 11 is above 10,
        // so the row is not listed at all, while 3 against a town hall of 2 is listed but locked.
        const catalogue::RowState row = catalogue::buildingRow(info, c.townHall, 10);
        EXPECT_EQ(row.listed, c.listed);
        EXPECT_EQ(row.look, c.look);
        EXPECT_EQ(row.free, c.free);
        EXPECT_EQ(row.currency, c.currency);
        // No row of the table sets both gold and coin, so the sum is simply the one price that is
        // set, for example 0 + 250.
        EXPECT_EQ(row.price, c.gold + c.coin);
    }
}

TEST(ShopCatalogue, WallsAndTrapsAreOfferedAgainAndNothingElse) {
    for (const char* code : {"WAL_1", "TRA_1", "TRA_6"}) EXPECT_TRUE(catalogue::isRepeated(code)) << code;
    // WAL_2 shows that a wall is matched by its full code, not by the prefix.
    for (const char* code : {"DEF_1", "WAL_2", "", "DEC_1"}) EXPECT_FALSE(catalogue::isRepeated(code)) << code;
}

// ---- the shields ----

TEST(ShopCatalogue, AShieldExtendsTheOneRunningAndWaitsFiveTimesItsLength) {
    struct Case {
        const char* name;
        int index;
        long long end;
        long long newEnd, next;
    };
    // Both times count from the later of now and the running shield's end. With one day still to
    // run, seven more days end at 1 + 7 = 8 days and the next purchase opens at 1 + 5 * 7 = 36
    // days. An end already past, such as kNow - 10, counts for nothing.
    const Case cases[] = {
        {"one day, no shield", 0, 0, kNow + kDay, kNow + 5 * kDay},
        {"one day, a shield ended", 0, kNow - 10, kNow + kDay, kNow + 5 * kDay},
        {"seven days over a running one", 2, kNow + kDay, kNow + 8 * kDay, kNow + kDay + 35 * kDay},
        {"two days", 1, 0, kNow + 2 * kDay, kNow + 10 * kDay},
        {"an unknown index is the one-day shield", 7, 0, kNow + kDay, kNow + 5 * kDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const catalogue::ShieldTimes t = catalogue::shieldAfterPurchase(c.index, c.end, kNow);
        EXPECT_EQ(t.end, c.newEnd);
        EXPECT_EQ(t.nextPurchase, c.next);
    }
    // An index below the range falls back to the one-day offer too, as index 7 does in the table.
    EXPECT_EQ(catalogue::shieldOffer(-1).price, 100);
    EXPECT_EQ(catalogue::shieldOffer(2).price, 250);
}

// The steps build on each other: the second purchase extends the shield set by the first, and the
// refusal is checked against what both left behind. Moving a step changes the expected values of
// those after it.
TEST_F(Shop, AShieldsTimesWaitForTheServerAndARefusalGivesTheGBack) {
    UserInfoStruct& me = data()->myInfo;
    me.shieldEndTime = 0;
    me.valueP1 = me.valueP2 = me.valueP3 = 0;
    // Enough for all three purchases below, 100 + 250 + 150 = 500, so none of them fails for want
    // of money.
    data()->setMoney("coin", 1000);
    ShieldPurchase* purchase = ShieldPurchase::getInstance();

    // The one-day shield: paid and sent, the times not yet set.
    ASSERT_TRUE(purchase->buy(0));
    EXPECT_EQ(sentOf(player_cmd::BUY_SHIELD), 1);
    EXPECT_EQ(data()->getMoney("coin"), 900);
    EXPECT_EQ(me.shieldEndTime, 0);
    // Turned down although the money would do, and the count on the next line stays at 1, so the
    // second request was not sent either.
    EXPECT_FALSE(purchase->buy(2)) << "one purchase waits at a time";
    EXPECT_EQ(sentOf(player_cmd::BUY_SHIELD), 1);
    // Status 0 is the acceptance. The body is empty, so the new times cannot come from the reply;
    // the client works them out itself.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_SHIELD, 0, wire_bytes::Body())));
    EXPECT_EQ(me.shieldEndTime, kNow + kDay);
    EXPECT_EQ(ShieldPurchase::nextPurchaseTime(me, 0), kNow + 5 * kDay);
    // The stage may have no city screen or top bar; the shown time is checked only when both
    // exist.
    if (CityScreens* city = CityScreens::getCurInstance(); city && city->getCityGUITopCenter())
        EXPECT_EQ(city->getCityGUITopCenter()->getShieldTime(), kNow + kDay);

    // The seven-day shield at once: it runs on from the first one's end.
    ASSERT_TRUE(purchase->buy(2));
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_SHIELD, 0, wire_bytes::Body())));
    EXPECT_EQ(me.shieldEndTime, kNow + kDay + 7 * kDay);
    // Each shield has its own waiting time, counted from the first one's end: 1 + 5 * 7 = 36 days
    // from now.
    EXPECT_EQ(ShieldPurchase::nextPurchaseTime(me, 2), kNow + kDay + 35 * kDay);
    const long long coinBefore = data()->getMoney("coin");

    // A refusal: the G back, the times as they were.
    ASSERT_TRUE(purchase->buy(1));
    // The price is taken on sending, before any answer, so a refusal has something to give back.
    EXPECT_EQ(data()->getMoney("coin"), coinBefore - 150);
    // A status other than 0 is the refusal.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::BUY_SHIELD, 5, wire_bytes::Body())));
    EXPECT_EQ(data()->getMoney("coin"), coinBefore);
    EXPECT_EQ(me.shieldEndTime, kNow + 8 * kDay);
    EXPECT_EQ(ShieldPurchase::nextPurchaseTime(me, 1), 0);
    // Were the purchase still waiting here, the buy below would return false for that reason and
    // prove nothing about the missing G.
    EXPECT_FALSE(purchase->isWaiting());

    // Too little G: nothing sent or changed.
    data()->setMoney("coin", 10);
    // Drops the purchases recorded above, so the count of 0 speaks of this attempt alone.
    sent.clear();
    EXPECT_FALSE(purchase->buy(0));
    EXPECT_EQ(sentOf(player_cmd::BUY_SHIELD), 0);
    EXPECT_EQ(data()->getMoney("coin"), 10);
}

TEST_F(Shop, TheShieldQuestionTakesItsDaysAsTextNotAsAFormat) {
    const std::string question = ShopGUI::shieldQuestion(7);
    // A placeholder left in the text would mean the days were never put in, or that the text could
    // be read as a format again later.
    EXPECT_EQ(question.find("%d"), std::string::npos);
    EXPECT_EQ(question.find("%s"), std::string::npos);
}

// ---- the information and upgrade screen ----

// An object that counts the upgrade decisions asked of it.
class CountingObject : public MapObject {
public:
    // Counts instead of calling the base class, so the object does not change between the two
    // presses and the count shows just what the screen passed on.
    void upgrade() override { ++upgrades; }
    int upgrades = 0;
};

TEST_F(Shop, TheUpgradeNeedsTheTownHallAndTheAcceptButtonActsOnce) {
    data()->myInfo.lastObjectId = 0;
    // The hall's level is 3, so the required levels 3 and 4 lie on either side of the limit.
    TownHallObject* hall = testing_support::addObject<TownHallObject>(1, "TOW_1", 2, 3);
    struct Case {
        const char* name;
        int required;
        bool enabled;
    };
    for (const Case& c : {Case{"as high as the town hall", 3, true}, Case{"one level higher", 4, false}}) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<CountingObject> object(new CountingObject());
        // A new object starts with one reference and the RefPtr adds its own; giving up the first
        // leaves the holder as the only owner.
        object->release();
        object->type = "DEF_1";
        object->level = 1;
        object->townHallLevelRequired = c.required;
        BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
        screen->setBuilding(object.get(), 1);
        screen->startDialog();
        screen->setUpgradeDialog(true, false);
        EXPECT_EQ(screen->isAcceptEnabled(), c.enabled);
        // The requirement text is there exactly when accept is off: empty for 3, filled for 4.
        EXPECT_EQ(screen->getLevelRequired().empty(), c.enabled);
        screen->upgrade();
        screen->upgrade();
        // The same count holds in both rows: the first call reaches the object even when accept is
        // not enabled, and the second does not.
        EXPECT_EQ(object->upgrades, 1) << "the second press meets an inert button";
        screen->closeDialog();
    }
    (void)hall;
}

TEST_F(Shop, AWallShowsTheCostOfTheButtonItCameFrom) {
    for (bool elixir : {false, true}) {
        SCOPED_TRACE(elixir ? "elixir" : "gold");
        engine::RefPtr<MapObject> wall = building_factory::createBuilding("WAL_1", 1);
        // Both costs are set, and to different amounts, so showing the wrong one or both at once
        // would be noticed. The cost of the other button must read 0.
        wall->costGold = 1000;
        wall->costElixir = 900;
        BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
        screen->setBuilding(wall.get(), 1);
        screen->setUpgradeDialog(true, elixir);
        EXPECT_EQ(screen->getCost().gold, elixir ? 0 : 1000);
        EXPECT_EQ(screen->getCost().elixir, elixir ? 900 : 0);
        screen->closeDialog();
    }
}

// The shop shows a temporary object and drops it: the screen forgets it, and accept acts on
// nothing (under the address sanitizer a use after free would stop here).
TEST_F(Shop, AnObjectDroppedWhileShownIsForgottenBeforeAccept) {
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    {
        engine::RefPtr<MapObject> temporary = building_factory::createBuilding("DEF_1", 1);
        // The RefPtr is the only owner, so the object is destroyed at the end of this block. The
        // screen must not keep it alive, and must drop its own pointer when the object goes.
        screen->setBuilding(temporary.get(), 1);
        screen->startDialog();
        screen->setUpgradeDialog(true, false);
        ASSERT_EQ(screen->getBuilding(), temporary.get());
    }
    EXPECT_EQ(screen->getBuilding(), nullptr);
    // Accepting with no building shown has to be harmless, since the press can come after the
    // object is gone.
    screen->upgrade();
    EXPECT_EQ(screen->getBuilding(), nullptr);
    screen->closeDialog();
}

TEST_F(Shop, AShieldsInformationIsInDaysAndAnyOtherIndexIsOneDay) {
    struct Case {
        int index;
        const char* waitLine;
        const char* daysLine;
    };
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    // The wait is five times the length: 1 day gives 5, 2 give 10, 7 give 35. Index 9 is out of
    // range and reads as the one-day shield.
    for (const Case& c : {Case{0, "5", "1"}, Case{1, "10", "2"}, Case{2, "35", "7"}, Case{9, "5", "1"}}) {
        SCOPED_TRACE(c.index);
        screen->setSheild(c.index);
        const std::vector<std::string>& lines = screen->getTextLines();
        // Asserted, not just expected, because the lines are read by index next.
        ASSERT_EQ(lines.size(), 4u);
        // Only the part up to the first space is compared, so the wording after the number may
        // change freely.
        EXPECT_EQ(lines[0].substr(0, lines[0].find(' ')), c.waitLine);
        EXPECT_EQ(lines[2].substr(0, lines[2].find(' ')), c.daysLine);
        EXPECT_EQ(screen->getBuilding(), nullptr);
    }
}

TEST_F(Shop, ClanSkillsShowAtMostTheClanLevelAndNoneWithoutAClanLevel) {
    UserInfoStruct& me = data()->myInfo;
    me.clanSkills = {{1, 3}, {2, 1}, {5, 2}};
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    struct Case {
        int clanLevel;
        std::vector<std::pair<int, int>> shown;
    };
    // The level shown is the smaller of the skill's own and the clan's: with a clan level of 2,
    // skill 1 drops from 3 to 2 while skill 2 stays at 1. Level 0 shows no skills, and level 5
    // cuts none.
    for (const Case& c : {Case{2, {{1, 2}, {2, 1}, {5, 2}}}, Case{0, {}}, Case{5, {{1, 3}, {2, 1}, {5, 2}}}}) {
        SCOPED_TRACE(c.clanLevel);
        me.clan.level = c.clanLevel;
        // Clan skills belong to no object on the map, so the screen must accept a null building.
        screen->setBuilding(nullptr, 0);
        screen->addInfoClanSkill();
        EXPECT_EQ(screen->getClanSkills(), c.shown);
    }
    // The player data is shared through the singleton, so it is put back for whatever runs next.
    me.clanSkills.clear();
    me.clan.level = 0;
}

TEST_F(Shop, AnArmyCampShowsItsTroopsButNotWhileScouting) {
    // The second value is the troop's count. ARM_2 has 0 and gets no row, which leaves two of the
    // three.
    data()->troopList = {{"ARM_1", 5, 2}, {"ARM_2", 0, 1}, {"ARM_3", 2, 1}};
    engine::RefPtr<MapObject> camp = building_factory::createBuilding("AMC_1", 1);
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    for (int state : {0, 12}) {
        SCOPED_TRACE(state);
        // Set before the screen is filled, because the rows depend on the state at that moment; 12
        // is the scouting state, 0 the own city.
        GameDataMgr::gameState = state;
        screen->setBuilding(camp.get(), 0);
        screen->setUpgradeDialog(false, false);
        EXPECT_EQ(screen->getRowItems().size(), state == 12 ? 0u : 2u) << "troops with a count only";
    }
    GameDataMgr::gameState = 0;
    screen->closeDialog();
    data()->troopList.clear();
}

// ---- the drawn information screen ----

// What the screen shows is what the model holds: the title, the bars' titles bottom to top (one
// per row, each naming its icon's text and value), the upgrade's time, requirement and accept
// button, the shield's lines, and the description.
TEST_F(Shop, TheDrawnScreenCarriesTheModelsTexts) {
    using namespace layout_widgets;
    TownHallObject* hall = testing_support::addObject<TownHallObject>(1, "TOW_1", 2, 3);
    engine::RefPtr<MapObject> cannon = building_factory::createBuilding("DEF_1", 1);
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    struct Case {
        const char* name;
        bool upgrade;
        int required;
    };
    for (const Case& c : {Case{"information", false, 0}, Case{"upgrade within reach", true, 3},
                          Case{"upgrade above the town hall", true, 4}}) {
        SCOPED_TRACE(c.name);
        cannon->townHallLevelRequired = c.required;
        screen->setBuilding(cannon.get(), c.upgrade ? 1 : 0);
        screen->setUpgradeDialog(c.upgrade, false);
        screen->startDialog();
        // The rows are added after the dialog has opened, so the popup has to follow the model
        // while it is open and not only copy it at the start.
        if (c.upgrade)
            cannon->addInfoUpgrade();
        else
            cannon->addInfo();
        BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance();
        ASSERT_NE(popup, nullptr);
        CustomExt::UIWidget* root = popup->getRoot();
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(screen->getTitle().empty());
        EXPECT_EQ(labelText(root, "title"), screen->getTitle());
        const std::vector<BuildingInfoView::InfoRow>& rows = screen->getRows();
        // Asserted first, since the loop below indexes the popup's texts by the model's rows.
        ASSERT_EQ(popup->getStackTexts().size(), rows.size());
        ASSERT_EQ(rows.size(), 2u);
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string& drawn = popup->getStackTexts()[i];
            // Searching backwards from position 0 can only match at position 0, so this is a test
            // for the beginning of the text; whatever follows the value is left open.
            EXPECT_EQ(drawn.rfind(localizedText(rows[i].icon) + ": " + std::to_string(rows[i].value), 0), 0u) << drawn;
        }
        EXPECT_EQ(popup->getBarHolder()->getChildren().size(), rows.size());
        EXPECT_EQ(isShown(root, "time_upgrade"), c.upgrade);
        EXPECT_EQ(isShown(root, "upgrade"), c.upgrade);
        fr::Button* accept = hostedButton(root, "upgrade");
        ASSERT_NE(accept, nullptr);
        // The button exists in information mode as well, hidden and disabled; code that finds it
        // may not take it as a sign of an upgrade.
        EXPECT_EQ(accept->isEnabled(), c.upgrade && screen->isAcceptEnabled());
        if (c.upgrade) {
            EXPECT_EQ(labelText(root, "time_upgrade"), screen->getTimeText());
            EXPECT_EQ(labelText(root, "level_required"), screen->getLevelRequired());
            // The label is hidden rather than left blank when the town hall is high enough.
            EXPECT_EQ(isShown(root, "level_required"), !screen->getLevelRequired().empty());
            EXPECT_NE(popup->getCostRow(), nullptr) << "the price on the accept button";
            EXPECT_TRUE(popup->getInfoTexts().empty()) << "no description while upgrading";
        } else {
            ASSERT_EQ(popup->getInfoTexts().size(), 1u);
            EXPECT_EQ(popup->getInfoTexts()[0], screen->getDescription());
            EXPECT_NE(popup->getPicture(), nullptr);
        }
        screen->closeDialog();
        // Closing only hides the popup; the pointer taken before the close is still good to ask
        // here.
        EXPECT_FALSE(popup->isVisible());
    }
    (void)hall;
}

// While the tutorial guides an upgrade it points at the upgrade screen's accept button, which
// shows only in upgrade mode.
TEST_F(Shop, TheTutorialFindsTheUpgradeScreensAcceptButton) {
    testing_support::addObject<TownHallObject>(1, "TOW_1", 2, 3);
    engine::RefPtr<MapObject> cannon = building_factory::createBuilding("DEF_1", 1);
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    TutorialScreens screens;
    // Upgrade mode comes first, so the second pass also shows that the button of the first is not
    // found again.
    for (bool upgrade : {true, false}) {
        SCOPED_TRACE(upgrade ? "upgrade" : "information");
        screen->setBuilding(cannon.get(), upgrade ? 1 : 0);
        screen->setUpgradeDialog(upgrade, false);
        screen->startDialog();
        // One frame passes before the tutorial looks for its target.
        step(1.f / 60);
        BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance();
        ASSERT_NE(popup, nullptr);
        engine::Node* accept = screens.target(TutorialView::Target::InfoUpgradeAccept, 0);
        if (upgrade) {
            ASSERT_NE(accept, nullptr);
            // It must be the popup's own button, not merely some node, or the tutorial would point
            // at the wrong place.
            EXPECT_EQ(accept, popup->getUpgradeButton());
        } else {
            EXPECT_EQ(accept, nullptr) << "no accept button outside the upgrade mode";
        }
        screen->closeDialog();
        step(1.f);
    }
    EXPECT_EQ(screens.target(TutorialView::Target::InfoUpgradeAccept, 0), nullptr) << "closed";
}

TEST_F(Shop, TheDrawnShieldShowsItsLinesAndTheArmyCampItsTroops) {
    BuildingInfoGUI* screen = BuildingInfoGUI::getInstance();
    screen->setSheild(2);
    screen->startDialog();
    BuildingInfoPopup* popup = BuildingInfoPopup::getCurInstance();
    ASSERT_NE(popup, nullptr);
    // Compares the whole list, so the order of the lines counts too.
    EXPECT_EQ(popup->getStackTexts(), screen->getTextLines());
    EXPECT_EQ(layout_widgets::labelText(popup->getRoot(), "title"), screen->getTitle());
    EXPECT_FALSE(layout_widgets::isShown(popup->getRoot(), "upgrade"));

    data()->troopList = {{"ARM_1", 5, 2}, {"ARM_2", 0, 1}, {"ARM_3", 2, 1}};
    engine::RefPtr<MapObject> camp = building_factory::createBuilding("AMC_1", 1);
    // The dialog is not closed in between: the same popup goes from the shield's lines to the
    // camp's troops, and the pointer taken above is used for both.
    screen->setBuilding(camp.get(), 0);
    screen->setUpgradeDialog(false, false);
    ASSERT_EQ(screen->getRowItems().size(), 2u);
    ASSERT_NE(popup->getRow(), nullptr);
    std::vector<int> counts;
    // Children that are not troop items are passed over. The count is read from the label after
    // its first character, and an item with no label counts as 0, which would fail the comparison
    // below.
    for (engine::Node* child : popup->getRow()->getContainer()->getChildren())
        if (auto* item = dynamic_cast<UnlockItem*>(child))
            counts.push_back(item->getCountLabel() ? std::stoi(item->getCountLabel()->getString().substr(1)) : 0);
    // The troops keep the order of the list, without ARM_2 and its count of 0.
    EXPECT_EQ(counts, (std::vector<int>{5, 2}));
    EXPECT_EQ(layout_widgets::labelText(popup->getRoot(), "title_info"), screen->getTitleInfo());
    screen->closeDialog();
    data()->troopList.clear();
}

} // namespace
