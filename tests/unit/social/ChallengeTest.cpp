// The clan challenges: the bets, the state reply and the broadcasts as the challenge manager
// keeps them, the chat panel's challenge tab, and its rows by kind, status, viewer and time.
#include "Game/ClanWar/ChallengeBets.h"
#include "Game/ClanWar/ChallengeClanWarMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChallengeChooseMember.h"
#include "Game/GUIs/Clan/ChallengeItem.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/CityChatPanel.h"
#include "support/NoticeTexts.h"
#include "support/WarStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using wire_bytes::Body;
using namespace war_fixtures;

// Hands the document over by pointer so that it can become the war manager's config as well as a
// passing argument. Malformed text raises no exception here: rapidjson keeps the parse error
// inside the document.
std::unique_ptr<rapidjson::Document> parsed(const char* text) {
    auto d = std::make_unique<rapidjson::Document>();
    d->Parse(text);
    return d;
}

// Bets for 5, 10 and 15 members, in that order.
constexpr const char* kBets = R"({"config": {}, "challengeBet": {
    "5": {"bet": 50, "win": 100, "draw": 50, "lose": 0},
    "10": {"bet": 120, "win": 240, "draw": 120, "lose": 0},
    "15": {"bet": 200, "win": 400, "draw": 200, "lose": 0}}})";

// Builds a reply with error code 0. The refusals further down call wire_bytes::reply themselves,
// because they need a code other than 0.
std::vector<char> reply(int command, const Body& b) { return wire_bytes::reply(command, 0, b); }

// Gives the tests one starting point: a leader whose clan has 1000 uranium, three bets and the
// chat panel on the screen. A test delivers a reply and then compares what the challenge manager,
// the war manager and the chat panel hold, since one reply has to leave all three in agreement.
class ChallengeTest : public war_testing::WarStage {
protected:
    void SetUp() override {
        WarStage::SetUp();
        war = ClanWarMgr::getInstance();
        // The costs expected below come from this table, so a changed bet changes them too. With
        // ten members the bet is 120, which is why 880 appears wherever a challenge has been paid.
        war->config = parsed(kBets);
        mgr = ChallengeClanWarMgr::getInstance();
        chat = testing_support::cityChatPanel();
        screen->addChild(chat);
        // 1000 covers the dearest bet, 200, and the three bets leave different remainders, 950,
        // 880 and 800, so the amount left tells which bet was taken.
        GameDataMgr::getInstance()->myInfo.clan.uranium = 1000;
        // Title 1 is the leader and title 3 a plain member in these tests. Tests that need a
        // member overwrite it.
        GameDataMgr::getInstance()->myInfo.clanTitle = 1;
        // The challenges are open.
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", R"({"challengeOpen": 0})");
        // The reset follows the stored text so that the switches are worked out from it. TearDown
        // resets them once more, so that what this test opened does not carry over.
        Utility::resetFeatureSwitches();
    }
    void TearDown() override {
        Utility::resetFeatureSwitches();
        WarStage::TearDown();
    }
    // Reads the live value at the moment of the call, so a test that needs the amount from before
    // a delivery has to keep its own copy.
    int uranium() const { return GameDataMgr::getInstance()->myInfo.clan.uranium; }
    // These pointers are borrowed and are filled in SetUp. The fixture deletes none of them.
    ClanWarMgr* war = nullptr;
    ChallengeClanWarMgr* mgr = nullptr;
    ChatGui* chat = nullptr;
};

// ---- the bets ----

TEST_F(ChallengeTest, TheBetIsTheLastRowAtOrBelowTheCount) {
    const std::vector<ChallengeBetRow> rows = challenge_bets::read(war->config.get());
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        int n;
        int cost;
        bool allowed;
    };
    // The cost and the permission follow different rules. Twelve members fall back to the row for
    // 10 and cost 120, but may not challenge because no row is exactly 12. Four lie below the
    // first row and cost 0, and 40 still cost the last row's 200.
    const Case cases[] = {{12, 120, false}, {4, 0, false},   {5, 50, true},
                          {10, 120, true},  {15, 200, true}, {40, 200, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(challenge_bets::costOf(rows, c.n), c.cost);
        EXPECT_EQ(challenge_bets::canChallenge(rows, c.n), c.allowed);
        // The manager takes no rows as an argument and has to find the same costs through the
        // config set in SetUp.
        EXPECT_EQ(ChallengeClanWarMgr::getChallengeCost(c.n), c.cost);
    }
    EXPECT_TRUE(challenge_bets::read(parsed(R"({"challengeBet": {"x": {"bet": 5}}})").get()).empty())
        << "a name that is no number makes no row";
}

// A count the bet table does not hold is refused with its message and sends nothing.
TEST_F(ChallengeTest, ACountOutsideTheBetsCannotBeSent) {
    // The clan's lists are emptied before the dialog is fetched, because the test fills the
    // dialog's members by hand.
    GameDataMgr::getInstance()->setClanMemBer({}, {}, {});
    ChallengeChooseMember* dialog = ChallengeChooseMember::getInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->targetClanMembers = 30;
    // The members, the flags and the count are written directly, so they have to be kept in step
    // here: four entries, four flags set, count 4.
    dialog->members.assign(4, InGameDunmarchUser());
    dialog->selected.assign(4, true);
    dialog->chosenCount = 4;
    dialog->updateNumberOfMember();
    EXPECT_EQ(dialog->getChooseColour(), engine::Color3B(255, 0, 0));
    // Cleared right before the call, so that the emptiness checked next speaks of registerWar
    // alone.
    sent.clear();
    dialog->registerWar(nullptr, 32);
    EXPECT_TRUE(sent.empty());
    // Five members: in the table, white, sent as 15028.
    dialog->members.assign(5, InGameDunmarchUser());
    // Different ids in rising order let the packet check show which members were sent and in what
    // order.
    for (int i = 0; i < 5; ++i) dialog->members[static_cast<size_t>(i)].userId = 100 + i;
    dialog->selected.assign(5, true);
    dialog->chosenCount = 5;
    // Index 4 is the fifth and last member. The colour below is read with no further call to
    // updateNumberOfMember, so these two switches must leave it right for five.
    dialog->setMemberJoin(4, false);
    EXPECT_EQ(dialog->chosenCount, 4);
    dialog->setMemberJoin(4, true);
    EXPECT_EQ(dialog->chosenCount, 5) << "un-choosing and choosing again restores the count";
    EXPECT_EQ(dialog->getChooseColour(), engine::Color3B(255, 255, 255));
    dialog->targetClanId = 77;
    dialog->registerWar(nullptr, 32);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, clan_war_cmd::CHALLENGE);
    // The body is the target clan's id, the number of chosen members as one byte and then one id
    // for each of them, in the order of the member list.
    EXPECT_EQ(sent[0].body, (Body().intv(77).byte(5).intv(100).intv(101).intv(102).intv(103).intv(104).bytes()));
}

// ---- the state reply and the broadcasts ----

TEST_F(ChallengeTest, TheStateReplyGivesTheOwnChallengesStatus) {
    struct Case {
        int matched;
        int status;
    };
    // The first number of the reply decides the status of the own challenge to clan 77. -1 is a
    // refusal and 77 itself an acceptance, while 0 and a match with another clan, 55, both leave
    // it waiting.
    const Case cases[] = {{-1, DataChallenge::kRejected},
                          {77, DataChallenge::kAccepted},
                          {0, DataChallenge::kWaiting},
                          {55, DataChallenge::kWaiting}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matched);
        Body b;
        // The order is the matched id, then the target's id, name and size, then the number of
        // received challenges as one byte, here 1, and then that one challenge.
        b.intv(c.matched).intv(77).str("Ravens").byte(5).byte(1).intv(60).str("Larks").byte(10).byte(0);
        ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_LIST, b)));
        EXPECT_EQ(mgr->targetStatus, c.status);
        // The war manager keeps its own copy of both ids, and the two managers must not drift
        // apart.
        EXPECT_EQ(war->challengeFirst, c.matched);
        EXPECT_EQ(war->challengeSecond, 77);
        ASSERT_EQ(chat->getChallengeRows().size(), 2u);
        // The own challenge comes before the received ones, so the rows can be checked by index.
        EXPECT_EQ(chat->getChallengeRows()[0], (DataChallenge{"Ravens", 77, 5, DataChallenge::kOwn, c.status}));
        EXPECT_EQ(chat->getChallengeRows()[1], (DataChallenge{"Larks", 60, 10, DataChallenge::kReceived, 0}));
        EXPECT_EQ(chat->getMode(), ChatGui::kChallengeMode);
    }
    // A list that lies about its count changes nothing.
    Body lying;
    // It announces nine challenges and ends after the first id. The target id it carries is 0, so
    // finding 77 afterwards shows that nothing was stored before the whole list had been read.
    lying.intv(0).intv(0).str("").byte(0).byte(9).intv(60);
    ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_LIST, lying)));
    EXPECT_EQ(mgr->targetClanId, 77);
}

// The own challenge goes out (15033), is accepted (15034) and then cancelled (15038): statuses,
// the clan's uranium and the chat tab after each.
TEST_F(ChallengeTest, TheOwnChallengeFromSendingToItsCancel) {
    struct Step {
        const char* name;
        std::vector<char> payload;
        int status;
        int matched;
        int uranium;
    };
    // The steps build on each other and cannot be reordered. Sending takes the bet for ten
    // members, 1000 - 120 = 880, accepting costs nothing more, and the cancel returns the 120. The
    // matched id goes from 0 to 77 and then to -1.
    const Step steps[] = {
        {"sent", reply(clan_war_cmd::CHALLENGE_BROADCAST_2, Body().intv(77).str("Ravens").byte(10)),
         DataChallenge::kWaiting, 0, 880},
        {"accepted", reply(clan_war_cmd::RESPONSE_BROADCAST, Body().boolean(true)), DataChallenge::kAccepted, 77, 880},
        {"cancelled", reply(clan_war_cmd::CANCEL_BROADCAST_2, Body()), DataChallenge::kCancelled, -1, 1000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The mark is hidden before each delivery; otherwise the one left by the step before would
        // satisfy the last check.
        chat->showNewMessageMark(false);
        ASSERT_TRUE(deliver(s.payload));
        EXPECT_EQ(mgr->targetStatus, s.status);
        EXPECT_EQ(mgr->matchedClanId, s.matched);
        EXPECT_EQ(war->challengeFirst, s.matched);
        EXPECT_EQ(uranium(), s.uranium);
        // Still one row after three replies: a change of status updates the row and does not
        // append another.
        ASSERT_EQ(chat->getChallengeRows().size(), 1u);
        EXPECT_EQ(chat->getChallengeRows()[0].kind, DataChallenge::kOwn);
        EXPECT_EQ(chat->getChallengeRows()[0].status, s.status);
        EXPECT_EQ(chat->getMode(), ChatGui::kChallengeMode);
        EXPECT_TRUE(chat->isNewMessageMarkShown());
    }
}

// The own leader's answer to a received challenge: an acceptance pays the bet, a refusal does
// not; an answer naming no waiting challenge changes nothing.
TEST_F(ChallengeTest, OnlyAnAcceptedReceivedChallengeIsPaidFor) {
    struct Case {
        const char* name;
        bool accepted;
        int clanId;
        int status;
        int uranium;
    };
    // The bet for ten members is 120, so an acceptance leaves 880. Clan 61 has sent no challenge,
    // so accepting it must neither touch the entry of clan 60 nor cost anything.
    const Case cases[] = {
        {"accepted", true, 60, DataChallenge::kAccepted, 880},
        {"refused", false, 60, DataChallenge::kRejected, 1000},
        {"no such challenge", true, 61, DataChallenge::kWaiting, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, since the accepted one has already spent 120.
        GameDataMgr::getInstance()->myInfo.clan.uranium = 1000;
        // The same clan challenges again in each case, which also sets its entry back to waiting.
        // The last case depends on that, as the one before it left the entry rejected.
        ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_BROADCAST, Body().intv(60).str("Larks").byte(10))));
        ASSERT_EQ(mgr->received.size(), 1u) << "a repeated challenge replaces its entry";
        ASSERT_TRUE(deliver(reply(clan_war_cmd::RESPONSE_BROADCAST_2, Body().boolean(c.accepted).intv(c.clanId))));
        EXPECT_EQ(mgr->received[0].status, c.status);
        EXPECT_EQ(uranium(), c.uranium);
    }
}

// The leader's post on a received challenge names the clan that sent it; a member posts nothing.
TEST_F(ChallengeTest, TheLeaderTellsTheClanWhoChallengedIt) {
    // A second clan name is put where a mix-up would pick it up: a post naming Ravens would mean
    // that the own target was used in place of the sender.
    mgr->targetClanName = "Ravens";
    for (int title : {1, 3}) {
        SCOPED_TRACE(title);
        GameDataMgr::getInstance()->myInfo.clanTitle = title;
        sent.clear();
        ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_BROADCAST, Body().intv(60).str("Larks").byte(10))));
        std::vector<std::string> posts;
        // Picks the chat posts out of all that was sent and skips the two bytes in front of the
        // text.
        for (const auto& s : sent)
            if (s.command == 4001) posts.push_back(std::string(s.body.begin() + 2, s.body.end()));
        // Whole lists are compared, so a post sent twice fails as well as a missing one.
        const std::vector<std::string> expected =
            title == 1 ? std::vector<std::string>{"Clan Larks has challenged our clan!"} : std::vector<std::string>{};
        EXPECT_EQ(posts, expected);
    }
}

// A received challenge cancelled by its clan (15037) turns cancelled in the list and the tab.
TEST_F(ChallengeTest, AReceivedChallengeCancelledByItsClan) {
    ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_BROADCAST, Body().intv(60).str("Larks").byte(10))));
    // This cancel carries a clan id because received challenges form a list. The cancel of the own
    // challenge, of which there is one, has an empty body.
    ASSERT_TRUE(deliver(reply(clan_war_cmd::CANCEL_BROADCAST, Body().intv(60))));
    EXPECT_EQ(mgr->received[0].status, DataChallenge::kCancelled);
    ASSERT_EQ(chat->getChallengeRows().size(), 1u);
    EXPECT_EQ(chat->getChallengeRows()[0].status, DataChallenge::kCancelled);
}

// Refused answers and cancels leave the challenges as they were.
TEST_F(ChallengeTest, RefusalsLeaveTheStateAsItWas) {
    // One challenge in each direction is set up first, with 120 already paid for the own one, so
    // that a wrong change on either side would show.
    ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_BROADCAST_2, Body().intv(77).str("Ravens").byte(10))));
    ASSERT_TRUE(deliver(reply(clan_war_cmd::CHALLENGE_BROADCAST, Body().intv(60).str("Larks").byte(10))));
    // A copy by value, because the manager's list is the one that might change.
    const std::vector<DataChallenge> before = mgr->chatRows;
    const int uraniumBefore = uranium();
    for (int code : {3, 29}) ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::CHALLENGE_RESPONSE, code, Body())));
    ASSERT_TRUE(deliver(wire_bytes::reply(clan_war_cmd::CANCEL_CHALLENGE, 1, Body())));
    EXPECT_EQ(mgr->chatRows, before);
    EXPECT_EQ(mgr->targetStatus, DataChallenge::kWaiting);
    // The amount must still be 880. A refused cancel that returned the bet would give 1000.
    EXPECT_EQ(uranium(), uraniumBefore);
}

// ---- the rows ----

TEST_F(ChallengeTest, RowsByKindStatusViewerAndTime) {
    // Day 5 before the registration hour: the registration time; day 6: out of it.
    war->challengeRegisterDate = 5;
    // With 24 every hour of day 5 lies before the limit, so the day alone decides whether a row is
    // in time.
    war->challengeRegisterHour = 24;
    war->challengeAttackDate = 6;
    struct Case {
        const char* name;
        int kind;
        int status;
        int title;
        bool inTime;
        bool answers;
        bool cancel;
        const char* statusText; // null: no status label
        bool refund;
    };
    // Kind 1 is received and 2 is own; the statuses 0 to 3 are waiting, accepted, rejected and
    // cancelled. Buttons need a waiting row, a leader and the registration time together. The
    // texts name whoever acted: an accepted own challenge names Clan Ravens, an accepted received
    // one the Leader.
    const Case cases[] = {
        {"received, waiting, leader", 1, 0, 1, true, true, false, nullptr, false},
        {"received, waiting, member", 1, 0, 3, true, false, false, nullptr, false},
        {"own, waiting, leader", 2, 0, 1, true, false, true, nullptr, false},
        {"own, waiting, member", 2, 0, 3, true, false, false, nullptr, false},
        {"own, waiting, out of time", 2, 0, 1, false, false, false,
         "The time to answer is over. The bet comes back on Friday.", false},
        {"received, waiting, out of time", 1, 0, 1, false, false, false, "The time to answer is over.", false},
        {"own, accepted", 2, 1, 1, true, false, false, "Clan Ravens accepted the challenge ", false},
        {"received, accepted", 1, 1, 1, true, false, false, "Leader accepted the challenge ", false},
        {"own, rejected", 2, 2, 1, true, false, false, "Clan Ravens refused the challenge ", true},
        {"received, rejected", 1, 2, 1, true, false, false, "Leader refused the challenge ", false},
        {"own, cancelled", 2, 3, 1, true, false, false, "Leader cancelled the challenge", false},
        {"received, cancelled", 1, 3, 1, true, false, false, "Clan Ravens cancelled the challenge", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The day and the viewer's title are not arguments of setBattleChallenge, so both have to
        // be in place before the row is filled.
        war->weekDay = c.inTime ? 5 : 6;
        GameDataMgr::getInstance()->myInfo.clanTitle = c.title;
        // A new row for each case, so that no label of the case before can be mistaken for this
        // one's.
        ChallengeItem* row = ChallengeItem::create();
        row->setBattleChallenge({"Ravens", 77, 10, c.kind, c.status}, 0);
        // A button that was not made and one that is hidden both count as not shown.
        const auto shown = [](fr::Button* b) { return b && b->isVisible(); };
        EXPECT_EQ(shown(row->getAcceptButton()), c.answers);
        EXPECT_EQ(shown(row->getRejectButton()), c.answers);
        EXPECT_EQ(shown(row->getCancelButton()), c.cancel);
        if (c.statusText) {
            ASSERT_NE(row->getStatusLabel(), nullptr);
            EXPECT_EQ(row->getStatusLabel()->getString(), c.statusText);
        } else {
            EXPECT_EQ(row->getStatusLabel(), nullptr);
        }
        // An ASSERT, because the label is dereferenced next. Among these cases the refused own
        // challenge alone has one, showing the bet for the row's ten members, 120.
        ASSERT_EQ(row->getRefundLabel() != nullptr, c.refund);
        if (c.refund) {
            EXPECT_EQ(row->getRefundLabel()->getString(), "Bet given back: 120");
        }
        EXPECT_GT(row->getRowHeight(), 0.f);
    }
}

} // namespace
