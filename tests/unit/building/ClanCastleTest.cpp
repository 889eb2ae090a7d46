// The clan castle on exact times: the request bar's 1200 seconds, the full castle, the donated
// troops merged by type and level and walking in, the badge, sign and bar of the shown clan, the
// rebuilding of the ruin with its analytics, and the donation request.
#include "support/AnalyticsRecorder.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Building/BuildingInfoGUI.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/GUIs/Clan/ClanRequestTroop.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BuilderHutObject.h"
#include "Game/MapObject/CityTroop.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"
#include "support/NoticeTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// The clock is set by hand to this base plus or minus an offset, so a time limit can be checked on
// the exact second.
constexpr long long kNow = 1700000000;
// The two levels differ in price, hitpoints, capacity and build time, so an expected number also
// tells which level's row was read: 10000 gold is level 1, 100000 is level 2.
constexpr const char* kCastle = R"({"CLC_1": {
    "1": {"gold": 10000, "hitpoints": 1000, "troopCapacity": 10, "buildTime": 60, "width": 3, "height": 3, "range": 6},
    "2": {"gold": 100000, "hitpoints": 1400, "troopCapacity": 15, "buildTime": 600, "width": 3, "height": 3}}})";
// ARM_3 has no entry here, so the merge case that donates it also covers a type without a housing
// space.
constexpr const char* kTroopBase = R"({"ARM_1": {"housingSpace": 1}, "ARM_2": {"housingSpace": 2}})";

using Sent = testing_support::SentPacket;

// Several table tests call TearDown() and SetUp() themselves at the start of each case, on top of
// the pair the framework runs. Both must therefore stand being repeated within one test object.
class ClanCastle : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        // The base comes first, because the map below is staged on the inherited screen.
        DialogStage::SetUp();
        analytics = testing_support::AnalyticsRecorder::install();
        testing_support::stageCityMapOn(screen, 1760, 880, 880, 20, 10);
        testing_support::recordPackets(sent);
        Utility::setCurTime(kNow);
        GameDataMgr::getInstance(); // made before the state is set: making it sets -1
        // These flags are static and outlive a test. The visiting case leaves gameState at 2, for
        // example, so they are set afresh here.
        GameDataMgr::gameState = 0;
        GameDataMgr::isEditMode = false;
        GameDataMgr::showCityTroop = true;
        testing_support::useConfig(
            {{"ClanCastle.json", kCastle}, {"TroopBase.json", kTroopBase}, {"BuildCap.json", R"({"CLC_1": 2})"}});
        testing_support::giveCapacities(200000, 200000, 1000);
        // Enough gold for either job once: the ruin leaves 140000, the step to level 2 leaves
        // 50000.
        data()->setMoney({{"gold", 150000}, {"elixir", 0}, {"darkElixir", 0}, {"coin", 0}});
        // Clan id 0 means no clan. A test that needs one calls joinClan() after SetUp().
        data()->myInfo.clan.id = 0;
    }
    void TearDown() override {
        // The observer is static while the vector handed to the recorder belongs to this fixture,
        // so the observer must not outlast it.
        ServerCommunication::sendObserver = nullptr;
        CityMgr::getInstance()->destroyCityAvatar();
        DialogStage::TearDown();
    }

public:
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // This fills in the player's own info only; the info of the city on show is separate, and the
    // badge test sets it itself.
    static void joinClan(int id) {
        data()->myInfo.clan.id = id;
        data()->myInfo.clan.avatar = 3;
        data()->myInfo.clan.name = "Ravens";
    }
    // The defaults give a standing level 1 castle. Its id 60 is what the builder hut is later
    // expected to name as its work target.
    static ClanCastleObject* place(int state = 2, int level = 1) {
        return testing_support::placeObject<ClanCastleObject>(60, "CLC_1", 20, 20, state, level);
    }
    int sentCount(int command) const { return testing_support::countOf(sent, command); }
    static std::vector<std::string> noticeTexts() { return testing_support::noticeTexts(); }
    static bool requestDialogOpen() {
        // There may be no dialog at all, so null counts as closed.
        ClanRequestTroop* dialog = ClanRequestTroop::getCurInstance();
        return dialog && dialog->isOpen();
    }

    testing_support::AnalyticsRecorder* analytics = nullptr;
    std::vector<Sent> sent;
};

TEST_F(ClanCastle, ARequestStaysOpenFor1200Seconds) {
    joinClan(5);
    auto* castle = place();
    // The request is made by setting its time directly; updateClan() then puts up the bar without
    // a request being sent.
    castle->lastRequestTime = kNow;
    castle->updateClan();
    ASSERT_TRUE(castle->isRequestBarShown());
    EXPECT_FALSE(castle->isStatusShown()) << "the bar takes the sign's place";
    // The limit is inclusive: 600 of 1200 seconds is 50 %, second 1200 is 100 % and still open,
    // and 1201 closes it. The last row's percent is not compared, as the bar is gone by then.
    const struct {
        long long at;
        bool requesting;
        bool shown;
        float percent;
    } steps[] = {{600, true, true, 50}, {1200, true, true, 100}, {1201, false, false, 100}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        Utility::setCurTime(kNow + s.at);
        // Asked before loop(), so the answer has to come from the clock alone; the bar is checked
        // after the tick that updates it.
        EXPECT_EQ(castle->isRequesting(), s.requesting);
        castle->loop();
        EXPECT_EQ(castle->isRequestBarShown(), s.shown);
        if (s.shown) {
            EXPECT_EQ(castle->getRequestBar()->getPercent(), s.percent);
        }
    }
    EXPECT_TRUE(castle->isStatusShown()) << "the sign comes back";
    // The castle is empty, so the sign that returns invites a request instead of saying the castle
    // is full.
    EXPECT_EQ(castle->getStatusKey(), "STATUS_REQUEST");
}

// Capacity 10: ARM_2 takes two spaces.
TEST_F(ClanCastle, AFullCastleTakesNoRequest) {
    joinClan(5);
    // Four ARM_2 take 8 spaces. One ARM_1 makes 9 of 10, so a request is still possible; two make
    // 10, and the castle is full.
    const struct {
        const char* name;
        std::vector<TroopStruct> troops;
        bool full;
    } cases[] = {
        {"empty", {}, false},
        {"one space left", {{"ARM_2", 4, 1}, {"ARM_1", 1, 3}}, false},
        {"full", {{"ARM_2", 4, 1}, {"ARM_1", 2, 3}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Needed again in each case, because SetUp() has just put the clan id back to 0.
        joinClan(5);
        auto* castle = place();
        castle->troops = c.troops;
        castle->requestTroop(nullptr, 0);
        EXPECT_EQ(requestDialogOpen(), !c.full);
        EXPECT_EQ(noticeTexts(),
                  c.full ? std::vector<std::string>{localizedText("CLAN_CASTLE_FULL")} : std::vector<std::string>{});
        // The troops were assigned directly, so the sign has to be brought up to date by hand.
        castle->updateStatusClanCastle();
        EXPECT_TRUE(castle->isStatusShown());
        EXPECT_EQ(castle->getStatusKey(), c.full ? "STATUS_FULL" : "STATUS_REQUEST");
        // An open dialog left over would make requestDialogOpen() true in the next case.
        ClanRequestTroop::destroyInstance();
    }
}

TEST_F(ClanCastle, DonatedTroopsMergeByTypeAndLevel) {
    // Type and level together decide the match. A match raises the amount in place (3 + 1 = 4);
    // otherwise a new entry goes to the end. The vectors are compared whole, so the order counts
    // too.
    const struct {
        const char* name;
        TroopStruct donated;
        std::vector<TroopStruct> after;
    } cases[] = {
        {"same type and level", {"ARM_1", 1, 2}, {{"ARM_1", 4, 2}, {"ARM_2", 1, 1}}},
        {"same type, another level", {"ARM_1", 1, 3}, {{"ARM_1", 3, 2}, {"ARM_2", 1, 1}, {"ARM_1", 1, 3}}},
        {"a new type", {"ARM_3", 1, 1}, {{"ARM_1", 3, 2}, {"ARM_2", 1, 1}, {"ARM_3", 1, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* castle = place();
        castle->troops = {{"ARM_1", 3, 2}, {"ARM_2", 1, 1}};
        // The donor's id, 77, plays no part in the expected list.
        castle->addDonatedTroop(c.donated, 77);
        EXPECT_EQ(castle->troops, c.after);
    }
}

TEST_F(ClanCastle, TheDonationIsAnnouncedWithTheDonorsName) {
    UserInfoStruct donor;
    donor.userId = 77;
    donor.name = "Bob";
    // addDonatedTroop() is given only the donor's id, so the name in the notice has to be found
    // among these members.
    data()->setClanMemBer({donor}, {}, {});
    auto* castle = place();
    castle->addDonatedTroop({"ARM_1", 1, 1}, 77);
    EXPECT_EQ(noticeTexts(), std::vector<std::string>{localizedText("ARM_1") + " donated by Bob"});
}

// The troop comes in at the top edge and walks into the castle, where it leaves the map.
TEST_F(ClanCastle, TheDonatedTroopWalksToTheCastle) {
    CityMgr* city = CityMgr::getInstance();
    // Called directly while the city has no castle: there is nowhere to walk to, so no troop may
    // be made.
    city->cityTroopJoinClan({"ARM_1", 1, 1});
    EXPECT_TRUE(city->getCityTroops().empty()) << "no castle";

    auto* castle = place();
    // With this flag off a donation must not put a walking troop on the map. It is switched on
    // again below for the troop that does walk.
    GameDataMgr::showCityTroop = false;
    castle->addDonatedTroop({"ARM_1", 1, 1}, 77);
    EXPECT_TRUE(city->getCityTroops().empty()) << "city troops kept off";
    GameDataMgr::showCityTroop = true;

    castle->addDonatedTroop({"ARM_2", 1, 4}, 77);
    // The size is asserted, not just expected, because the first element is read next.
    ASSERT_EQ(city->getCityTroops().size(), 1u);
    const CityTroop* troop = city->getCityTroops()[0];
    EXPECT_EQ(troop->type, "ARM_2");
    EXPECT_EQ(troop->level, 4);
    EXPECT_TRUE(troop->isLeaving);
    // The troop's home is counted in thirds of a building cell: a castle at posX 20 gives 60.
    EXPECT_EQ(troop->homeX, 3.0 * castle->posX);
    EXPECT_EQ(troop->homeY, 3.0 * castle->posY);
    EXPECT_EQ(troop->homeMode, 1) << "it walks there at once";
}

TEST_F(ClanCastle, TheShownClansBadgeSignAndBar) {
    // The request is fresh in each row, so only the clan, the game state and the castle's own
    // state can keep the bar away. An upgrade or a visit hides the bar but leaves the badge.
    const struct {
        const char* name;
        int clanId;
        int gameState;
        int castleState;
        bool badge, sign, bar;
    } cases[] = {
        {"no clan", 0, 0, 2, false, false, false},
        {"own clan", 5, 0, 2, true, false, true},
        {"own clan, castle upgrading", 5, 0, 3, true, false, false},
        {"visiting a clan member", 5, 2, 2, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp(), which resets it to 0, and before the castle is placed.
        GameDataMgr::gameState = c.gameState;
        // The shown city and the player get the same clan id, which makes the last row a visit to
        // a fellow member.
        data()->shownInfo.clan.id = c.clanId;
        data()->shownInfo.clan.name = "Ravens";
        joinClan(c.clanId);
        auto* castle = place(c.castleState);
        castle->lastRequestTime = kNow - 10; // a fresh request
        castle->updateClan();
        // The badge counts as shown when its node holds exactly two children.
        EXPECT_EQ(castle->getBadgeNode()->getChildrenCount() == 2, c.badge);
        EXPECT_EQ(castle->isStatusShown(), c.sign);
        EXPECT_EQ(castle->isRequestBarShown(), c.bar);
    }
}

TEST_F(ClanCastle, RebuildingTheRuin) {
    // Building work is assigned to a builder hut, so the city needs one.
    testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    auto* castle = place(MapObject::kStateRuined, 1);
    EXPECT_EQ(castle->costGold, 10000) << "a ruin is rebuilt at its own level";
    castle->upgrade();
    // A ruin has a command of its own: neither the ordinary upgrade nor a placement may be sent
    // with it.
    EXPECT_EQ(sentCount(city_cmd::REBUILD_CLAN_CASTLE), 1);
    EXPECT_EQ(sentCount(city_cmd::UPGRADE), 0);
    EXPECT_EQ(sentCount(city_cmd::PLACE_BUILDING), 0);
    EXPECT_EQ(castle->state, MapObject::kStateBuilding);
    EXPECT_EQ(castle->startTime, kNow);
    EXPECT_EQ(data()->getMoney("gold"), 150000 - 10000);
    // One payment is reported twice, first as a purchase and then as an upgrade, although the gold
    // above is taken once.
    EXPECT_EQ(
        analytics->designEvents,
        (std::vector<std::string>{
            "RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_USE|ACTION_BUY_BUILDING:ACTION1_CLAN_UPGRADE|10000|AREA_TH_LEVEL_",
            "RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_USE|ACTION_UPGRADE_BUILDING:ACTION1_CLAN_UPGRADE|10000|"
            "AREA_TH_LEVEL_"}));
    // Level 1 takes 60 seconds to build, so at 61 the next loop() finishes the work. The level
    // stays 1, and the finished castle becomes the selected building.
    Utility::setCurTime(kNow + 61);
    castle->loop();
    EXPECT_EQ(castle->state, MapObject::kStateNormal);
    EXPECT_EQ(castle->level, 1);
    EXPECT_EQ(MapMgr::getInstance()->getCityMap()->getSelectedBuilding(), castle);
}

TEST_F(ClanCastle, UpgradingTheCastle) {
    testing_support::addObject<BuilderHutObject>(50, "BDH_1");
    auto* castle = place(MapObject::kStateNormal, 1);
    // A standing castle is priced at the next level, unlike the ruin, which costs its own level's
    // 10000.
    EXPECT_EQ(castle->costGold, 100000);
    castle->upgrade();
    EXPECT_EQ(sentCount(city_cmd::UPGRADE), 1);
    EXPECT_EQ(sentCount(city_cmd::REBUILD_CLAN_CASTLE), 0);
    EXPECT_EQ(castle->state, MapObject::kStateUpgrading);
    EXPECT_EQ(data()->getMoney("gold"), 50000);
    // A single event here, where the ruin reports two.
    EXPECT_EQ(analytics->designEvents,
              (std::vector<std::string>{"RESOURCE|RESOURCE_GOLD|EVENT_RESOURCE_USE|ACTION_UPGRADE_BUILDING:"
                                        "ACTION1_CLAN_UPGRADE|100000|AREA_TH_LEVEL_"}));
    EXPECT_EQ(data()->getBuilderHut(0)->workTargetId, 60);
}

// The donor's own id and the level stay home.
TEST_F(ClanCastle, TheDonationRequest) {
    // A number that appears nowhere else, so it would stand out if it slipped into the packet.
    data()->myInfo.userId = 4242;
    auto* castle = place();
    castle->sendDonateTroop(99, "ARM_2");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_cmd::DONATE_TROOP);
    // The whole body is compared, so an extra field or another order fails as well.
    EXPECT_EQ(sent[0].body, Body().intv(99).byte(1).str("ARM_2").byte(1).bytes());
}

TEST_F(ClanCastle, TheInformationCountsTheDonatedTroops) {
    auto* castle = place();
    castle->troops = {{"ARM_2", 2, 1}, {"ARM_1", 3, 1}};
    // Two ARM_2 at 2 spaces and three ARM_1 at 1 make 4 + 3 = 7; the total is in spaces, not in
    // troops.
    EXPECT_EQ(castle->getTotalTroopClan(), 7);
    // The screen must know its building before addInfo() adds the rows to it. The second argument
    // is 0 here and 1 in the upgrade test.
    BuildingInfoGUI::getInstance()->setBuilding(castle, 0);
    castle->addInfo();
    const auto& rows = BuildingInfoGUI::getInstance()->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].icon, "TroopCapacity_Icon");
    EXPECT_EQ(rows[1].value, 7);
    EXPECT_EQ(rows[1].extra, "/10");
    EXPECT_TRUE(BuildingInfoGUI::getInstance()->areClanSkillsShown());
}

// A ruin's upgrade screen shows what it holds; a standing castle's what the next level brings.
TEST_F(ClanCastle, TheUpgradeScreen) {
    // The ruin gets its own capacity, "/10", with no gain. The standing castle gets level 2's
    // figures and the difference: 1400 - 1000 = 400 hitpoints and 15 - 10 = 5 spaces.
    const struct {
        int state;
        std::vector<std::string> extras;
    } cases[] = {{MapObject::kStateRuined, {"", "/10"}}, {MapObject::kStateNormal, {"/1400 +400", "/15 +5"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        auto* castle = place(c.state, 1);
        BuildingInfoGUI::getInstance()->setBuilding(castle, 1);
        castle->addInfoUpgrade();
        std::vector<std::string> extras;
        for (const auto& row : BuildingInfoGUI::getInstance()->getRows()) extras.push_back(row.extra);
        EXPECT_EQ(extras, c.extras);
        EXPECT_TRUE(BuildingInfoGUI::getInstance()->areClanSkillsShown());
    }
}

} // namespace
