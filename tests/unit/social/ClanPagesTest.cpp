// The clan pages' rules and their owners: who may join, names and the type and trophy steps,
// the member menu's permissions, the join wait after a leave, the online list, the upgrade's end
// on an open page, and the requests whose changes hold only once the server says yes.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanLevels.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanOnlineMgr.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanLevelGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Clan/MyClanGUI.h"
#include "Game/GUIs/Clan/UpgradeClanDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <rapidjson/document.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;
// The tests give every time as an offset from this moment, in seconds.
constexpr long kNow = 1'700'000'000;

// Gives the tests a fixed clock, a player with id 11, a small level table and a record of the
// packets sent. Most tests set the player's clan, use a page or a manager, and deliver a reply
// whose error code decides between yes and no. The rules in clan_rules are also called directly,
// so that rule and page can be compared.
class ClanPages : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        Utility::setCurTime(kNow);
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        data->clanDetailFlag = true;
        // Four rows, for the levels 1 to 4, although the highest level is given as 9. Levels that
        // the table does not describe are therefore within reach of the tests. The second and
        // third rows allow 1 and 2 islands, which the upgrade dialog shows later.
        ClanLevels::getInstance()->readText(
            R"({"config": {"maxLevelClan": 9}, "clan": [
                {"requireUranium": 0, "upgradeTime": 0, "maxCapacity": 1000, "holyLevel": 1},
                {"requireUranium": 100, "upgradeTime": 60, "maxCapacity": 2000, "holyLevel": 1, "maxIslandOwner": 1},
                {"requireUranium": 200, "upgradeTime": 120, "maxCapacity": 3000, "holyLevel": 2, "maxIslandOwner": 2},
                {"requireUranium": 300, "upgradeTime": 180, "maxCapacity": 4000, "holyLevel": 3}]})");
        // Recording starts last, so nothing sent while setting up appears in the list.
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The observer is static and writes into this fixture's list, so it has to go before the
        // list does.
        ServerCommunication::sendObserver = nullptr;
        // One test sets its own event config. Clearing it here keeps that test's join wait away
        // from the others.
        EventConfig::rawConfig.reset();
        DialogStage::TearDown();
    }
    // Drops the bodies, for tests that ask which commands were sent and in what order.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& p : sent) out.push_back(p.command);
        return out;
    }
    // An error of 0 is the server's yes and any other code a refusal.
    bool deliver(int command, int error, const Body& body) {
        return reply_fixtures::deliver(wire_bytes::reply(command, error, body));
    }
    // The name Ravens and level 3 are fixed, so a test that needs another name or level overwrites
    // it after the call.
    static ClanInfoStruct clan(int id, int members, int type, int required) {
        ClanInfoStruct c;
        c.id = id;
        c.name = "Ravens";
        c.memberCount = members;
        c.entryType = type;
        c.requiredTrophies = required;
        c.level = 3;
        return c;
    }
    // Builds a member whose name follows from the id, with the title deciding what the menus
    // offer.
    static UserInfoStruct member(int id, int title) {
        UserInfoStruct u;
        u.userId = id;
        u.clanTitle = title;
        u.name = "m" + std::to_string(id);
        return u;
    }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

// A level from a server may be any number: outside the table it reads as a row of zeros.
TEST_F(ClanPages, ALevelOutsideTheTableReadsAsZeros) {
    const ClanLevels* levels = ClanLevels::getInstance();
    const struct {
        int level;
        int own, up; // maxCapacity of its own row and of the way up; 0 for none
    } cases[] = {
        {std::numeric_limits<int>::min(), 0, 0}, {-1, 0, 0}, {0, 0, 1000}, {1, 1000, 2000}, {4, 4000, 0}, {5, 0, 0},
        {std::numeric_limits<int>::max(), 0, 0},
    };
    // Level 0 has no row of its own but a way up to the first, 1000; level 4 has its row and no
    // way up. The two limits of int are included because a step to the neighbouring level, such as
    // level - 1, would overflow there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(levels->ofLevel(c.level).maxCapacity, c.own);
        EXPECT_EQ(levels->upFrom(c.level).maxCapacity, c.up);
    }
}

TEST_F(ClanPages, AnotherClansPageOffersJoiningByRoomTypeAndTrophies) {
    struct Case {
        const char* name;
        int members, type, required, trophies;
        bool inClan;
        bool enabled;
    };
    // Type 1 is open, 2 by request and 3 closed. Except for the first row, each refused case
    // breaks one condition and meets the others. The limits are exact: 49 members still leave room
    // and 50 do not, and 400 trophies satisfy a demand of 400 while 399 do not.
    const Case cases[] = {
        {"49 members, open, enough trophies", 49, 1, 400, 400, false, true},
        {"50 members", 50, 1, 400, 900, false, false},
        {"by request", 10, 2, 400, 900, false, true},
        {"closed", 10, 3, 0, 900, false, false},
        {"trophies below", 10, 1, 400, 399, false, false},
        {"trophies at", 10, 1, 400, 400, false, true},
        {"already in a clan", 10, 1, 0, 900, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.trophies = c.trophies;
        // The page takes the player's clan and trophies from the shared data, while canJoin gets
        // them as arguments. Both have to be set from the same case for the two answers to be
        // comparable.
        data->myInfo.clan.id = c.inClan ? 5 : 0;
        EXPECT_EQ(clan_rules::canJoin(clan(32, c.members, c.type, c.required), c.inClan, c.trophies, false), c.enabled);
        MyClanGUI* page = MyClanGUI::create();
        ASSERT_NE(page, nullptr);
        page->setClan(clan(32, c.members, c.type, c.required));
        ASSERT_NE(page->getJoinButton(), nullptr);
        EXPECT_EQ(page->getJoinButton()->isEnabled(), c.enabled);
        // The same clan and player once more with just the last argument changed, so the ruin
        // outweighs even the cases that were allowed.
        EXPECT_FALSE(clan_rules::canJoin(clan(32, c.members, c.type, c.required), c.inClan, c.trophies, true))
            << "a ruined castle allows no join";
    }
}

TEST_F(ClanPages, NamesCountBytesAndTheTypeAndTrophyStepsCycle) {
    struct Name {
        std::string name;
        bool valid;
    };
    // The length may be from 3 to 15. The last name would fail at two letters, but at four bytes
    // it is long enough, so it is the characters themselves that rule it out.
    const Name names[] = {{"ab", false},
                          {"abc", true},
                          {std::string(15, 'a'), true},
                          {std::string(16, 'a'), false},
                          {"\xC3\xA9\xC3\xA9", false}}; // two letters, four bytes, none allowed
    for (const Name& n : names) EXPECT_EQ(clan_rules::isValidClanName(n.name), n.valid) << n.name;
    EXPECT_TRUE(clan_rules::isValidDescription(""));
    // An empty description is fine, but a space is not allowed in it, and 101 characters are too
    // many.
    EXPECT_FALSE(clan_rules::isValidDescription("no spaces allowed"));
    EXPECT_FALSE(clan_rules::isValidDescription(std::string(101, 'a')));

    // The type cycle, with and without requests open.
    const int open[] = {clan_rules::nextType(1, true), clan_rules::nextType(2, true), clan_rules::nextType(3, true)};
    // With requests open the types run 1, 2, 3 and back to 1. Without them type 2 is left out, so
    // forwards and backwards both switch between 1 and 3.
    EXPECT_EQ(std::vector<int>(std::begin(open), std::end(open)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(clan_rules::nextType(1, false), 3);
    EXPECT_EQ(clan_rules::nextType(3, false), 1);
    EXPECT_EQ(clan_rules::previousType(1, false), 3);
    EXPECT_EQ(clan_rules::previousType(3, false), 1);
    EXPECT_EQ(clan_rules::previousType(3, true), 2);

    // 1,100 trophies: 0, 200, ... 1000, then 0; down from 0 only with 3000.
    std::vector<int> up;
    // Each result is the start of the next step. From 1000 the next step would be 1200, more than
    // the player's 1100, so it returns to 0 and the seventh step gives 200 again.
    for (int r = 0, i = 0; i < 7; ++i) up.push_back(r = clan_rules::increaseTrophy(r, 1100));
    EXPECT_EQ(up, (std::vector<int>{200, 400, 600, 800, 1000, 0, 200}));
    EXPECT_EQ(clan_rules::decreaseTrophy(0, 1100), 0);
    // A step down from 0 goes round to the highest demand, 3000, which this player can meet. With
    // 1100 trophies it stays at 0.
    EXPECT_EQ(clan_rules::decreaseTrophy(0, 3000), 3000);
    EXPECT_EQ(clan_rules::decreaseTrophy(400, 1100), 200);

    // Member names: 14 UTF-16 units whole, 15 cut to 13 and "..."; a letter outside the basic
    // plane counts two units and is never split.
    EXPECT_EQ(clan_rules::shortMemberName(std::string(14, 'x')), std::string(14, 'x'));
    // The shortened name is 13 letters and three dots, so it has 16 characters, more than the 14
    // that are shown whole.
    EXPECT_EQ(clan_rules::shortMemberName(std::string(15, 'x')), std::string(13, 'x') + "...");
    const std::string astral = "\xF0\x9F\x98\x80"; // two units
    EXPECT_EQ(clan_rules::shortMemberName(std::string(12, 'x') + astral), std::string(12, 'x') + astral);
    // Twelve letters, a pair and one more letter make 15 units. A cut after 13 would fall inside
    // the pair, so the whole pair is dropped and 12 letters remain.
    EXPECT_EQ(clan_rules::shortMemberName(std::string(12, 'x') + astral + "y"), std::string(12, 'x') + "...");
}

TEST_F(ClanPages, TheMemberMenuFollowsThePermissionTable) {
    using namespace clan_rules;
    struct Case {
        int viewer, member;
        std::vector<int> actions;
        int anchor;
        int picture;
    };
    // The leader, viewer 1, may give any member the two titles he does not have and may remove
    // him. An elder, viewer 2, may remove elders and members but not the leader, and may raise a
    // member. The picture has as many places as there are actions, but at least two, so a lone
    // visit still takes picture 2.
    const Case cases[] = {
        {0, 1, {kVisit}, 88, 2},
        {0, 2, {kVisit}, 88, 2},
        {0, 3, {kVisit}, 88, 2},
        {1, 1, {kVisit, kToElder, kToMember, kKick}, 135, 4},
        {1, 2, {kVisit, kToLeader, kToMember, kKick}, 135, 4},
        {1, 3, {kVisit, kToLeader, kToElder, kKick}, 135, 4},
        {2, 1, {kVisit}, 88, 2},
        {2, 2, {kVisit, kKick}, 88, 2},
        {2, 3, {kVisit, kToElder, kKick}, 105, 3},
        {3, 1, {kVisit}, 88, 2},
        {3, 2, {kVisit}, 88, 2},
        {3, 3, {kVisit}, 88, 2},
    };
    data->myInfo.clan.id = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE("viewer " + std::to_string(c.viewer) + " member " + std::to_string(c.member));
        EXPECT_EQ(memberActions(c.viewer, c.member, true), c.actions);
        EXPECT_EQ(anchorHeight(countedButtons(c.viewer, c.member)), c.anchor);
        // The same menu serves all the cases, so each start has to replace the actions of the case
        // before.
        ClanMemberActionDialog* menu = ClanMemberActionDialog::getInstance();
        menu->setPosition(engine::Vec2(300, 300));
        menu->startDialog(c.viewer, member(20, c.member));
        EXPECT_EQ(menu->getActions(), c.actions);
        EXPECT_EQ(menu->getBackgroundPicture(), "tarn_gui/NewProject/clan_gui/" + std::to_string(c.picture) + ".png");
    }
    // The table above reaches four buttons at most, so the height for five is checked here.
    EXPECT_EQ(anchorHeight(5), 187);
    // Outside a clan page: the clan view for a player in a clan, and the visit.
    EXPECT_EQ(memberActions(kViewerOutside, 3, true), (std::vector<int>{kViewClan, kVisit}));
    // A player without a clan has none to view, which leaves the visit.
    EXPECT_EQ(memberActions(kViewerOutside, 3, false), (std::vector<int>{kVisit}));
    // The count that sets the height leaves out the actions of this view, although there are up to
    // two of them.
    EXPECT_EQ(countedButtons(kViewerOutside, 3), 0);
}

TEST_F(ClanPages, AfterALeaveTheJoinButtonWaitsAndReArmsOnce) {
    auto config = std::make_unique<rapidjson::Document>();
    config->Parse(R"({"joinClanLimit": 600})");
    // The config is in place before the page is made, so that the page finds the wait of 600
    // seconds.
    EventConfig::rawConfig = std::move(config);
    data->myInfo.clan.id = 0;
    data->myInfo.trophies = 900;
    // He left 100 seconds ago, so 500 of the 600 remain. The clan used below is open and asks for
    // no trophies, which leaves the wait as the one thing in the way.
    data->myInfo.clanLeaveTime = kNow - 100;
    MyClanGUI* page = MyClanGUI::create();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getJoinWait(), 600);
    page->setClan(clan(32, 10, 1, 0));
    EXPECT_FALSE(page->getJoinButton()->isEnabled()) << "the wait has 500 s to go";
    // The expected time is made with the same helper as the label, so the test does not depend on
    // how a time is written.
    EXPECT_NE(layout_widgets::labelText(page->getRoot(), "join_leave_label").find(Utility::timeToShortString(500)),
              std::string::npos);
    // Now 599 seconds have passed, one short of the wait. At the next time, 601, it is over.
    Utility::setCurTime(kNow + 499);
    // The page's regular update also watches the join wait. The half second passed in is not what
    // ends it; the clock set above is.
    page->updateUpgrade(0.5f);
    EXPECT_FALSE(page->getJoinButton()->isEnabled());
    EXPECT_EQ(data->myInfo.clanLeaveTime, kNow - 100);
    Utility::setCurTime(kNow + 501);
    page->updateUpgrade(0.5f);
    EXPECT_TRUE(page->getJoinButton()->isEnabled()) << "re-armed without reopening";
    // The leave time is cleared when the button comes back, so later updates find no wait to end.
    EXPECT_EQ(data->myInfo.clanLeaveTime, 0) << "armed once";
    EXPECT_EQ(layout_widgets::labelText(page->getRoot(), "join_leave_label"), localizedText("LABEL_JOIN_CLAN"));
}

TEST_F(ClanPages, TheOnlineListCountsEachMemberOnceAndShowsTheMembersRows) {
    data->myInfo.clan.id = 5;
    std::vector<UserInfoStruct> twelve;
    for (int id = 1; id <= 12; ++id) twelve.push_back(member(id, 3));
    data->setClanMemBer(twelve, {}, {});
    // Setting the members asks the server who is online, and the reply delivered below answers
    // that.
    EXPECT_EQ(commands(), (std::vector<int>{clan_cmd::ONLINE_MEMBERS}));
    ClanOnlineMgr* online = ClanOnlineMgr::getInstance();
    // Three online, one of them listed twice, and the rest of the list still read.
    ASSERT_TRUE(deliver(clan_cmd::ONLINE_MEMBERS, 0, Body().byte(4).intv(3).intv(7).intv(3).intv(9)));
    // The reply announces four ids, 3, 7, 3 and 9. The second 3 is skipped without ending the
    // reading, so 9 still arrives.
    EXPECT_EQ(online->getOnline(), (std::vector<int>{3, 7, 9}));
    EXPECT_EQ(online->getOffline().size(), 9u);
    EXPECT_EQ(online->getOnlineCount(), 3);
    // Online members come first, so rows 0 to 2 are online and rows 3 to 11 offline. The rows
    // after the twelve members are hidden and have user id 0.
    for (int i = 0; i < ClanOnlineMgr::kRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(online->isRowShown(i), i < 12);
        EXPECT_EQ(online->rowAt(i).online, i < 3);
        EXPECT_EQ(online->rowAt(i).userId != 0, i < 12);
    }
    // A notice for a member already online changes nothing and reloads nothing.
    const int updates = online->getUpdateCount();
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_ONLINE, 0, Body().intv(7)));
    EXPECT_EQ(online->getUpdateCount(), updates);
    ASSERT_TRUE(deliver(clan_cmd::MEMBER_OFFLINE, 0, Body().intv(7)));
    // A real change counts as exactly one update, whereas the repeated notice before it counted as
    // none.
    EXPECT_EQ(online->getUpdateCount(), updates + 1);
    EXPECT_EQ(online->getOnline(), (std::vector<int>{3, 9}));
}

TEST_F(ClanPages, RefusalsLeaveGoldUraniumClanAndLevelAsTheyWere) {
    // The player's own clan differs from the helper's in name and level, so any value taken over
    // from a refused request would stand out.
    data->myInfo.clan = clan(5, 10, 1, 0);
    data->myInfo.clan.name = "Owls";
    data->myInfo.clan.level = 2;
    // Amounts within the sample city's room for them.
    data->setMoney("gold", 900);
    // The amounts are read back and not assumed, because the store may limit what it accepts.
    const long long gold = data->getMoney("gold");
    const long long uranium = data->getMoney("uranium");
    // A copy, since the requests below may change the original.
    const ClanInfoStruct before = data->myInfo.clan;
    const auto unchanged = [&] {
        EXPECT_EQ(data->myInfo.clan.id, before.id);
        EXPECT_EQ(data->myInfo.clan.name, before.name);
        EXPECT_EQ(data->myInfo.clan.level, before.level);
    };
    ClanMgr* clans = ClanMgr::getInstance();

    // 3003: the creation's gold comes back and the clan stays.
    data->addMoney("gold", -400);
    ClanInfoStruct made = clan(0, 1, 1, 0);
    made.name = "Bats";
    // createClan is told the price but does not take it: the 400 were taken by hand just before,
    // as its caller would. The refusal has to return exactly the price it was told.
    clans->createClan(made, 400);
    ASSERT_TRUE(deliver(clan_cmd::CREATE_CLAN, 4, Body()));
    EXPECT_EQ(data->getMoney("gold"), gold);
    unchanged();

    // 3014: the edit does not hold.
    ClanInfoStruct edited = before;
    edited.name = "Renamed";
    // The new values wait until the reply arrives. The same edit is sent again further down, where
    // a yes puts the new name in force.
    clans->editClan(edited);
    ASSERT_TRUE(deliver(clan_cmd::EDIT_CLAN, 4, Body()));
    unchanged();

    // 3035: the skill's uranium comes back and its level stays.
    const int level = data->getClanSkillLevel(2);
    clans->upgradeSkill(2, 120);
    // Unlike the gold above, the uranium is taken by upgradeSkill itself as it sends. The caller
    // must not take it a second time.
    EXPECT_EQ(data->getMoney("uranium"), uranium - 120);
    ASSERT_TRUE(deliver(clan_cmd::UPGRADE_CLAN_SKILL, 4, Body()));
    EXPECT_EQ(data->getMoney("uranium"), uranium);
    EXPECT_EQ(data->getClanSkillLevel(2), level);

    // 3024: the level stays, and the server's clan is asked for again.
    sent.clear();
    clans->quickFinish();
    ASSERT_TRUE(deliver(clan_cmd::QUICK_FINISH_UPGRADE, 4, Body()));
    unchanged();
    // The extra request follows the refusal, because the level the client assumed may no longer
    // match the server's.
    EXPECT_EQ(commands(), (std::vector<int>{clan_cmd::QUICK_FINISH_UPGRADE, clan_cmd::GET_CLAN_DETAIL}));

    // And the yes of each holds.
    clans->editClan(edited);
    ASSERT_TRUE(deliver(clan_cmd::EDIT_CLAN, 0, Body()));
    EXPECT_EQ(data->myInfo.clan.name, "Renamed");
    clans->quickFinish();
    ASSERT_TRUE(deliver(clan_cmd::QUICK_FINISH_UPGRADE, 0, Body()));
    // The reply has no body, so the client raises the level from 2 to 3 by itself.
    EXPECT_EQ(data->myInfo.clan.level, 3);
    clans->upgradeSkill(2, 120);
    // The yes names the skill in its body, and that skill gains the level. The 120 uranium were
    // taken when the request was sent and are not taken again.
    ASSERT_TRUE(deliver(clan_cmd::UPGRADE_CLAN_SKILL, 0, Body().byte(2)));
    EXPECT_EQ(data->getClanSkillLevel(2), level + 1);
    EXPECT_EQ(data->getMoney("uranium"), uranium - 120);

    // 3005: a refused join of an open clan leaves the player without one; a yes makes it his.
    data->myInfo.clan = ClanInfoStruct();
    clans->joinClan(clan(32, 10, 1, 0));
    ASSERT_TRUE(deliver(clan_cmd::JOIN_CLAN, 4, Body()));
    // An open clan could be joined at once, yet the client must not assume so. Until the yes
    // arrives the player's clan stays empty.
    EXPECT_EQ(data->myInfo.clan.id, 0);
    EXPECT_EQ(data->myInfo.clan.name, "");
    clans->joinClan(clan(32, 10, 1, 0));
    ASSERT_TRUE(deliver(clan_cmd::JOIN_CLAN, 0, Body()));
    // This reply is empty too, so the id and the name come from the clan that was given to
    // joinClan.
    EXPECT_EQ(data->myInfo.clan.id, 32);
    EXPECT_EQ(data->myInfo.clan.name, "Ravens");
}

TEST_F(ClanPages, AnUpgradeEndingOnTheOpenPageIsToldOnce) {
    data->myInfo.clan = clan(5, 10, 1, 0);
    data->myInfo.clanTitle = 1;
    // The page gets its own copy, set to level 2 with an upgrade that ends in two seconds.
    ClanInfoStruct own = data->myInfo.clan;
    own.level = 2;
    own.upgradeEndTime = kNow + 2;
    MyClanGUI* page = MyClanGUI::create();
    ASSERT_NE(page, nullptr);
    page->setClan(own);
    EXPECT_TRUE(layout_widgets::isShown(page->getRoot(), "upgrading"));
    // Forgets whatever opening the page may have sent, so that just the updates are counted.
    sent.clear();
    // Seven seconds with two updates each make 14 calls, most of them after the end at two
    // seconds. The end must be reported to the server once and not by every later call.
    for (long t = kNow; t <= kNow + 6; ++t) {
        Utility::setCurTime(t);
        page->updateUpgrade(0.5f);
        page->updateUpgrade(0.5f);
    }
    EXPECT_EQ(commands(), (std::vector<int>{clan_cmd::UPDATE_UPGRADE}));
    // The page raises the level from 2 to 3 itself; no reply is delivered in this test.
    EXPECT_EQ(page->getClan().level, 3);
    EXPECT_FALSE(layout_widgets::isShown(page->getRoot(), "upgrading"));
}

TEST_F(ClanPages, TheLevelsOpenOnTheClansPageAndTheUpgradeIsTheLeaders) {
    struct Case {
        int level;
        int page;
        bool next, previous;
    };
    // A page holds three levels, so level 4 opens page 2 and level 7 page 3. The first page has no
    // way back and the third no way on, and 7 and 8 share a page.
    const Case cases[] = {{1, 1, true, false}, {4, 2, true, true}, {7, 3, false, true}, {8, 3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data->myInfo.clan.level = c.level;
        ClanLevelGUI* levels = ClanLevelGUI::getInstance();
        ASSERT_NE(levels, nullptr);
        // The window is shared between the cases, so initData has to choose the page anew from the
        // clan's level.
        levels->initData();
        EXPECT_EQ(levels->getPage(), c.page);
        EXPECT_EQ(layout_widgets::hostedButton(levels->getRoot(), "btn_next")->isEnabled(), c.next);
        EXPECT_EQ(layout_widgets::hostedButton(levels->getRoot(), "btn_previous")->isEnabled(), c.previous);
    }
    // A second tap during the slide is not counted.
    data->myInfo.clan.level = 1;
    ClanLevelGUI* levels = ClanLevelGUI::getInstance();
    levels->initData();
    fr::Button* next = layout_widgets::hostedButton(levels->getRoot(), "btn_next");
    levels->onButtonClick(next, 32);
    levels->onButtonClick(next, 32);
    // Two taps but one step: the first starts the slide to page 2, and the second comes while the
    // slide is still running. Counting both would have led to page 3.
    EXPECT_EQ(levels->getPage(), 2);
    EXPECT_TRUE(levels->isSliding());

    for (int title : {1, 2, 3}) {
        SCOPED_TRACE(title);
        data->myInfo.clanTitle = title;
        UpgradeClanDialog* upgrade = UpgradeClanDialog::getInstance();
        ASSERT_NE(upgrade, nullptr);
        upgrade->initData(3);
        // The button and the notice are opposites: the leader can accept and sees no notice, while
        // the titles 2 and 3 see the notice and a disabled button.
        EXPECT_EQ(layout_widgets::hostedButton(upgrade->getRoot(), "btn_accept")->isEnabled(), title == 1);
        EXPECT_EQ(layout_widgets::isShown(upgrade->getRoot(), "lb_only_leader"), title != 1);
        // Level 3 tells the islands owned: "1 > 2" from the table's second and third rows.
        EXPECT_EQ(layout_widgets::labelText(upgrade->getRoot(), "lb_feature"), "1 > 2");
    }
}

} // namespace
