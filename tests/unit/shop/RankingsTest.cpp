// The ranking tabs of the common tabbed window: the weekly farm ranking with its week's end, its
// rows and last week's reward, and the player rankings by level and by trophies.
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Shop/RankTab.h"
#include "Game/GUIs/Shop/RankingRows.h"
#include "Game/GUIs/Shop/TopFarmTab.h"
#include "Game/GUIs/Shop/TopRewardDialog.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Shop/RankingRules.h"
#include "engine/base/SystemClock.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// Fixture player's id. farmers() hands out 101, 102 and so on, so a generated row is the player's
// own only where ownPlace puts this id in.
constexpr int kOwnId = 4242;
constexpr long long kWednesdayMidnight = 1699981200; // 2023-11-15 00:00 at UTC+7
constexpr long long kDay = 86400;

// One row of the farm lists, with its fields in the order farmRows() writes them.
struct Farmer {
    int id;
    std::string name;
    int amount;
};

// Builds n rows already in rank order, since the amount falls by one per place. ownPlace counts
// from 1, so the default 0 matches no row and leaves the player out. farmers(12, 4) gives the
// fourth row id 4242, the name Ada and the amount 4996.
std::vector<Farmer> farmers(int n, int ownPlace = 0) {
    std::vector<Farmer> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i == ownPlace ? kOwnId : 100 + i, i == ownPlace ? "Ada" : "P", 5000 - i});
    return rows;
}

// One row of the level and trophy rankings. A clanId of 0 stands for a player without a clan, for
// whom ranking() sends an empty clan name and a badge of 0.
struct Ranked {
    int id;
    int level;
    int trophies;
    int clanId;
};

// Each test plays the server: the helpers below build a reply and deliver it, and the test then
// checks the tabs and the packets recorded in sent.
class Rankings : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The week's end depends on the local day, so the offset must match the UTC+7 of
        // kWednesdayMidnight. One test sets it to 0, and this line restores it for the next.
        engine::SystemClock::setUtcOffsetSeconds(7 * 3600);
        // Wednesday 10:00 local time, well inside a week, so no test meets the week's end unless
        // it moves the clock itself.
        Utility::setCurTime(static_cast<long>(kWednesdayMidnight + 10 * 3600));
        GameDataMgr* data = GameDataMgr::getInstance();
        data->myInfo.userId = kOwnId;
        data->myInfo.name = "Ada";
        ServerCommunication::getInstance();
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The recorded list is a member of the fixture and dies with it, so the observer is
        // cleared before the base class tears the stage down.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    int count(int command) const { return testing_support::countOf(sent, command); }

    // Appends the rows to a header the caller has already begun; b is taken by value, so the
    // header stays in front. Both farm replies share this part and differ in their headers. The
    // row count goes into a single byte, which limits how long a test list can be.
    static Body farmRows(Body b, const std::vector<Farmer>& rows) {
        b.byte(static_cast<int>(rows.size()));
        for (const Farmer& f : rows) b.intv(f.id).str(f.name).intv(f.amount);
        return b;
    }
    // Header is the player's own amount, then the resource type. The amount travels apart from the
    // rows, which is how a player missing from them can still be shown with 77. A failed ASSERT
    // here ends the helper but not the calling test.
    void thisWeek(const std::vector<Farmer>& rows, int type = ranking_rules::kGold, int ownAmount = 77) {
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(tournament_cmd::TOP_FARM, 0, farmRows(Body().intv(ownAmount).byte(type), rows))));
    }
    // Header is the received flag, then the type, with no own amount. The default type differs
    // from thisWeek()'s, so a test can tell from the type text which list is shown.
    void lastWeek(const std::vector<Farmer>& rows, bool received, int type = ranking_rules::kElixir) {
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(tournament_cmd::LAST_TOP, 0, farmRows(Body().boolean(received).byte(type), rows))));
    }
    // Answers a request for last week's reward. The code takes the place where the other helpers
    // pass 0, and the body is empty.
    void rewardAnswer(int code) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(tournament_cmd::RECEIVE_GIFT_TOP, code, Body())));
    }
    // Delivers one ranking, with kind choosing the level or the trophy list. The fields must keep
    // this order, as the reader takes them in sequence. The fixed 3 after the clan badge is the
    // number expected later in the atk_win label.
    void ranking(int kind, const std::vector<Ranked>& rows) {
        Body b;
        b.byte(kind).byte(static_cast<int>(rows.size()));
        for (const Ranked& r : rows) {
            b.intv(r.id).intv(r.level).intv(r.trophies).str("R" + std::to_string(r.id));
            b.intv(r.clanId).str(r.clanId ? "Clan" : "").byte(r.clanId ? 5 : 0).intv(3).intv(4).byte(0);
        }
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(player_cmd::GET_RANK, 0, b)));
    }
    // Gives null both when the table has no cell at the index and when the cell is of another
    // class, so callers must check the result.
    template <class Cell> static Cell* cellOf(engine::TableView* table, int index) {
        return dynamic_cast<Cell*>(table->cellAtIndex(index));
    }
    // The ranking window up, with the player ranking page in its content.
    RankTab* showRankTab() {
        // ASSERT macros need a function returning void, so a missing window is recorded with
        // EXPECT and reported as null; the callers then assert on the pointer.
        ClanGUI* window = ClanGUI::getInstance();
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        window->showRankingPage(RankTab::getInstance());
        return RankTab::getInstance();
    }

    // Grows through the whole test. Tests that count from a certain moment clear it first.
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(Rankings, TheWeekEndsOnTheComingSundayAt235959LocalTime) {
    // Four days after Wednesday midnight is Sunday midnight; one day less a second more gives
    // Sunday 23:59:59.
    const long long sundayEnd = kWednesdayMidnight + 4 * kDay + kDay - 1;
    // The two rows around sundayEnd fix the boundary: the last second of Sunday still belongs to
    // the ending week, and one second later the end moves on by seven days.
    const struct {
        const char* name;
        long long now;
        long long end;
    } cases[] = {
        {"Wednesday midnight", kWednesdayMidnight, sundayEnd},
        {"Wednesday evening", kWednesdayMidnight + 20 * 3600, sundayEnd},
        {"Sunday morning", kWednesdayMidnight + 4 * kDay + 9 * 3600, sundayEnd},
        {"the last second of Sunday", sundayEnd, sundayEnd},
        {"Monday midnight", sundayEnd + 1, sundayEnd + 7 * kDay},
        {"Saturday night", kWednesdayMidnight + 3 * kDay + 23 * 3600, sundayEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ranking_rules::weekEnd(c.now), c.end);
    }
    // Sunday 03:00 at UTC+7 is Saturday 20:00 at UTC. The end is then Sunday 23:59:59 UTC, which
    // comes seven hours after the same wall time at UTC+7.
    engine::SystemClock::setUtcOffsetSeconds(0);
    EXPECT_EQ(ranking_rules::weekEnd(kWednesdayMidnight + 4 * kDay + 3 * 3600), sundayEnd + 7 * 3600)
        << "the same instant is still Sunday at UTC, so the week ends at UTC's Sunday 23:59:59";
}

TEST_F(Rankings, APlaceReadsItsNumberItsCupAndItsBadge) {
    // "50+." needs three things together: the own row, a rank above 50 and a player not among the
    // first 50. Rank 50 keeps its number, as does another player's 51, and the last flag makes
    // even the own 51 read plainly.
    const struct {
        int rank;
        bool own;
        bool ownAmongFirst50;
        const char* text;
    } places[] = {
        {7, false, false, "7."},   {51, false, false, "51."}, {51, true, false, "50+."},
        {56, true, false, "50+."}, {50, true, false, "50."},  {51, true, true, "51."},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.rank);
        EXPECT_EQ(ranking_rules::placeText(p.rank, p.own, p.ownAmongFirst50), p.text);
    }
    // Places 2 and 3 share a cup, as do 4 to 10. Past the tenth the place itself comes back, so 11
    // gives 11.
    const struct {
        int place;
        int cup;
    } cups[] = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {7, 3}, {10, 3}, {11, 11}};
    for (const auto& c : cups) EXPECT_EQ(ranking_rules::cupNumber(c.place), c.cup) << c.place;
    EXPECT_EQ(ranking_rules::badgePicture(1), "clan_gui/1stt.png");
    EXPECT_EQ(ranking_rules::badgePicture(3), "clan_gui/3stt.png");
    // Places outside the first three get an empty name, which the rows treat as no badge.
    EXPECT_EQ(ranking_rules::badgePicture(4), "");
    EXPECT_EQ(ranking_rules::badgePicture(0), "");
}

TEST_F(Rankings, OnlyTheFirstTenPlacesHaveARewardAndACountOf0IsNoItem) {
    rapidjson::Document doc;
    // Twelve entries whose counts fall from 100 to 89, so a count tells which entry was read:
    // place 10 is index 9 and must give 91.
    std::string text = "[";
    for (int i = 0; i < 12; ++i)
        text += std::string(i ? "," : "") + "{\"0\": {\"1\": " + std::to_string(100 - i) + "}}";
    text += "]";
    doc.Parse(text.c_str());
    const std::vector<gift_lists::List> rewards = ranking_rules::placeRewardsOf(doc);
    ASSERT_EQ(rewards.size(), 10u) << "entries past the tenth are not read";
    // Places count from 1 while the vector counts from 0. Zero, negative and too large places must
    // give null rather than an index out of range.
    for (int place : {0, -1, 11, 51}) EXPECT_EQ(ranking_rules::rewardOfPlace(rewards, place), nullptr) << place;
    ASSERT_NE(ranking_rules::rewardOfPlace(rewards, 10), nullptr);
    EXPECT_EQ(ranking_rules::rewardOfPlace(rewards, 10)->front().count, 91);
    EXPECT_EQ(ranking_rules::rewardOfPlace(rewards, 1)->front().count, 100);
    EXPECT_EQ(ranking_rules::rewardOfPlace({rewards.begin(), rewards.begin() + 3}, 4), nullptr)
        << "a shorter file has no reward for the places it lacks";

    // The same rules applied to the rewards the tab itself loads; index 6 is place 7.
    TopFarmTab* tab = TopFarmTab::getInstance();
    const std::vector<gift_lists::List>& packaged = tab->getPlaceRewards();
    ASSERT_EQ(packaged.size(), 10u);
    EXPECT_EQ(packaged[6].size(), 1u) << "place 7's second item has a count of 0";
    EXPECT_EQ(packaged[0].size(), 2u);
}

TEST_F(Rankings, ThisWeeksListShowsThePlayerOutsideTheFirst50As50Plus) {
    // None of the 55 rows is the player's, so the tab adds one at index 55. Its rank is 56 and its
    // amount is the 77 from the reply's header, hence "50+." and "77" below.
    thisWeek(farmers(55));
    TopFarmTab* tab = TopFarmTab::getCurInstance();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->getTable(), nullptr);
    EXPECT_TRUE(tab->getRoot()->isVisible());
    ASSERT_EQ(tab->numberOfCellsInTableView(tab->getTable()), 56) << "the player is appended";
    EXPECT_FALSE(tab->checkInRank());
    EXPECT_EQ(count(tournament_cmd::LAST_TOP), 1) << "last week's list is asked for once there is none";
    EXPECT_EQ(labelText(tab->getRoot(), "top_type"), localizedText("TOP_TYPE_GOLD"));
    EXPECT_FALSE(isShown(tab->getRoot(), "nextWeek"));

    // index counts from 0, so index 2 is place 3 and its amount is 5000 - 3, shown as 4,997.
    struct Row {
        int index;
        const char* number;
        const char* amount;
        const char* badge;
    } rows[] = {
        {0, "1.", "4,999", "clan_gui/1stt.png"},
        {2, "3.", "4,997", "clan_gui/3stt.png"},
        {3, "4.", "4,996", ""},
        {55, "50+.", "77", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        auto* cell = cellOf<TopFarmTableViewCell>(tab->getTable(), r.index);
        // The table may hold no live cell for a row far down the list, so the cell is then asked
        // for directly from the tab as the table's data source.
        if (!cell) cell = dynamic_cast<TopFarmTableViewCell*>(tab->tableCellAtIndex(tab->getTable(), r.index));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(labelText(cell->getRow(), "number"), r.number);
        EXPECT_EQ(labelText(cell->getRow(), "trophy"), r.amount);
        EXPECT_EQ(ranking_rows::badgeOf(cell->getRow()), r.badge);
        EXPECT_EQ(cell->isOwnRow(), r.index == 55);
        const engine::Color3B tint = cell->getRow()->getColor();
        EXPECT_EQ(tint.g == 255 && tint.r == 120, r.index == 55) << "only the own row is green";
    }

    // Last week's list: the player's place, with the buttons and the type text of last week.
    lastWeek(farmers(12, 4), true);
    // This is the tab's own switch to the other list, not the fixture's helper of the same name.
    // The received flag was true above, so no reward request is involved.
    tab->lastWeek();
    EXPECT_EQ(tab->numberOfCellsInTableView(tab->getTable()), 12);
    EXPECT_EQ(labelText(tab->getRoot(), "top_type"), localizedText("LAST_TOP_ELIXIR"));
    EXPECT_TRUE(isShown(tab->getRoot(), "nextWeek"));
    EXPECT_FALSE(isShown(tab->getRoot(), "lastWeek"));
    // The stored rank counts from 0: the player is fourth, so it is 3, while the row's label reads
    // "4.".
    EXPECT_EQ(tab->getLastRank(), 3);
    auto* own = dynamic_cast<TopFarmTableViewCell*>(tab->tableCellAtIndex(tab->getTable(), 3));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(labelText(own->getRow(), "number"), "4.");
    thisWeek(farmers(3, 2));
    EXPECT_EQ(tab->getShownList()->size(), 3u) << "a new list of this week switches back to it";
    EXPECT_EQ(count(tournament_cmd::LAST_TOP), 1) << "within the week last week's list is kept";
}

TEST_F(Rankings, LastWeeksRewardOpensOnlyForARewardedPlace) {
    // A request goes out when the reward is not yet received and the player's place is within the
    // first ten. The dialog then opens if the answer's code is 0. The cup follows the place, so
    // third shows cup 2 and seventh cup 3.
    const struct {
        const char* name;
        int place; // 0: not in the list
        bool received;
        int answer; // -1: none comes
        bool asks;
        bool opens;
        const char* cup;
    } cases[] = {
        {"first", 1, false, 0, true, true, "cup1.png"},
        {"third", 3, false, 0, true, true, "cup2.png"},
        {"seventh", 7, false, 0, true, true, "cup3.png"},
        {"received already", 2, true, -1, false, false, ""},
        {"refused", 2, false, 5, true, false, ""},
        {"twelfth, though the server gives", 12, false, 0, false, false, ""},
        {"absent, though the server gives", 0, false, 0, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Packets and the dialog would otherwise carry over from the previous case, spoiling the
        // count and leaving an already open dialog to be found.
        sent.clear();
        TopRewardDialog::destroyInstance();
        lastWeek(farmers(15, c.place), c.received);
        EXPECT_EQ(count(tournament_cmd::RECEIVE_GIFT_TOP), c.asks ? 1 : 0);
        // In the twelfth and absent cases this success answers no request, and the dialog must
        // still stay closed.
        if (c.answer >= 0) rewardAnswer(c.answer);
        TopRewardDialog* dialog = TopRewardDialog::getCurInstance();
        EXPECT_EQ(dialog != nullptr && dialog->isVisible(), c.opens);
        // Past this line the place is at least 1, so the place - 1 index below is valid.
        if (!c.opens || !dialog) continue;
        EXPECT_EQ(dialog->getItems().size(), TopFarmTab::getInstance()->getPlaceRewards()[c.place - 1].size());
        EXPECT_EQ(dialog->getCupPicture(), c.cup);
        // A remaining "%d" would mean the text was shown without its number filled in.
        EXPECT_EQ(labelText(dialog->getRoot(), "recieve_gift").find("%d"), std::string::npos);
    }
}

TEST_F(Rankings, AcceptingTheRewardCreditsItsFirstGOnce) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The starting balance need not be zero, so the test compares the change.
    const long long before = data->getMoney("coin");
    TopRewardDialog* dialog = TopRewardDialog::getInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->startWithTop({}, 4);
    dialog->accept(nullptr, 0);
    EXPECT_TRUE(dialog->isVisible()) << "an empty list leaves the dialog open";

    // Each wrong way of crediting gives its own sum: 9 for taking the first item of any type, 540
    // for adding both premium items, 80 for crediting again on the second accept. The expected
    // change is 40.
    std::vector<DataInventoryItem> items(3);
    items[0].type = DataInventoryItem::kGoldPack;
    items[0].count = 9;
    items[1].type = DataInventoryItem::kPremium;
    items[1].count = 40;
    items[2].type = DataInventoryItem::kPremium;
    items[2].count = 500;
    dialog->startWithTop(items, 2);
    EXPECT_EQ(dialog->getCupPicture(), "cup2.png");
    dialog->accept(nullptr, 0);
    dialog->accept(nullptr, 0);
    EXPECT_EQ(data->getMoney("coin"), before + 40);
}

TEST_F(Rankings, AtTheWeeksEndThisWeeksListIsAskedForOnceAndLastWeeksThen) {
    // Both lists are in place before the tab runs, so a later request can come only from the
    // week's end.
    thisWeek(farmers(3, 1));
    lastWeek(farmers(3), true);
    TopFarmTab* tab = TopFarmTab::getInstance();
    // The tab has to be on the screen for the stepped frames to drive its countdown.
    screen->addChild(tab);
    step(1.f / 60);
    const long long end = kWednesdayMidnight + 5 * kDay - 1;
    EXPECT_EQ(tab->getWeekEnd(), end);
    EXPECT_EQ(labelText(tab->getRoot(), "reset_time"),
              Utility::timeToStringCap(static_cast<long>(end - Utility::getCurTime())));
    // Drops the requests made while setting up; the following frames, still inside the week, must
    // send nothing.
    sent.clear();
    step(1.f / 60, 10);
    EXPECT_TRUE(sent.empty());

    // Two seconds past the end, so the time left is negative and the label must stop at zero.
    Utility::setCurTime(static_cast<long>(end + 2));
    // The countdown steps once a second: a second and a half of frames.
    step(1.f / 60, 90);
    EXPECT_EQ(count(tournament_cmd::TOP_FARM), 1) << "asked once, however many frames pass";
    EXPECT_EQ(labelText(tab->getRoot(), "reset_time"), Utility::timeToStringCap(0));
    EXPECT_EQ(count(tournament_cmd::LAST_TOP), 0);
    // The clock now stands in the following week, so this reply moves the end on by seven days. It
    // also makes the list held for last week out of date, which is why it is asked for again here
    // but not in the middle of a week.
    thisWeek(farmers(2));
    EXPECT_EQ(count(tournament_cmd::LAST_TOP), 1) << "the new week asks for the week before";
    EXPECT_EQ(tab->getWeekEnd(), end + 7 * kDay);
    step(1.f / 60, 10);
    EXPECT_EQ(count(tournament_cmd::TOP_FARM), 1);
    tab->removeFromParent();
}

TEST_F(Rankings, TheRewardPanelsShowTheFirstThreePlaces) {
    TopFarmTab* tab = TopFarmTab::getInstance();
    screen->addChild(tab);
    step(1.f / 60);
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        CustomExt::UIWidget* panel = layout_widgets::find(tab->getRoot(), "panel_stt_" + std::to_string(place));
        ASSERT_NE(panel, nullptr);
        // The gift pictures hang under one tagged node of the panel, one child for each item of
        // that place's reward.
        engine::Node* gifts = panel->getRenderer()->getChildByTag(TopFarmTab::kGiftTag);
        ASSERT_NE(gifts, nullptr);
        EXPECT_EQ(gifts->getChildren().size(), tab->getPlaceRewards()[place - 1].size());
    }
    tab->removeFromParent();
}

TEST_F(Rankings, ThePlayerRankingsShowOnceTheLevelListIsIn) {
    RankTab* tab = showRankTab();
    ASSERT_NE(tab, nullptr);
    ranking(RankTab::kTrophyKind, {{7, 3, 900, 0}});
    EXPECT_FALSE(tab->getRoot()->isVisible()) << "the trophy list alone keeps the tab hidden";
    EXPECT_TRUE(tab->hasTrophyList());
    // The player is second and the fourth row has no clan, which the reuse checks below rely on.
    ranking(RankTab::kLevelKind, {{11, 30, 500, 9}, {kOwnId, 20, 400, 0}, {13, 10, 300, 9}, {14, 9, 200, 0}});
    EXPECT_TRUE(tab->getRoot()->isVisible());
    EXPECT_EQ(tab->numberOfCellsInTableView(tab->getTable()), 4);
    EXPECT_EQ(tab->lookOf("level_rank"), RankTab::kChosenLook);
    EXPECT_EQ(tab->lookOf("trophy_rank"), RankTab::kOtherLook);

    auto* first = dynamic_cast<RankTableViewCell*>(tab->tableCellAtIndex(tab->getTable(), 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(labelText(first->getRow(), "number"), "1.");
    EXPECT_EQ(labelText(first->getRow(), "level"), "30");
    EXPECT_EQ(labelText(first->getRow(), "trophy"), "500");
    EXPECT_EQ(labelText(first->getRow(), "atk_win"), localizedText("RANK_ATK_WIN") + "3");
    EXPECT_EQ(labelText(first->getRow(), "clan_name"), "Clan");
    // The picture number is the badge 5 from the reply, not the clan's id 9.
    EXPECT_EQ(first->clanBadge(), "tarn_gui/NewProject/clan/small_avatar/5.png");
    EXPECT_EQ(ranking_rows::badgeOf(first->getRow()), "clan_gui/1stt.png");
    // The same row used again for the fourth place loses the badge and the clan.
    first->setSlotData(tab->getShownList()->at(3), 4);
    EXPECT_EQ(ranking_rows::badgeOf(first->getRow()), "");
    EXPECT_EQ(labelText(first->getRow(), "clan_name"), "");
    EXPECT_EQ(first->clanBadge(), "");
    // Second place brings a badge back onto a row that had just lost it. The second argument is
    // the place counted from 1, so it is one more than the index.
    first->setSlotData(tab->getShownList()->at(1), 2);
    EXPECT_EQ(ranking_rows::badgeOf(first->getRow()), "clan_gui/2stt.png");

    // Switches to the trophy list delivered first, whose single row is player 7; player 11 is only
    // in the level list.
    tab->showRank();
    EXPECT_EQ(tab->numberOfCellsInTableView(tab->getTable()), 1);
    EXPECT_EQ(tab->lookOf("trophy_rank"), RankTab::kChosenLook);
    EXPECT_EQ(tab->getUserByID(11), nullptr) << "only the list shown is looked in";
    ASSERT_NE(tab->getUserByID(7), nullptr);
}

TEST_F(Rankings, TouchingAnotherPlayersRowOpensHisMenuAndTheOwnRowNothing) {
    RankTab* tab = showRankTab();
    ASSERT_NE(tab, nullptr);
    ranking(RankTab::kLevelKind, {{11, 30, 500, 0}, {kOwnId, 20, 400, 0}});
    auto* own = dynamic_cast<RankTableViewCell*>(tab->tableCellAtIndex(tab->getTable(), 1));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isOwnRow());
    // The own row is touched first, while no menu exists yet, so a null here shows that the touch
    // opened nothing.
    tab->tableCellTouched(tab->getTable(), own);
    EXPECT_EQ(ClanMemberActionDialog::getCurInstance(), nullptr);
    auto* other = dynamic_cast<RankTableViewCell*>(tab->tableCellAtIndex(tab->getTable(), 0));
    ASSERT_NE(other, nullptr);
    tab->tableCellTouched(tab->getTable(), other);
    ClanMemberActionDialog* menu = ClanMemberActionDialog::getCurInstance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayer().userId, 11);
}

TEST_F(Rankings, ARankingWithNoRankTabShownIsDropped) {
    // The tab exists but was never put into the ranking window. The reply is still delivered
    // without error, yet the tab must keep no list and stay hidden.
    RankTab* tab = RankTab::getInstance();
    ranking(RankTab::kLevelKind, {{11, 30, 500, 0}});
    EXPECT_EQ(tab->getShownList(), nullptr);
    EXPECT_FALSE(tab->getRoot()->isVisible());
}

} // namespace
