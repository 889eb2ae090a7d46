// The clan tournament's manager: the calendar's phases at each boundary second, the bracket's
// ranks and players, the bets, the roster, the stored copy of a finished bracket, the
// pre-tournament week across a new year and the stars along a bracket line.
#include "support/AppFixture.h"

#include "Engine/Utility/Utility.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/CmdReceiveClanTournamentInfo.h"
#include "Game/Network/ClanWar/CmdReceiveTournamentBet.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/TournamentView.h"
#include "engine/files/UserDefault.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/TournamentBrackets.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace {

using testing_support::bracketOf;
using testing_support::setCalendar;
using wire_bytes::Body;

constexpr int kOwnId = 4242;
constexpr long long kDay = 86400;

// The calendar of the tests: registration from 1000, each round's preparation and battles a
// thousand seconds apart, the end at 14000.
constexpr long long kStart = 1000;
constexpr long long kEnd = 14000;
constexpr long long kReady[6] = {2000, 4000, 6000, 8000, 10000, 12000};
constexpr long long kAttack[6] = {3000, 5000, 7000, 9000, 11000, 13000};

// The calls the manager makes on the screens.
struct ViewProbe : TournamentView {
    int updates = 0;
    std::vector<bool> memberLists;
    std::vector<bool> windows;
    int tutorials = 0;
    std::vector<std::pair<int, int>> congratulations;
    void showTournament(bool withDates) override { windows.push_back(withDates); }
    void updateData() override { ++updates; }
    void updateMemberList(bool locked) override { memberLists.push_back(locked); }
    void showTutorial() override { ++tutorials; }
    void showCongratulation(int mailId, int rank) override { congratulations.emplace_back(mailId, rank); }
};

class Tournament : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameDataMgr::uId = kOwnId;
        GameDataMgr::getInstance()->myInfo.userId = kOwnId;
        setCalendar(kStart, kEnd, kReady, kAttack);
        TournamentView::install(&view);
        testing_support::recordPackets(sent);
        manager = TopClanMgr::getInstance();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        TournamentView::install(nullptr);
        AppFixture::TearDown();
    }
    std::vector<int> commands() const {
        std::vector<int> c;
        for (const auto& s : sent) c.push_back(s.command);
        return c;
    }
    static engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }

    TopClanMgr* manager = nullptr;
    ViewProbe view;
    std::vector<testing_support::SentPacket> sent;
};

// ---- the calendar ---------------------------------------------------------------------------

// Each boundary second and its neighbours. Preparation is [ready, attack), battles
// [attack, next ready) and [attack2, end); the round runs from ready64 up to the end, which
// leaves the round as it was (5 here).
TEST_F(Tournament, EachBoundarySecondFallsInItsPhase) {
    enum Phase { None, Register, Prepare, Battle };
    const struct {
        long long now;
        Phase phase;
        int round;
    } cases[] = {
        {kStart - 1, None, -1},        {kStart, Register, -1},  {kStart + 1, Register, -1},
        {kReady[0] - 1, Register, -1}, {kReady[0], Prepare, 0}, {kReady[0] + 1, Prepare, 0},
        {kAttack[0] - 1, Prepare, 0},  {kAttack[0], Battle, 0}, {kAttack[0] + 1, Battle, 0},
        {kReady[1] - 1, Battle, 0},    {kReady[1], Prepare, 1}, {kReady[1] + 1, Prepare, 1},
        {kAttack[1] - 1, Prepare, 1},  {kAttack[1], Battle, 1}, {kAttack[1] + 1, Battle, 1},
        {kReady[2] - 1, Battle, 1},    {kReady[2], Prepare, 2}, {kReady[2] + 1, Prepare, 2},
        {kAttack[2] - 1, Prepare, 2},  {kAttack[2], Battle, 2}, {kAttack[2] + 1, Battle, 2},
        {kReady[3] - 1, Battle, 2},    {kReady[3], Prepare, 3}, {kReady[3] + 1, Prepare, 3},
        {kAttack[3] - 1, Prepare, 3},  {kAttack[3], Battle, 3}, {kAttack[3] + 1, Battle, 3},
        {kReady[4] - 1, Battle, 3},    {kReady[4], Prepare, 4}, {kReady[4] + 1, Prepare, 4},
        {kAttack[4] - 1, Prepare, 4},  {kAttack[4], Battle, 4}, {kAttack[4] + 1, Battle, 4},
        {kReady[5] - 1, Battle, 4},    {kReady[5], Prepare, 5}, {kReady[5] + 1, Prepare, 5},
        {kAttack[5] - 1, Prepare, 5},  {kAttack[5], Battle, 5}, {kAttack[5] + 1, Battle, 5},
        {kEnd - 1, Battle, 5},         {kEnd, None, 5},         {kEnd + 1, None, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(manager->isRegisterTime(c.now), c.phase == Register);
        EXPECT_EQ(manager->isPrepareTime(c.now), c.phase == Prepare);
        EXPECT_EQ(manager->checkTimeForBet(c.now), c.phase == Prepare);
        EXPECT_EQ(manager->isBattleTime(c.now), c.phase == Battle);
        manager->round = 5;
        manager->loadRound(c.now);
        EXPECT_EQ(manager->round, c.round);
    }
}

// The packaged calendar is in order: registration, then each round's preparation and battles.
TEST_F(Tournament, ThePackagedCalendarRunsInOrder) {
    EventConfig::readClanTournamentTimes(*JsonMgr::loadJsonFile("json/ClanTournamentTime.json"));
    const TournamentCalendar c = manager->calendar();
    std::vector<long long> times = {c.start};
    for (int r = 0; r < TournamentCalendar::kRounds; ++r) {
        times.push_back(c.ready[r]);
        times.push_back(c.attack[r]);
    }
    times.push_back(c.end);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << i;
    EXPECT_TRUE(manager->isRegisterTime(c.start));
    EXPECT_TRUE(manager->isBattleTime(c.end - 1));
}

// The bracket is asked for again at the last second of the three minutes after the start, each
// preparation from the round of 32 on and the end, while the round's entries are missing.
TEST_F(Tournament, TheUpdateWaitsThreeMinutesAfterEachChangeWhileTheResultIsMissing) {
    const struct {
        long long now;
        int entries;
        long long moment;
    } cases[] = {
        {kReady[2], 96, kReady[2] + 179},
        {kReady[2] + 179, 96, kReady[2] + 179},
        {kReady[2] + 180, 96, 0},
        {kReady[2] - 1, 96, 0},
        {kReady[2] + 10, 97, 0}, // the round of 16 has its first entry
        {kStart, 0, kStart + 179},
        {kEnd + 179, 126, kEnd + 179},
        {kReady[0] + 5, 0, 0}, // the round of 64 has no wait of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        manager->clanList = bracketOf(100, c.entries);
        manager->loadRound(c.now);
        EXPECT_EQ(manager->getTimeToUpdate(c.now), c.moment);
    }
}

TEST_F(Tournament, WinningsAreCollectedForTheConfiguredTimeAfterTheEnd) {
    manager->TIME_FOR_RECEIVE_BET = 500;
    EXPECT_FALSE(manager->isTimeForReceiveBet(kStart - 1));
    EXPECT_TRUE(manager->isTimeForReceiveBet(kStart));
    EXPECT_TRUE(manager->isTimeForReceiveBet(kEnd + 500));
    EXPECT_FALSE(manager->isTimeForReceiveBet(kEnd + 501));
    EXPECT_EQ(manager->getTimeToReceiveBet(kEnd + 100), 400);
}

// ---- the bracket ----------------------------------------------------------------------------

TEST_F(Tournament, TheBracketsShapeIsMadeFromTheClanCount) {
    EXPECT_EQ(manager->NUM_ROUND, 6);
    EXPECT_EQ(manager->NUM_CLAN_IN_ROUND_GLOBAL, (std::vector<int>{0, 64, 96, 112, 120, 124, 126, 127}));
    const struct {
        int index, round;
    } cases[] = {{0, 0}, {63, 0}, {64, 1}, {111, 2}, {119, 3}, {123, 4}, {125, 5}, {126, 6}, {127, 0}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(manager->convertFromGlobal2Round(c.index), c.round) << c.index;
}

// Clan 100 + i starts at index i; the lower index of each pair wins.
TEST_F(Tournament, AFinishedBracketRanksEveryClanByTheRoundItLost) {
    manager->clanList = bracketOf(100);
    const long long after = kEnd + 1;
    const struct {
        int clan, rank;
    } cases[] = {{100, 1}, {132, 2}, {116, 3}, {148, 3}, {108, 4}, {104, 5}, {102, 6}, {101, 7}, {163, 7}, {999, -1}};
    for (const auto& c : cases) EXPECT_EQ(manager->getRankOfClan(c.clan, after), c.rank) << c.clan;
    manager->clanList.clear();
    EXPECT_EQ(manager->getRankOfClan(100, after), -1);
}

// Half-way through the round of 32 (64 + 16 entries): the winners decided so far and the clans
// whose pairs have no winner yet still play.
TEST_F(Tournament, AClanPlaysUntilItsPairIsLost) {
    manager->clanList = bracketOf(100, 80);
    const long long battles = kAttack[1];
    const struct {
        int clan;
        bool playing;
        int rank;
    } cases[] = {
        {100, true, -1},  // won its first pair, its second is undecided
        {101, false, 7},  // lost its first pair
        {102, true, -1},  // won the first pair; the round of 32 pair has no winner yet
        {130, true, -1},  // index 30: its winner is at 79, the last entry
        {131, false, 7},  //
        {132, true, -1},  // index 32: its pair's winner (entry 80) is not in yet
        {133, true, -1},  //
        {999, false, -1}, // not in the bracket
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clan);
        EXPECT_EQ(manager->isPlayingClan(c.clan, battles), c.playing);
        EXPECT_EQ(manager->getRankOfClan(c.clan, battles), c.rank);
    }
    // During the registration every clan of the first round plays.
    EXPECT_TRUE(manager->isPlayingClan(101, kStart));
    EXPECT_FALSE(manager->isPlayingClan(999, kStart));
}

TEST_F(Tournament, AShortBracketHasOnlyItsLastEntryPlaying) {
    manager->clanList = bracketOf(100, 40);
    EXPECT_TRUE(manager->is32Clan());
    EXPECT_TRUE(manager->isPlayingClan(139, kAttack[0]));
    EXPECT_FALSE(manager->isPlayingClan(100, kAttack[0]));
    EXPECT_FALSE(manager->isPlayingClan(100, kStart));
    EXPECT_EQ(manager->getGroupOfClan(139), -1);
    manager->clanList.clear();
    EXPECT_FALSE(manager->isPlayingClan(100, kAttack[0]));
}

TEST_F(Tournament, GroupsAreEightFirstRoundClansAndTheLateRoundsShowTheFinalGroup) {
    manager->clanList = bracketOf(100, 64);
    EXPECT_EQ(manager->getGroupOfClan(100), 0);
    EXPECT_EQ(manager->getGroupOfClan(117), 2);
    EXPECT_EQ(manager->getGroupOfClan(163), 7);
    EXPECT_EQ(manager->getGroupOfClan(999), -1);
    const struct {
        int round, group;
    } cases[] = {{-1, TopClanMgr::NUM_GROUP}, {0, 2}, {2, 2}, {3, TopClanMgr::NUM_GROUP}, {5, TopClanMgr::NUM_GROUP}};
    for (const auto& c : cases) {
        manager->round = c.round;
        EXPECT_EQ(manager->getShowGroup(117), c.group) << c.round;
    }
}

TEST_F(Tournament, AJoinIsForAClanOfTheRunningBracket) {
    manager->clanList = bracketOf(100, 64);
    GameDataMgr::getInstance()->myInfo.clan.id = 120;
    EXPECT_TRUE(manager->canJoinTournament(kAttack[0]));
    EXPECT_FALSE(manager->canJoinTournament(kEnd + 1));
    GameDataMgr::getInstance()->myInfo.clan.id = 999;
    EXPECT_FALSE(manager->canJoinTournament(kAttack[0]));
}

TEST_F(Tournament, LongClanNamesAreCutAtTenUnits) {
    EXPECT_EQ(TopClanMgr::solveClanName("0123456789"), "0123456789");
    EXPECT_EQ(TopClanMgr::solveClanName("0123456789A"), "012345678...");
}

// ---- bets -----------------------------------------------------------------------------------

constexpr const char* kConfig = R"({
  "config": {"numMember": 20, "timeReceiveBet": 3600},
  "bet": {"1": [[{"gold": 100, "elixir": 200, "darkElixir": 3, "rate": 1.5},
                 {"gold": 1000, "elixir": 2000, "darkElixir": 30, "rate": 2.25}]],
          "2": [[{"gold": 7, "elixir": 8, "darkElixir": 9, "rate": 10}]]},
  "bonus": [{"member": 100, "clan": 2000}, {"member": 300, "clan": 9000}]
})";

TEST_F(Tournament, TheConfigurationGivesTheStakesPayoutsAndPrizes) {
    rapidjson::Document config;
    config.Parse(kConfig);
    manager->loadConfig(config);
    EXPECT_EQ(manager->NUM_CLAN_MEMBER, 20);
    EXPECT_EQ(manager->MAX_STAR, 60);
    EXPECT_EQ(manager->TIME_FOR_RECEIVE_BET, 3600);
    const struct {
        int round, resource, option, kind, stake, payout;
    } cases[] = {
        {0, 1, 0, 1, 100, 150}, {0, 2, 1, 1, 2000, 4500}, {0, 3, 1, 1, 30, 67}, // 67.5 cut
        {0, 1, 0, 2, 7, 70},    {0, 1, 2, 1, 0, 0},       {1, 1, 0, 1, 0, 0},   {-1, 1, 0, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.round << " " << c.resource << " " << c.option << " " << c.kind);
        EXPECT_EQ(manager->getBetNumber(c.round, c.resource, c.option, c.kind), c.stake);
        EXPECT_EQ(manager->getReceiveNumber(c.round, c.resource, c.option, c.kind), c.payout);
    }
    EXPECT_EQ(manager->getIndividualUraniumBonus(1), 300);
    EXPECT_EQ(manager->getClanUraniumBonus(0), 2000);
    EXPECT_EQ(manager->getClanUraniumBonus(2), 0);

    // A clan of no members would leave no stars to win: the count stays.
    config.Parse(R"({"config": {"numMember": 0}})");
    manager->loadConfig(config);
    EXPECT_EQ(manager->NUM_CLAN_MEMBER, 20);
}

// A battle bet blocks a second one on the clan and on its opponent in that round only; a champion
// bet is one per round; both only while the round prepares.
TEST_F(Tournament, BetsAreOnePerPairAndRoundWhileTheRoundPrepares) {
    manager->clanList = bracketOf(100, 96);
    manager->loadRound(kReady[1]);
    ASSERT_EQ(manager->round, 1);
    const long long prepare = kReady[1] + 1;
    EXPECT_TRUE(manager->canBetBattle(1, 100, prepare));
    EXPECT_FALSE(manager->canBetBattle(1, 100, kAttack[1]));
    EXPECT_FALSE(manager->canBetBattle(0, 100, prepare)); // not the current round

    manager->sendClanTournamentBet(1, 100, 0, 2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::TOURNAMENT_BET);
    EXPECT_EQ(sent[0].body, Body().byte(1).intv(100).intv(0).byte(2).bytes());
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(manager->betList.back(), (TournatmentBetData{-1, 1, 1, 100, 0, 2, 0}));
    // The clan's entry of the round of 32 (index 64) carries the mark, not its first-round one.
    EXPECT_EQ(manager->clanList[64].myBetResource, 2);
    EXPECT_EQ(manager->clanList[0].myBetResource, 0);

    const int opponent = manager->clanList[65].clanId;
    EXPECT_FALSE(manager->canBetBattle(1, 100, prepare));
    EXPECT_FALSE(manager->canBetBattle(1, opponent, prepare));
    EXPECT_TRUE(manager->canBetBattle(1, manager->clanList[66].clanId, prepare));
    // The next round takes bets on the clan again.
    manager->loadRound(kReady[2]);
    EXPECT_TRUE(manager->canBetBattle(2, 100, kReady[2]));

    manager->loadRound(kReady[1]);
    EXPECT_TRUE(manager->canBetChampion(1, prepare));
    manager->sendClanTournamentBet(2, 100, 0, 1);
    EXPECT_FALSE(manager->canBetChampion(1, prepare));
    EXPECT_FALSE(manager->canBetChampion(1, kAttack[1]));
}

// The bet list marks the entries of the rounds reached so far; collecting marks a bet collected.
TEST_F(Tournament, TheBetListMarksTheRoundsReachedAndCollectingMarksTheBet) {
    manager->clanList = bracketOf(100, 112);
    manager->loadRound(kReady[1]);
    manager->onGetTournamentBet(
        {{7, 1, 0, 101, 0, 3, 2}, {8, 1, 1, 102, 0, 1, 0}, {9, 1, 2, 100, 0, 2, 0}, {10, 1, 9, 100, 0, 2, 0}});
    EXPECT_EQ(manager->clanList[1].myBetResource, 3);
    EXPECT_EQ(manager->clanList[65].myBetResource, 1); // clan 102 in the round of 32
    EXPECT_EQ(manager->clanList[64].myBetResource, 0); // round 2 is not reached, round 9 is none
    EXPECT_EQ(manager->clanList[96].myBetResource, 0);

    manager->sendReceiveTournamentBonus(8);
    EXPECT_EQ(manager->betList[1].state, TournatmentBetData::kCollected);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::TOURNAMENT_BONUS_BET);
    EXPECT_EQ(sent[0].body, Body().intv(8).bytes());
}

// Two bets: a battle bet won, a champion bet open.
std::vector<char> bets15025() {
    Body bets;
    bets.intv(2);
    bets.intv(7).byte(1).intv(0).intv(101).intv(1).byte(3).byte(1);
    bets.intv(8).byte(2).intv(1).intv(102).intv(0).byte(1).byte(0);
    return wire_bytes::reply(clan_war_cmd::TOURNAMENT_BETS, 0, bets);
}

TEST_F(Tournament, TheBetListReplyReachesTheManagerOnlyWhole) {
    ASSERT_TRUE(reply_fixtures::deliver(bets15025()));
    EXPECT_EQ(manager->betList, (std::vector<TournatmentBetData>{{7, 1, 0, 101, 1, 3, 1}, {8, 2, 1, 102, 0, 1, 0}}));

    // A count that lies, or a body cut short, is refused and the list stays.
    for (const Body& bad : {Body().intv(3).intv(7), Body().intv(1).intv(7).byte(1).intv(0)}) {
        const std::vector<char> bytes = wire_bytes::reply(clan_war_cmd::TOURNAMENT_BETS, 0, bad);
        CmdReceiveTournamentBet read(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_FALSE(read.readData());
        EXPECT_TRUE(read.bets.empty());
        ASSERT_TRUE(reply_fixtures::deliver(bytes));
        EXPECT_EQ(manager->betList.size(), 2u);
    }
}

// The bet list's fuzz seed is the reply above.
TEST_F(Tournament, TheBetListFuzzSeedIsTheFixture) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/tests/fuzz/corpus/reply_tournament_bets/bets_15025",
                     std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bets15025());
}

// ---- the roster -----------------------------------------------------------------------------

TEST_F(Tournament, TheRosterIsTheClansMembersAndTheReplyPicksThem) {
    UserInfoStruct ada;
    ada.userId = 4242;
    ada.name = "Ada";
    ada.level = 12;
    ada.clanTitle = 1;
    ada.trophies = 830;
    UserInfoStruct bob = ada;
    bob.userId = 5151;
    bob.name = "Bob";
    bob.clanTitle = 3;
    GameDataMgr::getInstance()->setClanMemBer({ada, bob}, {}, {});
    std::vector<TopWorldClanMember>& roster = manager->getMemberList();
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_EQ(roster[0].name, "Ada");
    EXPECT_EQ(roster[0].title, 1);
    EXPECT_EQ(roster[0].trophy, 830);
    EXPECT_FALSE(roster[0].selected);

    ASSERT_TRUE(reply_fixtures::deliver(
        wire_bytes::reply(clan_war_cmd::TOURNAMENT_MEMBERS, 0, Body().byte(1).intv(5151).boolean(true))));
    EXPECT_FALSE(roster[0].selected);
    EXPECT_TRUE(roster[1].selected);
    EXPECT_TRUE(manager->membersLocked);
    EXPECT_EQ(view.memberLists, std::vector<bool>{true});

    sent.clear();
    manager->sendSetupClanMemberTournament();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().intv(5151).bytes());

    // A refused roster reply unselects everyone and leaves the lock.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::TOURNAMENT_MEMBERS, 9, Body())));
    EXPECT_FALSE(roster[1].selected);
    EXPECT_TRUE(manager->membersLocked);
    EXPECT_EQ(view.memberLists.size(), 2u);
}

// ---- the stored copy ------------------------------------------------------------------------

// A tournament reply of a finished bracket (status 5, 127 entries).
std::vector<char> finished15021(int first) {
    const std::vector<TopWorldClan> bracket = bracketOf(first);
    Body b;
    b.intv(TopClanMgr::NUM_CLAN);
    for (int i = 0; i < TopClanMgr::NUM_CLAN; ++i)
        b.intv(bracket[i].clanId).byte(bracket[i].avatar).str(bracket[i].name);
    b.intv(1).intv(TopClanMgr::kBracketSize);
    for (const TopWorldClan& c : bracket) b.intv(c.clanId).intv(1).intv(c.starNumber).intv(50).intv(4).intv(5);
    b.intv(5);
    return wire_bytes::reply(clan_war_cmd::TOURNAMENT_INFO, 0, b);
}

TEST_F(Tournament, AFinishedBracketIsStoredOnceForItsTournament) {
    Utility::setCurTime(kEnd + 10);
    ASSERT_TRUE(reply_fixtures::deliver(finished15021(100)));
    ASSERT_EQ(manager->clanList.size(), 127u);
    EXPECT_EQ(manager->status, 5u);
    EXPECT_EQ(defaults()->getIntegerForKey("TOP_CLAN_SIZE"), 127);
    EXPECT_EQ(defaults()->getStringForKey("TOP_CLAN_DATA"), std::to_string(kStart));
    const std::string first = defaults()->getStringForKey("TOP_CLAN_0");
    EXPECT_EQ(first, "100|Clan 0|0|1|0|4|5|0|50");
    EXPECT_EQ(commands().front(), clan_war_cmd::TOURNAMENT_BETS);

    // A second reply while the copy is this tournament's does not write it again.
    const std::vector<TopWorldClan> received = manager->clanList;
    manager->clanList[0].name = "Changed";
    manager->onGetEventTopClan(kEnd + 20);
    EXPECT_EQ(defaults()->getStringForKey("TOP_CLAN_0"), first);

    // The copy comes back whole.
    manager->clanList.clear();
    ASSERT_TRUE(manager->loadCacheTournamentData());
    EXPECT_EQ(manager->clanList, received);
    EXPECT_EQ(manager->getRankOfClan(100, kEnd + 20), 1);
}

// A reply of more entries than a whole tournament is refused; the bracket stays.
TEST_F(Tournament, ABracketOfMoreThanAWholeTournamentIsRefused) {
    manager->clanList = bracketOf(100, 3);
    // A whole bracket is taken; one entry more is refused and the whole one stays.
    for (int entries : {TopClanMgr::kBracketSize, TopClanMgr::kBracketSize + 1}) {
        SCOPED_TRACE(entries);
        Body b;
        b.intv(1).intv(7).byte(1).str("Seven");
        // Two groups, so the count is of the whole bracket, not of one group.
        b.intv(2).intv(100);
        for (int i = 0; i < 100; ++i) b.intv(7).intv(0).intv(0).intv(0).intv(0).intv(0);
        b.intv(entries - 100);
        for (int i = 100; i < entries; ++i) b.intv(7).intv(0).intv(0).intv(0).intv(0).intv(0);
        b.intv(5);
        const std::vector<char> bytes = wire_bytes::reply(clan_war_cmd::TOURNAMENT_INFO, 0, b);
        CmdReceiveClanTournamentInfo read(bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(read.readData(), entries <= TopClanMgr::kBracketSize);
        EXPECT_EQ(manager->clanList.size(), static_cast<size_t>(TopClanMgr::kBracketSize));
    }
}

// A stored copy of a tournament 29 days before the next start holds until that start; one of 30
// days does not; after the start only the start's own copy holds.
TEST_F(Tournament, TheStoredCopyHoldsWithinThirtyDaysBeforeTheNextStart) {
    const long long next = 100 * kDay;
    const long long before = next - 10;
    auto at = [](long long t) { return std::to_string(t); };
    const struct {
        std::string stored;
        long long now;
        bool valid;
    } cases[] = {
        {"", before, false},
        {"0", before, false},
        {"junk", before, false},
        {at(next - 29 * kDay), before, true},
        {at(next - 2591999), before, true},
        {at(next - 30 * kDay), before, false},
        {at(next - 29 * kDay), next, false},
        {at(next), next + 5, true},
        {at(next + 7 * kDay), next, true},
    };
    setCalendar(next, next + 20 * kDay, kReady, kAttack);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " at " << c.now);
        defaults()->setStringForKey("TOP_CLAN_DATA", c.stored.c_str());
        EXPECT_EQ(manager->checkSaveCache(c.now), c.valid);
    }
}

TEST_F(Tournament, TheStoredCopyIsDroppedWhileANewTournamentRuns) {
    Utility::setCurTime(kEnd + 10);
    ASSERT_TRUE(reply_fixtures::deliver(finished15021(100)));
    ASSERT_TRUE(manager->checkSaveCache(kEnd + 10));
    manager->status = 2;
    manager->clanList.resize(64);
    manager->onGetEventTopClan(kEnd + 20);
    EXPECT_EQ(defaults()->getStringForKey("TOP_CLAN_DATA"), "0");
    EXPECT_FALSE(manager->checkSaveCache(kEnd + 20));
}

// A "|" or "%" of a name survives the stored copy; a stored entry that cannot be read leaves the
// bracket as it was.
TEST_F(Tournament, NamesWithTheSeparatorSurviveTheStoredCopy) {
    TopWorldClan odd;
    odd.clanId = 7;
    odd.name = "A|B%7C|%";
    odd.avatar = 3;
    odd.starNumber = 90;
    odd.myBetResource = 2;
    odd.percentDestroy = 100;
    const std::string text = TopClanMgr::encodeCacheEntry(odd);
    TopWorldClan back;
    ASSERT_TRUE(TopClanMgr::decodeCacheEntry(text, back));
    EXPECT_EQ(back, odd);

    for (const char* bad : {"", "7|A|3", "7|A|3|0|90|0|0|2|100|9", "x|A|3|0|90|0|0|2|100", "7|A|3|0|9z|0|0|2|100"})
        EXPECT_FALSE(TopClanMgr::decodeCacheEntry(bad, back)) << bad;

    manager->clanList = {odd};
    manager->saveCacheTournamentData(kEnd);
    manager->clanList.clear();
    ASSERT_TRUE(manager->loadCacheTournamentData());
    ASSERT_EQ(manager->clanList.size(), 1u);
    EXPECT_EQ(manager->clanList[0], odd);

    defaults()->setStringForKey("TOP_CLAN_0", "7|A|B|3|0|90|0|0|2|100");
    EXPECT_FALSE(manager->loadCacheTournamentData());
    EXPECT_EQ(manager->clanList[0], odd);
    for (int size : {0, 128, -1}) {
        defaults()->setIntegerForKey("TOP_CLAN_SIZE", size);
        EXPECT_FALSE(manager->loadCacheTournamentData()) << size;
    }
}

// The window opens on the stored copy when it holds, else asks; the dates are hidden in the last
// week before the start.
TEST_F(Tournament, TheWindowFromTheStoredCopyAsksOnlyWithoutOne) {
    manager->showTopClanGUIFromCacheData(kStart - 604800);
    EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::TOURNAMENT_INFO});
    manager->clanList = bracketOf(100);
    manager->saveCacheTournamentData(kEnd);
    manager->clanList.clear();
    sent.clear();
    manager->showTopClanGUIFromCacheData(kStart - 604799);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(manager->clanList.size(), 127u);
    EXPECT_EQ(view.windows, (std::vector<bool>{true, false}));
}

// ---- marks ----------------------------------------------------------------------------------

// The champion's congratulation waits for the reward mail and is shown once per tournament.
TEST_F(Tournament, TheCongratulationWaitsForTheRewardMailAndShowsOnce) {
    GameDataMgr::getInstance()->myInfo.clan.id = 132;
    Utility::setCurTime(kEnd + 10);
    ASSERT_TRUE(reply_fixtures::deliver(finished15021(100)));
    EXPECT_EQ(commands(), (std::vector<int>{clan_war_cmd::TOURNAMENT_BETS, mail_cmd::GET_MAIL_V3}));
    EXPECT_TRUE(manager->congratulationPending);

    manager->onMailList(-1, kEnd + 11);
    EXPECT_TRUE(view.congratulations.empty());
    manager->onMailList(55, kEnd + 11);
    EXPECT_EQ(view.congratulations, (std::vector<std::pair<int, int>>{{55, 2}}));
    EXPECT_EQ(defaults()->getStringForKey(("TOP_CLAN_SHOW_CONGRATULATION" + std::to_string(kOwnId)).c_str()),
              std::to_string(kStart));

    sent.clear();
    manager->onGetEventTopClan(kEnd + 12);
    EXPECT_EQ(commands(), std::vector<int>{clan_war_cmd::TOURNAMENT_BETS});
    manager->onMailList(55, kEnd + 12);
    EXPECT_EQ(view.congratulations.size(), 1u);
}

TEST_F(Tournament, ThePrizeFormCountsAsSentOnSuccessOrItsAlreadySentCode) {
    const std::string key = GameDataMgr::getKeyThenUser("REGISTER_RECEIVE_GIFT");
    const struct {
        int code;
        bool sent;
    } cases[] = {{5, false}, {20, true}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        defaults()->setStringForKey(key.c_str(), "");
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::REGISTER_TOP_CLAN_GIFT, c.code, Body())));
        EXPECT_EQ(manager->hasRegisterReceiveGift(), c.sent);
    }
    // One of an earlier tournament does not count.
    defaults()->setStringForKey(key.c_str(), std::to_string(kStart - 1));
    EXPECT_FALSE(manager->hasRegisterReceiveGift());
}

// The six days before the start day, counted as days, not days of the year: a start on
// 3 January has its week from 28 December.
TEST_F(Tournament, ThePreTournamentWeekRunsAcrossTheNewYear) {
    auto day = [](int year, int month, int mday) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = mday;
        return tournament_days::dayNumber(t);
    };
    EXPECT_EQ(day(1970, 1, 1), 0);
    EXPECT_EQ(day(2027, 1, 3) - day(2026, 12, 28), 6);
    const long start = day(2027, 1, 3);
    const struct {
        long today;
        bool due;
    } cases[] = {
        {day(2026, 12, 27), false}, {day(2026, 12, 28), true}, {day(2026, 12, 31), false}, {day(2027, 1, 2), false},
        {day(2027, 1, 3), false},   {day(2027, 1, 2), true},   {day(2027, 1, 2), false},
    };
    for (const auto& c : cases) EXPECT_EQ(manager->checkFirstLoginOnMonday(c.today, start), c.due) << c.today;
}

// ---- stars ----------------------------------------------------------------------------------

// Along P -> Q with 90 stars at most: the split point moves from one leg to the next; stars
// outside 0..90 stand at the ends; a line of no length, or of one leg, gives no NaN.
TEST_F(Tournament, StarsMoveAlongTheLinesLegsAndStayOnThem) {
    ASSERT_EQ(manager->MAX_STAR, 90);
    using V = engine::Vec2;
    enum Kind { VerticalFirst, HorizontalFirst, Quarter };
    const struct {
        Kind kind;
        V p, q;
        int stars;
        V at;
    } cases[] = {
        {VerticalFirst, {0, 0}, {30, 60}, 0, {0, 0}},      {VerticalFirst, {0, 0}, {30, 60}, 30, {0, 30}},
        {VerticalFirst, {0, 0}, {30, 60}, 60, {0, 60}},    {VerticalFirst, {0, 0}, {30, 60}, 75, {15, 60}},
        {VerticalFirst, {0, 0}, {30, 60}, 90, {30, 60}},   {VerticalFirst, {0, 0}, {30, 60}, 200, {30, 60}},
        {VerticalFirst, {0, 0}, {30, 60}, -4, {0, 0}},     {VerticalFirst, {5, 0}, {5, 60}, 90, {5, 60}},
        {VerticalFirst, {5, 5}, {5, 5}, 45, {5, 5}},       {HorizontalFirst, {0, 0}, {60, 30}, 30, {30, 0}},
        {HorizontalFirst, {0, 0}, {60, 30}, 75, {60, 15}}, {HorizontalFirst, {0, 0}, {60, 0}, 90, {60, 0}},
        {HorizontalFirst, {1, 1}, {1, 1}, 90, {1, 1}},     {Quarter, {0, 0}, {60, 120}, 0, {0, 0}},
        {Quarter, {0, 0}, {60, 120}, 15, {0, 30}},         {Quarter, {0, 0}, {60, 120}, 45, {30, 60}},
        {Quarter, {0, 0}, {60, 120}, 75, {60, 90}},        {Quarter, {0, 0}, {0, 60}, 90, {0, 60}},
        {Quarter, {0, 0}, {60, 0}, 90, {60, 0}},           {Quarter, {3, 3}, {3, 3}, 90, {3, 3}},
        {Quarter, {0, 0}, {60, 120}, 500, {60, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " to (" << c.q.x << ", " << c.q.y << ") with " << c.stars);
        const V got = c.kind == VerticalFirst     ? manager->getPositionForStar(c.p, c.q, c.stars)
                      : c.kind == HorizontalFirst ? manager->getPositionForStar2(c.p, c.q, c.stars)
                                                  : manager->getPositionForStarQuaterfinals(c.p, c.q, c.stars);
        EXPECT_FALSE(std::isnan(got.x) || std::isnan(got.y));
        EXPECT_NEAR(got.x, c.at.x, 1e-3);
        EXPECT_NEAR(got.y, c.at.y, 1e-3);
    }
}

// ---- bets, winnings and the prize settled on the answer --------------------------------------

// A bet's stake is taken at once; a refused bet (15024 with a code) gives it back and leaves the
// list and the bracket's marks as they were, a confirmed one keeps both.
TEST_F(Tournament, ARefusedBetPutsThePurseAndTheListBack) {
    rapidjson::Document config;
    config.Parse(kConfig);
    manager->loadConfig(config);
    GameDataMgr* data = GameDataMgr::getInstance();
    testing_support::giveCapacities(100000, 1000, 0);
    manager->clanList = bracketOf(100, 64);
    manager->loadRound(kReady[0]);
    manager->onGetTournamentBet({{7, 1, 0, 102, 0, 2, 0}});
    const struct {
        const char* name;
        int code;
        long long goldAfter;
        size_t bets;
        int mark;
    } cases[] = {{"confirmed", 0, 5000 - 1000, 2, 1}, {"refused", 9, 5000, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->onGetTournamentBet({{7, 1, 0, 102, 0, 2, 0}});
        manager->clanList[4].myBetResource = 0;
        data->setMoney("gold", 5000);
        manager->placeBet(1, 104, 1, 1);
        EXPECT_EQ(data->getMoney("gold"), 5000 - 1000);
        ASSERT_EQ(manager->betList.size(), 2u);
        EXPECT_EQ(manager->clanList[4].myBetResource, 1);
        const int updates = view.updates;
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::TOURNAMENT_BET, c.code, Body())));
        EXPECT_EQ(data->getMoney("gold"), c.goldAfter);
        EXPECT_EQ(manager->betList.size(), c.bets);
        EXPECT_EQ(manager->clanList[4].myBetResource, c.mark);
        // The earlier bet keeps its mark either way.
        EXPECT_EQ(manager->clanList[2].myBetResource, 2);
        EXPECT_EQ(view.updates, updates + (c.code != 0 ? 1 : 0));
        EXPECT_TRUE(manager->betsWaiting.empty());
    }
}

// A won bet's payout is the player's on 15026's yes, capped by the storage; a refusal leaves
// the purse and makes the bet won again, to be collected later.
TEST_F(Tournament, AWinIsPaidOnTheAnswerUpToTheStorage) {
    rapidjson::Document config;
    config.Parse(R"({"bet": {"1": [[{"gold": 4000, "elixir": 1, "darkElixir": 1, "rate": 2.5}]]}})");
    manager->loadConfig(config);
    GameDataMgr* data = GameDataMgr::getInstance();
    testing_support::giveCapacities(100000, 1000, 0);
    const struct {
        const char* name;
        long long before;
        int code;
        long long after;
        int state;
    } cases[] = {
        {"fits", 50000, 0, 60000, TournatmentBetData::kCollected},
        {"fills the storage", 95000, 0, 100000, TournatmentBetData::kCollected},
        {"refused", 95000, 4, 95000, TournatmentBetData::kWon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->onGetTournamentBet({{8, 1, 0, 101, 0, 1, TournatmentBetData::kWon}});
        data->setMoney("gold", c.before);
        EXPECT_EQ(manager->payoutOverflows(8), c.before + 10000 > 100000);
        manager->collectBet(8);
        EXPECT_EQ(data->getMoney("gold"), c.before) << "nothing is paid before the answer";
        EXPECT_EQ(manager->betList[0].state, TournatmentBetData::kCollected);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(clan_war_cmd::TOURNAMENT_BONUS_BET, c.code, Body())));
        EXPECT_EQ(data->getMoney("gold"), c.after);
        EXPECT_EQ(manager->betList[0].state, c.state);
    }
    // A bet that is not won is not collected.
    manager->onGetTournamentBet({{9, 1, 0, 101, 0, 1, TournatmentBetData::kOpen}});
    sent.clear();
    manager->collectBet(9);
    EXPECT_TRUE(sent.empty());
}

// The reward mail's uranium comes with 4013's yes, never before it, and not on a refusal.
TEST_F(Tournament, ThePrizeIsPaidOnTheMailsAnswer) {
    GameDataMgr* data = GameDataMgr::getInstance();
    testing_support::giveUraniumRoom(10000);
    for (const int code : {0, 3}) {
        SCOPED_TRACE(code);
        data->setMoney("uranium", 100);
        sent.clear();
        manager->receivePrize(55, 700);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, mail_cmd::RECEIVE_GIFT_IN_MAIL);
        EXPECT_EQ(sent[0].body, Body().intv(55).bytes());
        EXPECT_EQ(data->getMoney("uranium"), 100);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(mail_cmd::RECEIVE_GIFT_IN_MAIL, code, Body())));
        EXPECT_EQ(data->getMoney("uranium"), code == 0 ? 800 : 100);
    }
}

} // namespace
