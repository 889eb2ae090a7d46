// The clan-war manager: its phases on the tournament's calendar, the order of the members, the
// war base and the snapshot of the home city, and the war's replies that change its records.
#include "Engine/Utility/Utility.h"
#include "Game/City/BaseLayouts.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/ClanWar/DataWarClans.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/ClanWarRecordReaders.h"
#include "Game/Network/ClanWar/CmdReceiveClanWarCityInfo.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "engine/base/SystemClock.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WarReplyFixtures.h"
#include "support/WarStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Payload = std::vector<char>;
using testing_support::SentPacket;
using wire_bytes::Body;
using namespace war_fixtures;

// Works on the manager's singleton and on static settings, so whatever a test changes there
// outlives it unless it is put back.
class ClanWarMgrTest : public war_testing::WarStage {
protected:
    void SetUp() override {
        WarStage::SetUp();
        war = ClanWarMgr::getInstance();
    }
    void TearDown() override {
        // The calendar lives in static fields of EventConfig; zeroing it keeps a later test from
        // starting inside this one's tournament.
        setCalendar(0, 0, {}, {});
        WarStage::TearDown();
    }
    // Takes the start, the end and up to six times per list, ordered from the round of 64 down to
    // the round of 2. A missing entry becomes 0 and one past the sixth is ignored, so two empty
    // lists wipe the rounds.
    static void setCalendar(int start, int end, const std::vector<int>& ready, const std::vector<int>& attack) {
        using E = EventConfig;
        E::clanTournamentStart = start;
        E::clanTournamentEnd = end;
        // The order of these pointers is what gives a list position its meaning: ready[1], 4000 in
        // the phase test, lands in clanTournamentReady32. It must match the order of the attack
        // pointers below.
        int* readies[] = {&E::clanTournamentReady64, &E::clanTournamentReady32, &E::clanTournamentReady16,
                          &E::clanTournamentReady8,  &E::clanTournamentReady4,  &E::clanTournamentReady2};
        int* attacks[] = {&E::clanTournamentAttack64, &E::clanTournamentAttack32, &E::clanTournamentAttack16,
                          &E::clanTournamentAttack8,  &E::clanTournamentAttack4,  &E::clanTournamentAttack2};
        for (size_t i = 0; i < 6; ++i) {
            *readies[i] = i < ready.size() ? ready[i] : 0;
            *attacks[i] = i < attack.size() ? attack[i] : 0;
        }
    }
    // Keeps the order of sending and drops the bodies, for tests that care only about which
    // requests went out.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const SentPacket& s : sent) out.push_back(s.command);
        return out;
    }
    static DataWarClansTownhall member(int userId, const char* name, int power) {
        DataWarClansTownhall m;
        m.userId = userId;
        m.name = name;
        m.power = power;
        return m;
    }
    // Own side Ada (4242) and Bob (5151); the enemy Eve (7001), whose best defence is Fay's two
    // stars at 60 percent.
    void sides() {
        // Replaces both member lists and sets the totals again, so calling it at the top of each
        // loop pass undoes the stars, attacks and marks of the pass before.
        war->myClan.clanId = kOwnClan;
        war->myClan.members = {member(kOwnId, "Ada", 10), member(5151, "Bob", 5)};
        war->myClan.starTotal = 4;
        war->myClan.attackCount = 3;
        war->enemyClan.clanId = 77;
        war->enemyClan.members = {member(7001, "Eve", 8)};
        // The order is attacker id, name, percent, stars; an attack result has to beat these two
        // stars at 60 percent to change anything but the counts.
        war->enemyClan.members[0].bestDefence = {7002, "Fay", 60, 2};
        war->enemyClan.members[0].underAttack = true;
    }
    ClanWarMgr* war = nullptr;
};

// ---- the phases ----

// The war and the tournament read one calendar: at each bound and a second either side both see
// the same preparation and battles.
TEST_F(ClanWarMgrTest, TheWarAndTheTournamentAgreeOnHalfOpenPhases) {
    // Gives six rounds of a preparation and a battle, each phase 1000 seconds long: 2000 to 2999
    // prepares, 3000 to 3999 fights, and so on until the end at 14000.
    setCalendar(1000, 14000, {2000, 4000, 6000, 8000, 10000, 12000}, {3000, 5000, 7000, 9000, 11000, 13000});
    // With no offset the local day ends at 86399, the value the table expects outside the
    // tournament.
    engine::SystemClock::setUtcOffsetSeconds(0);
    // A week day that is none of the war's, so that outside the tournament nothing holds.
    war->weekDay = 1;
    // The reset is the last second of the running phase, one before the next bound: at 2000 the
    // next bound is 3000, which gives 2999.
    struct Row {
        long long t;
        bool prepare;
        bool battle;
        long long reset;
    };
    // Three spots differ from the plain alternation. From 1000 to 1999 neither phase holds though
    // the reset already follows the calendar; at exactly 14000 the reset is 0; a second later it
    // is the end of the day again.
    const Row rows[] = {
        {999, false, false, 86399},  {1000, false, false, 1999},  {1001, false, false, 1999},   // start
        {1999, false, false, 1999},  {2000, true, false, 2999},   {2001, true, false, 2999},    // ready64
        {2999, true, false, 2999},   {3000, false, true, 3999},   {3001, false, true, 3999},    // attack64
        {3999, false, true, 3999},   {4000, true, false, 4999},   {4001, true, false, 4999},    // ready32
        {4999, true, false, 4999},   {5000, false, true, 5999},   {5001, false, true, 5999},    // attack32
        {5999, false, true, 5999},   {6000, true, false, 6999},   {6001, true, false, 6999},    // ready16
        {6999, true, false, 6999},   {7000, false, true, 7999},   {7001, false, true, 7999},    // attack16
        {7999, false, true, 7999},   {8000, true, false, 8999},   {8001, true, false, 8999},    // ready8
        {8999, true, false, 8999},   {9000, false, true, 9999},   {9001, false, true, 9999},    // attack8
        {9999, false, true, 9999},   {10000, true, false, 10999}, {10001, true, false, 10999},  // ready4
        {10999, true, false, 10999}, {11000, false, true, 11999}, {11001, false, true, 11999},  // attack4
        {11999, false, true, 11999}, {12000, true, false, 12999}, {12001, true, false, 12999},  // ready2
        {12999, true, false, 12999}, {13000, false, true, 13999}, {13001, false, true, 13999},  // attack2
        {13999, false, true, 13999}, {14000, false, false, 0},    {14001, false, false, 86399}, // end
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_EQ(war->isPrepareDayAt(r.t), r.prepare);
        EXPECT_EQ(war->isBattleDayAt(r.t), r.battle);
        EXPECT_EQ(war->getResetTimeAt(r.t), r.reset);
        // The tournament's manager is held to the same row as the war's, so a change to the bounds
        // of only one of them fails here.
        EXPECT_EQ(TopClanMgr::getInstance()->isPrepareTime(r.t), r.prepare);
        EXPECT_EQ(TopClanMgr::getInstance()->isBattleTime(r.t), r.battle);
    }
}

TEST_F(ClanWarMgrTest, OutsideTheTournamentTheWeekDaysAndTheLocalMidnightCount) {
    // Five different days, so a week day in the table can match one role only.
    war->registerDate = 2;
    war->readyDate = 3;
    war->attackDate = 4;
    war->challengeRegisterDate = 5;
    war->challengeAttackDate = 6;
    struct Case {
        const char* name;
        int weekDay;
        int challenge;
        bool prepare;
        bool battle;
    };
    // The challenge days count only with a challenge at hand: 0 and -1 both stand for none in
    // these rows, 1 and 2 for one. The ordinary ready and attack days hold even at -1.
    const Case cases[] = {
        {"register day", 2, -1, false, false},
        {"ready day", 3, -1, true, false},
        {"attack day", 4, -1, false, true},
        {"challenge register day without a challenge", 5, 0, false, false},
        {"challenge register day with one", 5, 1, true, false},
        {"challenge attack day without a challenge", 6, -1, false, false},
        {"challenge attack day with one", 6, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        war->weekDay = c.weekDay;
        war->challengeFirst = c.challenge;
        EXPECT_EQ(war->isPrepareDayAt(500), c.prepare);
        EXPECT_EQ(war->isBattleDayAt(500), c.battle);
        // Only the ordinary register day counts here; the challenge's register day, 5, gives false
        // even when it counts as a preparation day.
        EXPECT_EQ(war->isRegisterDayAt(500), c.weekDay == 2);
    }
    // The local day's last second, an hour east of UTC: 1970-01-01 23:59:59 local.
    engine::SystemClock::setUtcOffsetSeconds(3600);
    // Local midnight falls at 86400 - 3600 = 82800 UTC, so 82799 is the day's last second. At
    // 82800 the next day has begun and the reset moves a whole day on.
    EXPECT_EQ(war->getResetTimeAt(999), 82799);
    EXPECT_EQ(war->getResetTimeAt(82799), 82799);
    EXPECT_EQ(war->getResetTimeAt(82800), 82800 + 86399);
}

// ---- the members ----

TEST_F(ClanWarMgrTest, MembersAreOrderedByExchangesStrongestFirst) {
    // The expected order is given by name, because two members share power 2 and their powers
    // would not show which came first.
    struct Case {
        const char* name;
        std::vector<DataWarClansTownhall> members;
        std::vector<std::string> order;
    };
    // Exchanging the strongest one left into each place turns 2a, 1, 2b, 3 into 3, 1, 2b, 2a, then
    // 3, 2b, 1, 2a, then 3, 2b, 2a, 1. A stable sort would put 2a before 2b, so it cannot stand in
    // for the exchanges.
    const Case cases[] = {
        {"equal powers keep their exchanged places",
         {member(1, "2a", 2), member(2, "1", 1), member(3, "2b", 2), member(4, "3", 3)},
         {"3", "2b", "2a", "1"}},
        {"one member", {member(1, "only", 4)}, {"only"}},
        {"no members", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataWarClans clan;
        clan.members = c.members;
        // Sorts the clan's own list in place; with one member or none there is nothing to exchange
        // and the list must come out as it went in.
        ClanWarMgr::sortByPower(&clan);
        std::vector<std::string> order;
        for (const DataWarClansTownhall& m : clan.members) order.push_back(m.name);
        EXPECT_EQ(order, c.order);
    }
}

TEST_F(ClanWarMgrTest, OnTheBattleDayThePlayerHasTheAttacksHeHasNotUsed) {
    war->attackDate = 3; // the reply's week day
    ASSERT_TRUE(deliver(warInfo15002()));
    // maxAttack 2, one used.
    EXPECT_EQ(war->attacksLeft, 1);
    // The result is an index into the list of the side the player is on, so 1 and 0 here belong to
    // different lists; an id on neither side gives -1.
    EXPECT_EQ(war->findNumberOfPlayer(kOwnId), 1);
    EXPECT_EQ(war->findNumberOfPlayer(7001), 0);
    EXPECT_EQ(war->findNumberOfPlayer(99), -1);
    // The number in front counts from 1: Bob is at index 0 and shows as first.
    EXPECT_EQ(war->getSortedName(5151, "Bob"), "1. Bob");
    EXPECT_EQ(war->scoutIndex, 0);
    // The same reply on a day that is not the attack day gives -1 instead of a count, so the value
    // cannot be taken for attacks that remain.
    war->attackDate = 4;
    ASSERT_TRUE(deliver(warInfo15002()));
    EXPECT_EQ(war->attacksLeft, -1);
}

// ---- attacks on the war map ----

TEST_F(ClanWarMgrTest, AnAttackResultCountsEveryAttackAndOnlyABetterOneGivesStars) {
    // Each row holds the totals after one reply, starting from the 4 stars and 3 attacks that
    // sides() sets.
    struct Case {
        const char* name;
        int state;
        Payload reply;
        int ownStars;
        int ownAttacks;
        int adaStars;
        size_t adaAttacks;
        DataMatch best;
        bool stillUnderAttack;
    };
    // Stars are compared first: 3 stars at 40 percent replace Fay's 2 at 60, and only the gain
    // counts, 3 - 2 = 1, so the total goes from 4 to 5. An equal result adds an attack and clears
    // the mark but gives no star. With an unknown attacker, or away from the war map, the totals,
    // the best defence and the mark all stay.
    const Case cases[] = {
        {"equal to the best",
         GameState::kClanWarMap,
         attacked15010(kOwnId, 7001, "Ada", 2, 60),
         4,
         4,
         0,
         1,
         {7002, "Fay", 60, 2},
         false},
        {"more stars",
         GameState::kClanWarMap,
         attacked15010(kOwnId, 7001, "Ada", 3, 40),
         5,
         4,
         1,
         1,
         {kOwnId, "Ada", 40, 3},
         false},
        {"an attacker the lists do not hold",
         GameState::kClanWarMap,
         attacked15010(99, 7001, "Zed", 3, 100),
         4,
         3,
         0,
         0,
         {7002, "Fay", 60, 2},
         true},
        {"in the own city only the badge",
         GameState::kOwnCity,
         attacked15010(kOwnId, 7001, "Ada", 3, 100),
         4,
         3,
         0,
         0,
         {7002, "Fay", 60, 2},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run in every pass, since a reply changes the very records that the next row
        // counts from.
        sides();
        // Set before the delivery, because the same kind of reply changes the records in one state
        // and leaves them in the other.
        GameDataMgr::gameState = c.state;
        // Holds in the rows that change nothing too: a delivered reply is one that was taken in,
        // not one that had an effect.
        ASSERT_TRUE(deliver(c.reply));
        EXPECT_EQ(war->myClan.starTotal, c.ownStars);
        EXPECT_EQ(war->myClan.attackCount, c.ownAttacks);
        EXPECT_EQ(war->myClan.members[0].starsWon, c.adaStars);
        EXPECT_EQ(war->myClan.members[0].attacks.size(), c.adaAttacks);
        EXPECT_EQ(war->enemyClan.members[0].bestDefence, c.best);
        EXPECT_EQ(war->enemyClan.members[0].underAttack, c.stillUnderAttack);
    }
}

TEST_F(ClanWarMgrTest, SomebodyAttackingAMemberMarksHim) {
    sides();
    // sides() leaves Eve marked, so without this the check below would pass even if the reply did
    // nothing.
    war->enemyClan.members[0].underAttack = false;
    GameDataMgr::gameState = GameState::kClanWarMap;
    ASSERT_TRUE(deliver(attacking15009(7001, "Bob")));
    EXPECT_TRUE(war->enemyClan.members[0].underAttack);
    EXPECT_EQ(war->enemyClan.members[0].attackerName, "Bob");
    // A short body changes nothing.
    Payload cut = attacking15009(5151, "Eve");
    // Drops the last byte. The member's id comes intact in such a body, so the unmarked Bob below
    // shows that nothing is applied before the whole has been read.
    cut.resize(cut.size() - 1);
    ASSERT_TRUE(deliver(cut));
    EXPECT_FALSE(war->myClan.members[1].underAttack);
}

// ---- the history, the ranking and the war army ----

TEST_F(ClanWarMgrTest, TheHistoryKeepsThePastWarsAndTheRewardKey) {
    ASSERT_TRUE(deliver(history15039({2, 1})));
    // The list is held by pointer and has to exist before the size and the entries are looked at.
    ASSERT_NE(war->historyList, nullptr);
    ASSERT_EQ(war->historyList->size(), 2u);
    // Refers into the held list, so its fields are checked before a later reply replaces the
    // entries.
    const DataClanWarHistory& newest = war->historyList->front();
    // The low 32 bits of the time.
    EXPECT_EQ(newest.time, 1000);
    EXPECT_EQ(newest.clanId, kOwnClan);
    EXPECT_EQ(newest.clanName, "Owls");
    EXPECT_EQ(newest.emblem, 10);
    EXPECT_EQ(newest.stars, 11);
    // More than 255, so a destruction read as a single byte could not give this value.
    EXPECT_EQ(newest.destruction, 410);
    EXPECT_EQ(newest.threeStarCount, 17);
    EXPECT_EQ(newest.enemyClanName, "Ravens");
    EXPECT_EQ(newest.enemyWins, 23);
    EXPECT_EQ(newest.kind, 2);
    EXPECT_EQ(war->rewardKey, 7);
    // Taken from the newest war, the first of the kinds 2 and 1 in the reply.
    EXPECT_EQ(war->lastWarKind, 2);

    // A short list leaves the one held; an empty one keeps the last kind.
    Payload cut = history15039({1});
    // The cut list's only war is of kind 1, so a last kind that is still 2 at the end also shows
    // that nothing of this reply was kept.
    cut.resize(cut.size() - 1);
    ASSERT_TRUE(deliver(cut));
    EXPECT_EQ(war->historyList->size(), 2u);
    // An empty list is a valid answer, unlike the short one: it replaces the two wars held, but
    // offers no newest war to take a kind from.
    ASSERT_TRUE(deliver(history15039({})));
    EXPECT_TRUE(war->historyList->empty());
    EXPECT_EQ(war->lastWarKind, 2);
}

TEST_F(ClanWarMgrTest, TheRankingReadsEachDestructionByTheClockAtThatMoment) {
    // Through the reply: all narrow before the switch, all wide from it.
    EventConfig::timeToChangeCombatClanRank = static_cast<int>(Utility::getCurTime()) + 10;
    // Each flag tells the width of one destruction value, two to a row. The switch lies ten
    // seconds ahead, which leaves the test time to finish before it.
    ASSERT_TRUE(deliver(rank15015({false, false})));
    ASSERT_NE(war->rankList, nullptr);
    ASSERT_EQ(war->rankList->size(), 1u);
    EXPECT_EQ(war->rankList->front().destruction, 60);
    EXPECT_EQ(war->rankList->front().enemyDestruction, 61);
    EXPECT_EQ(war->rankList->front().enemyMemberCount, 15);
    // The switch is now, and the clock can only be at it or past it, so the wide form must already
    // hold at equality.
    EventConfig::timeToChangeCombatClanRank = static_cast<int>(Utility::getCurTime());
    ASSERT_TRUE(deliver(rank15015({true, true, true, true})));
    ASSERT_EQ(war->rankList->size(), 2u);
    // 300 and 301 do not fit in one byte, so the narrow form could not carry them.
    EXPECT_EQ(war->rankList->back().destruction, 300);
    EXPECT_EQ(war->rankList->back().enemyDestruction, 301);
    // The switch time is static and not part of what setCalendar() zeroes, so it is put back here.
    EventConfig::timeToChangeCombatClanRank = 0;

    // Read across the switch: the clock passes it between the two values of a row.
    const Payload across = rank15015({false, true});
    // Serves only as a reader: its readData() gets past the head of the reply, and readRanking()
    // goes on from the body.
    CmdReceiveErrorCode reply(across.data(), static_cast<int>(across.size()));
    ASSERT_TRUE(reply.readData());
    // The clock moves one step per call against a switch at 100: the first value is read at 99,
    // narrow, the second at 100, wide. Asking the time once per row would read both the same way
    // and miss 301.
    long long clock = 99;
    std::vector<DataClanWarHistory> rows;
    ASSERT_TRUE(clan_war_records::readRanking(
        reply, rows, [&clock] { return clock++; }, 100));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].destruction, 60);
    EXPECT_EQ(rows[0].enemyDestruction, 301);
    // Nothing left over means both widths were judged rightly; a wrong one would leave bytes or
    // run short.
    EXPECT_EQ(reply.getRemaining(), 0);
}

TEST_F(ClanWarMgrTest, TheWarArmyIsTakenOnlyOnTheWarMap) {
    // The reply is accepted even away from the war map; it just leaves no army behind.
    ASSERT_TRUE(deliver(warArmy15019()));
    EXPECT_EQ(war->warArmy, nullptr);
    GameDataMgr::gameState = GameState::kClanWarMap;
    ASSERT_TRUE(deliver(warArmy15019()));
    ASSERT_NE(war->warArmy, nullptr);
    EXPECT_EQ(war->getTroopLevel("ARM_2"), 2);
    EXPECT_EQ(war->getTroopNumber("ARM_2"), 5);
    // A type the army lacks still has level 1, with a number of 0, so callers need no check of
    // their own.
    EXPECT_EQ(war->getTroopLevel("ARM_9"), 1);
    EXPECT_EQ(war->getTroopNumber("ARM_9"), 0);
    // Takes off a single troop, 5 to 4. The entries are read by index below, so an emptied one has
    // to stay in its place.
    war->removeTroop("ARM_2");
    war->removeTroop("ARM_3");
    EXPECT_EQ((*war->warArmy)[0].count, 4);
    EXPECT_EQ((*war->warArmy)[1].count, 0);
    EXPECT_EQ((*war->warArmy)[2].count, 0);
    // Drops the whole army, so the pointer is null again and not an empty list.
    war->clearData();
    EXPECT_EQ(war->warArmy, nullptr);
}

// ---- the war base and the home-city snapshot ----

TEST_F(ClanWarMgrTest, AnOwnWarBaseWhileTheSnapshotIsHeldReplacesOnlyTheWarBase) {
    // Level 9 marks this building as the snapshot's own, which makes an overwrite by the reply
    // visible.
    war->savedCity = {{"TOW_1", 9, 1, 1, 1}};
    war->decoStartTimes.fill(0);
    war->decoStartTimes[3] = 77;
    war->warBase = {{"WAL_1", 1, 2, 2, 40}};
    war->requestDataSorting();
    ASSERT_TRUE(deliver(warCity15003()));
    // The wall held before is gone: the reply's base takes the place of the old list and is not
    // added to it.
    ASSERT_EQ(war->warBase.size(), 2u);
    EXPECT_EQ(war->warBase[0].type, "TOW_1");
    EXPECT_EQ(war->warBase[1].id, 2);
    ASSERT_EQ(war->savedCity.size(), 1u);
    EXPECT_EQ(war->savedCity[0].level, 9);
    EXPECT_EQ(war->decoStartTimes[3], 77);
    // Slot 3 keeps its 77 and slot 2 its 0, so the reply neither resets the start times nor writes
    // new ones while the snapshot is held.
    EXPECT_EQ(war->decoStartTimes[2], 0);
    // The clan camp's layout in use takes the war base as the server holds it, with its direction.
    EXPECT_EQ(BaseLayouts::getInstance()->getDataMap(BaseLayouts::getInstance()->curClanSlot()),
              (BaseLayout{{1, 2}, {{20, 21}, {10, 11}}}));
    // The 1 differs from the 7 passed in, so it cannot be the argument handed back.
    EXPECT_EQ(SortBuildingGUI::getXDirect(BaseLayouts::getInstance()->curClanSlot(), 2, "DEF_6", 7), 1);
}

TEST_F(ClanWarMgrTest, ALockedWarBaseDropsTheSnapshot) {
    // Only these two days are set, the ones on which the base can be locked in this table.
    war->readyDate = 3;
    war->registerDate = 2;
    struct Case {
        const char* name;
        int weekDay;
        int enemy;
        bool registered;
        bool locked;
    };
    // The lock needs a second condition on each day: an enemy clan on the preparation day, where
    // -1 means none, and the own registration on the register day.
    const Case cases[] = {
        {"prepare day against an enemy", 3, 77, false, true},
        {"prepare day without an enemy", 3, -1, false, false},
        {"register day, registered", 2, -1, true, true},
        {"register day, not registered", 2, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied in each pass, because the check below wants exactly one request.
        sent.clear();
        war->weekDay = c.weekDay;
        war->enemyClan.clanId = c.enemy;
        war->isRegistered = c.registered;
        // Filled anew each time, since a locked row before it has emptied the snapshot.
        war->savedCity = {{"TOW_1", 9, 1, 1, 1}};
        // Two different totals show which one is in use afterwards, and both 0.25 and 0.5 are
        // exact as floats, so comparing them for equality holds.
        war->decoBuffTotal = 0.25f;
        war->warBaseBuffTotal = 0.5f;
        war->recheckDataBuilding();
        EXPECT_EQ(war->isWarBaseLocked(), c.locked);
        EXPECT_EQ(war->savedCity.empty(), c.locked);
        // Once locked, the buff of the war base takes over, 0.5 for 0.25; otherwise the city's own
        // stays.
        EXPECT_EQ(war->decoBuffTotal, c.locked ? 0.5f : 0.25f);
        // The war base is asked for again whether or not it is locked.
        EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::WAR_CITY_INFO});
        EXPECT_TRUE(war->waitingWarBase);
        // A locked base: a building is new when the snapshot lacks it; else when being built.
        war->savedCity = {{"TOW_1", 9, 1, 1, 1}};
        auto* probe = new MapObject();
        // Snapshot and state are set against each other. Locked, id 1 is in the snapshot and so
        // not new, though it is being built; unlocked, the building state alone makes id 5 new.
        probe->id = c.locked ? 1 : 5;
        probe->state = MapObject::kStateBuilding;
        EXPECT_EQ(war->isNewBuilding(probe), !c.locked);
        // Now the other way round: id 5 is missing from the snapshot but finished, so it is new
        // only while the base is locked.
        probe->id = 5;
        probe->state = MapObject::kStateNormal;
        EXPECT_EQ(war->isNewBuilding(probe), c.locked);
        // Given back by release() and not by delete, as map objects are reference counted.
        probe->release();
    }
}

TEST_F(ClanWarMgrTest, AScoutedBaseBecomesMapObjectsOfTheirKinds) {
    Body b;
    // The writes follow the order in which the reply reads them, so a field cannot be moved or
    // left out without shifting all that comes after.
    b.str("Eve").intv(7001).str("Ravens").byte(2).intv(0);
    b.intv(4);
    // The order is type, level, x, y, id: here level 2 at 3, 4 with id 11.
    b.str("DEC_1").byte(2).byte(3).byte(4).intv(11);
    b.str("KQB_1").byte(5).byte(6).byte(7).intv(12);
    b.str("XYZ_3").byte(1).byte(8).byte(9).intv(13);
    b.str("DEC_2").byte(1).byte(10).byte(10).intv(14);
    // Defence damage, defence hit points, troop damage, troop hit points.
    b.dbl(0).dbl(0).dbl(0.5).dbl(0);
    // Eleven jewels listed for decoration 11: only nine fit.
    b.intv(1).intv(11).intv(11);
    // Writes pairs of jewel and level, from 1 and 21 up to 11 and 31, so a swapped or shifted slot
    // shows at once.
    for (int i = 1; i <= 11; ++i) b.byte(i).byte(20 + i);
    // Follows the jewels directly. It comes out as id 12 with mode 3 only if the reader has also
    // gone past the two pairs that do not fit.
    b.intv(1).intv(12).byte(3);
    // Kept in a named variable so that the bytes last as long as the reply that was built on them.
    const Payload payload = wire_bytes::reply(clan_war_cmd::WAR_CITY_INFO, 0, b);
    CmdReceiveClanWarCityInfo reply(payload.data(), static_cast<int>(payload.size()));
    ASSERT_TRUE(reply.readData());

    // The converted object belongs to the caller, so it is put into a unique_ptr at once.
    std::unique_ptr<CmdReceiveBuildingInfo> built(war->convertData(&reply));
    ASSERT_EQ(built->objects.size(), 4u);
    // The cast gives null for any other class, so it proves that the DEC prefix made a decoration;
    // the fields below need that pointer.
    auto* statue = dynamic_cast<DecorationObject*>(built->objects[0]);
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->id, 11);
    EXPECT_EQ(statue->level, 2);
    EXPECT_EQ(statue->posX, 3);
    EXPECT_EQ(statue->state, MapObject::kStateNormal);
    // The slots keep the first pairs in order, 1 with 21, 2 with 22 and so on; the surplus at the
    // end is what gets dropped.
    for (int i = 0; i < DecorationObject::kJewelSlots; ++i) {
        EXPECT_EQ(statue->jewelSlots[i], i + 1);
        EXPECT_EQ(statue->jewelLevels[i], 21 + i);
    }
    // Troop damage above 0 sets the first statue working, the second stays.
    EXPECT_EQ(statue->startTime, Utility::getCurTime());
    // The last object, DEC_2, is a decoration too, so the one buff above 0 starts a single statue
    // and not each of them.
    EXPECT_EQ(built->objects[3]->startTime, 0);
    auto* altar = dynamic_cast<KQBarrack*>(built->objects[1]);
    ASSERT_NE(altar, nullptr);
    EXPECT_TRUE(altar->isAwake);
    EXPECT_EQ(altar->hitPointsAtMark, 0.0f);
    // An unknown kind is a plain map object.
    EXPECT_EQ(built->objects[2]->typeName(), "MapObject");
    EXPECT_EQ(built->objects[2]->type, "XYZ_3");
    EXPECT_EQ(built->modeIds, std::vector<int>{12});
    EXPECT_EQ(built->modes, std::vector<int>{3});
    // The conversion has a side effect: the owner's id and clan from the head of the reply become
    // the shown player's.
    EXPECT_EQ(GameDataMgr::getInstance()->shownInfo.userId, 7001);
    EXPECT_EQ(GameDataMgr::getInstance()->shownInfo.clan.name, "Ravens");
}

TEST_F(ClanWarMgrTest, AnAttackOnAMemberEntersTheWarAttackAndAsksForTheBattle) {
    GameDataMgr::gameState = GameState::kClanWarMap;
    war->attackEnemy(7001);
    // No reply has been delivered yet, so the state changes on asking for the battle and not on
    // the answer.
    EXPECT_EQ(GameDataMgr::gameState, GameState::kClanWarAttack);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::ATTACK_ENEMY);
    // Compares the whole body, so the order, the widths and the 1 after the member's id are all
    // fixed.
    EXPECT_EQ(sent[0].body, Body().intv(7001).intv(1).bytes());
}

TEST_F(ClanWarMgrTest, TheHomeSnapshotIsTakenAndTheCityRebuiltFromIt) {
    testing_support::useSampleCityMap();
    // Returns the object it fills, which lets a caller place it straight into the city list or set
    // one more field.
    auto add = [](MapObject* o, int id, const char* type, int x, int y, int state) {
        o->id = id;
        o->type = type;
        o->level = 2;
        o->posX = x;
        o->posY = y;
        o->state = state;
        return o;
    };
    auto* statue = new DecorationObject();
    add(statue, 3, "DEC_3", 12, 13, MapObject::kStateNormal)->startTime = 4321;
    // The order matters: the snapshot is compared by index, and the two objects it skips stand
    // behind the two it keeps.
    testing_support::setCity({add(new MapObject(), 1, "TOW_1", 20, 21, MapObject::kStateNormal), statue,
                              add(new MapObject(), 2, "BAR_1", 5, 6, MapObject::kStateBuilding),
                              add(new MapObject(), 4, "OBS_1", 1, 1, MapObject::kStateNormal)});
    SortBuildingGUI::getInstance()->startSortMode(3);
    // Taken while sort mode is on, which is why the call stands between the start and the end of
    // it.
    war->saveDataBuilding();
    SortBuildingGUI::getInstance()->endSortMode();
    // Neither the building under construction nor the obstacle.
    ASSERT_EQ(war->savedCity.size(), 2u);
    EXPECT_EQ(war->savedCity[0].id, 1);
    EXPECT_EQ(war->savedCity[1].type, "DEC_3");
    // The start time is kept beside the saved entries in its own array, and the rebuild has to
    // bring the two together again.
    EXPECT_EQ(war->decoStartTimes[3], 4321);

    // Empties the city first, so whatever stands there afterwards can only come from the snapshot.
    testing_support::setCity({});
    war->restoreDataCity();
    const std::vector<MapObject*>& city = GameDataMgr::getInstance()->getBuildingList();
    ASSERT_EQ(city.size(), 2u);
    EXPECT_EQ(city[0]->id, 1);
    // It went in as a plain MapObject and comes back as a town hall: the rebuild picks the class
    // from the type TOW_1, not from the object that was saved.
    EXPECT_EQ(city[0]->typeName(), "TownHallObject");
    EXPECT_EQ(city[0]->posX, 20);
    EXPECT_EQ(city[0]->posY, 21);
    EXPECT_EQ(city[0]->state, MapObject::kStateNormal);
    ASSERT_NE(dynamic_cast<DecorationObject*>(city[1]), nullptr);
    // The statue gets its old start time back, so the rebuild does not start it afresh.
    EXPECT_EQ(city[1]->startTime, 4321);
    EXPECT_EQ(city[1]->level, 2);
}

TEST_F(ClanWarMgrTest, TheWarCastlesFollowDonationsTakenBackTroopsAndRequests) {
    sides();
    // The order in a TroopStruct is type, count, level: Bob holds two ARM_1 of level 3.
    war->myClan.members[1].troops = {{"ARM_1", 2, 3}};
    war->warArmy = std::make_unique<std::vector<TroopStruct>>(std::vector<TroopStruct>{{"ARM_2", 4, 1}});
    // On the wire the level comes before the count, the reverse of TroopStruct: ARM_2 with 1 and 3
    // means three troops of level 1.
    const auto donation = [](int donor, int receiver) {
        return wire_bytes::reply(
            clan_war_cmd::DONATE_TROOP, 0,
            Body().intv(donor).intv(receiver).byte(2).str("ARM_2").byte(1).byte(3).str("ARM_1").byte(3).byte(1));
    };
    // Here the count is a short, while a donation sends it as one byte.
    const auto takenBack = [](int user, const char* type, int level, int count) {
        return wire_bytes::reply(clan_war_cmd::REMOVE_TROOP, 0, Body().intv(user).str(type).byte(level).shortv(count));
    };
    // Away from the war map nothing counts.
    ASSERT_TRUE(deliver(donation(kOwnId, 5151)));
    // The donation would have made the count 3; the 2 shows that it was ignored.
    EXPECT_EQ(war->myClan.members[1].troops, (std::vector<TroopStruct>{{"ARM_1", 2, 3}}));

    GameDataMgr::gameState = GameState::kClanWarMap;
    ASSERT_TRUE(deliver(donation(kOwnId, 5151)));
    // A new entry for the new type and level, the count added to the same ones; one of each type
    // leaves the player's war army.
    EXPECT_EQ(war->myClan.members[1].troops, (std::vector<TroopStruct>{{"ARM_1", 3, 3}, {"ARM_2", 3, 1}}));
    // Three ARM_2 were given, but the army goes from 4 to 3 only, and ARM_1, which it does not
    // hold, changes nothing there.
    EXPECT_EQ(war->getTroopNumber("ARM_2"), 3);
    // With another donor the receiver still gains, ARM_2 from 3 to 6 and ARM_1 from 3 to 4, while
    // the player's own army stays at 3.
    ASSERT_TRUE(deliver(donation(7001, 5151)));
    EXPECT_EQ(war->getTroopNumber("ARM_2"), 3);
    EXPECT_EQ(war->myClan.members[1].troops[1].count, 6);

    // Takes back all six, and an entry that reaches 0 is removed from the castle instead of
    // staying with a count of 0.
    ASSERT_TRUE(deliver(takenBack(5151, "ARM_2", 1, 6)));
    EXPECT_EQ(war->myClan.members[1].troops, (std::vector<TroopStruct>{{"ARM_1", 4, 3}}));
    // Another level, or a member not on the own side, changes nothing.
    ASSERT_TRUE(deliver(takenBack(5151, "ARM_1", 2, 1)));
    // Type and level match Bob's entry here, so only the id of the enemy's member can be what
    // stops it.
    ASSERT_TRUE(deliver(takenBack(7001, "ARM_1", 3, 1)));
    EXPECT_EQ(war->myClan.members[1].troops, (std::vector<TroopStruct>{{"ARM_1", 4, 3}}));

    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::REQUEST_TROOP, 0, Body().intv(5151).str("giants"))));
    EXPECT_EQ(war->myClan.members[1].requestText, "giants");
    // A failure code comes without a body, so no text is read and the earlier request has to stay
    // as it was.
    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::REQUEST_TROOP, 4, Body())));
    EXPECT_EQ(war->myClan.members[1].requestText, "giants");
}

} // namespace
