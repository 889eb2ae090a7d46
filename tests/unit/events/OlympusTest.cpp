// The Olympus event below its screens: the configuration by town hall, the 7057 rules, the gifts
// reached and merged, the prices and the star bar, and the requests the server may refuse or
// leave unanswered (a restart, a gift, spins bought, a spin, a quest's battle).
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/OlympusMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/OlympusView.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "OlympusTesting.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using olympus_testing::info;
using wire_bytes::Body;

// What the manager asked of the screens.
struct RecordingView : OlympusView {
    // The flag follows the calls as a real screen would, so a test can check whether the map is up
    // at the end as well as whether it was ever asked for.
    void showScreen() override {
        shown = true;
        calls.push_back("show");
    }
    void hideScreen() override {
        shown = false;
        calls.push_back("hide");
    }
    bool isScreenShown() const override { return shown; }
    void updateStatus() override { calls.push_back("status"); }
    void win() override { calls.push_back("win"); }
    void luckyWin() override { calls.push_back("lucky"); }
    void showDailyGift() override { calls.push_back("daily"); }
    // The return value tells the manager whether an open machine takes the packs. With machineOpen
    // false the manager has to apply them itself, which the closed machine test relies on.
    bool spinAnswered(const std::vector<int>& packs) override {
        answered = packs;
        calls.push_back("spun");
        return machineOpen;
    }
    void spinFailed() override { calls.push_back("spinFailed"); }
    bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    bool shown = false;
    bool machineOpen = true;
    std::vector<int> answered;
    std::vector<std::string> calls;
};

// The numbers are picked for the edge cases. Town hall 1 lists eleven battles for nine quests, the
// third pack holds two items, and the last pack has an item with a count of 0. Packs are numbered
// by their place in gachaPack, from 0 to 5, and the spin replies below name them by that number.
constexpr const char* kConfig = R"({
  "config": {"playTimes": 2, "rePlayCost": 300, "attackcost": [10, 20, 40]},
  "gachaCost": {"1": 5, "5": 20, "10": 35},
  "dailyGift": {"SPE_11": 1, "SPE_12": 2, "SPE_13": 3},
  "battle": {"1": [4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]},
  "gachaPack": [{"40": 2}, {"45": 3}, {"41": 1, "42": 1}, {"47": 1}, {"46": 1}, {"43": 0, "44": 2}]
})";
// The keys nest as town hall, star threshold, item type and level, with the count innermost. Type
// 16 is gold and type 0 is G. The entry for town hall 2 must not show up in the tests, and the
// threshold at 15 has two levels of gold so that taking the first one can be seen.
constexpr const char* kGifts = R"({
  "1": {"3": {"16": {"1": 500}}, "9": {"16": {"1": 700}, "0": {"1": 5}}, "15": {"16": {"2": 100, "9": 9}}},
  "2": {"5": {"17": {"1": 1}}}
})";

class OlympusEvent : public testing_support::AppFixture {
protected:
    // The order matters. configure destroys the old manager, so the getInstance below builds a new
    // one from these two files, and the view and the packet recorder are in place before that
    // happens. The pointer o belongs to the manager and is good as long as this manager lives.
    void SetUp() override {
        AppFixture::SetUp();
        olympus_testing::configure(kConfig, kGifts);
        data = GameDataMgr::getInstance();
        OlympusView::install(&view);
        testing_support::recordPackets(sent);
        mgr = OlympusMgr::getInstance();
        o = mgr->getOlympusObject();
    }
    // The observer and the installed view are global and lead to members of this fixture, so both
    // are cleared before those members die. Otherwise a later packet or screen call would reach a
    // destroyed object.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        OlympusView::install(nullptr);
        AppFixture::TearDown();
    }
    // A code of 0 is an accepted request and any other code here is a refusal. The ASSERT leaves
    // just this helper when delivery fails; the test that called it goes on and is marked as
    // failed.
    void answer(int command, int code, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }
    // The commands keep the order of sending, so back() is the latest request.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& p : sent) out.push_back(p.command);
        return out;
    }
    long long coin() const { return data->getMoney("coin"); }
    GameDataMgr* data = nullptr;
    OlympusMgr* mgr = nullptr;
    Olympus* o = nullptr;
    RecordingView view;
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(OlympusEvent, TheConfigurationOfTheTownHallFillsPricesBattlesGiftsAndPacks) {
    EXPECT_EQ(o->playTimes, 2);
    EXPECT_EQ(o->rePlayCost, 300);
    EXPECT_EQ(o->attackCost, (std::array<int, 3>{10, 20, 40}));
    EXPECT_EQ(o->spinPrice(1), 5);
    EXPECT_EQ(o->spinPrice(5), 20);
    EXPECT_EQ(o->spinPrice(10), 35);
    EXPECT_EQ(o->dailyGiftHealth, 1);
    EXPECT_EQ(o->dailyGiftStrength, 2);
    EXPECT_EQ(o->dailyGiftSpeed, 3);
    // Nine quests at most, whatever the array holds.
    EXPECT_EQ(o->quests[0].battleId, 4);
    // The ninth quest gets the ninth battle, 12; the 13 and 14 at the end of the array are
    // dropped.
    EXPECT_EQ(o->quests[8].battleId, 12);
    ASSERT_EQ(o->gifts.size(), 3u);
    // Sorted as text the keys would run 15, 3, 9. The gifts have to rise by number, because
    // counting the reached ones stops at the first threshold above the stars.
    EXPECT_EQ(o->gifts[0].threshold, 3);
    EXPECT_EQ(o->gifts[2].threshold, 15);
    ASSERT_EQ(o->gifts[2].items.size(), 1u) << "only the first level of a type";
    EXPECT_EQ(o->gifts[2].items[0].level, 2);
    ASSERT_EQ(mgr->getPacks().size(), 6u);
    EXPECT_EQ(mgr->getPacks()[2].size(), 2u);
    EXPECT_EQ(mgr->getPacks()[5].size(), 1u) << "a count of 0 is no item";
    // A pack with a single item is shown as that item, while one with two items is shown by the
    // general pack picture.
    EXPECT_EQ(Olympus::displayItem(mgr->getPacks()[0]).type, 40);
    EXPECT_EQ(Olympus::displayItem(mgr->getPacks()[2]).type, Olympus::kPackPicture);
}

TEST_F(OlympusEvent, TheReplyOpensQuestsByStarsAndAnErrorChangesNothing) {
    // Quests 0 and 1 have stars and are done, quest 2 was fought six times without a star, and the
    // gift at 3 stars is received. The total is 3 + 2 + 0 = 5, and currentQuest counts from 1, so
    // the open quest at index 2 gives 3.
    answer(event_cmd::OLYMPUS_INFO, 0, info({{0, 3, 1}, {1, 2, 4}, {2, 0, 6}}, {3}, 1, 7));
    const int L = Olympus::kLocked, P = Olympus::kOpen, D = Olympus::kDone;
    const std::array<int, 9> states = {D, D, P, L, L, L, L, L, L};
    for (int i = 0; i < Olympus::kQuests; ++i)
        EXPECT_EQ(o->quests[static_cast<size_t>(i)].state, states[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(o->currentQuest, 3);
    EXPECT_EQ(o->totalStars, 5);
    EXPECT_EQ(o->quests[2].attacks, 6) << "a quest lost stays open and keeps its attacks";
    EXPECT_EQ(o->playCount, 1);
    EXPECT_EQ(o->spins, 7);
    EXPECT_TRUE(o->gifts[0].received);
    EXPECT_FALSE(o->gifts[1].received);

    // The refused reply carries a well-formed body full of zeros. Had it been read in spite of its
    // code, the stars and the spins would now be 0.
    answer(event_cmd::OLYMPUS_INFO, 4, info({}, {}, 0, 0));
    EXPECT_EQ(o->totalStars, 5);
    EXPECT_EQ(o->spins, 7);
    EXPECT_EQ(o->currentQuest, 3);

    // A restart raises the play count from 1 to 2 and clears the stars, the quests and the
    // received gifts, which leaves the first quest as the one open.
    o->reset();
    EXPECT_EQ(o->playCount, 2);
    EXPECT_EQ(o->totalStars, 0);
    EXPECT_EQ(o->quests[0].state, P);
    for (int i = 1; i < Olympus::kQuests; ++i) EXPECT_EQ(o->quests[static_cast<size_t>(i)].state, L);
    EXPECT_FALSE(o->gifts[0].received);
}

TEST_F(OlympusEvent, StarsOverThreeAreHeldAtThree) {
    // The total has to be summed from the held values: 3, not the 9 that was sent.
    answer(event_cmd::OLYMPUS_INFO, 0, info({{0, 9, 1}}, {}));
    EXPECT_EQ(o->quests[0].stars, 3);
    EXPECT_EQ(o->totalStars, 3);
}

TEST_F(OlympusEvent, GiftsReachedStopAtTheFirstThresholdAboveTheStarsAndMergeByTypeAndLevel) {
    // With 12 stars the thresholds 3 and 9 are reached and 15 is not, hence two gifts waiting.
    o->totalStars = 12;
    EXPECT_EQ(o->countWaitingGifts(), 2);
    EXPECT_FALSE(o->hasReceivedAllGift());
    // Gold of one level from both reached gifts is one entry; the G stays apart.
    std::vector<DataInventoryItem> merged = o->getResidualGift();
    // The gift at 3 has 500 gold and the gift at 9 has 700 gold and 5 G. The gold adds up to 1200
    // under one entry.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].type, 16);
    EXPECT_EQ(merged[0].count, 1200);
    EXPECT_EQ(merged[1].type, 0);
    o->reiceGift(0);
    EXPECT_FALSE(o->hasReceivedAllGift());
    o->reiceGift(1);
    EXPECT_TRUE(o->hasReceivedAllGift()) << "the gift at 15 never counts at 12 stars";
    EXPECT_TRUE(o->getResidualGift().empty());

    // Gold of two levels: two entries.
    o->totalStars = 27;
    // At 27 stars all three gifts are reached. With the middle one received, 500 gold of level 1
    // and 100 gold of level 2 are left, and the differing level keeps them from being added
    // together.
    o->gifts[0].received = false;
    o->gifts[1].received = true;
    merged = o->getResidualGift();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].level, 1);
    EXPECT_EQ(merged[1].level, 2);
}

TEST_F(OlympusEvent, TheStarBarAttackPricesAndTheRestart) {
    // The three configured gifts are replaced by six bare thresholds, since the bar is worked out
    // from the thresholds alone. At 12 stars it stands at 53, where a plain share of 27 would give
    // 44, so the bar is not simply proportional to the stars.
    o->gifts.clear();
    for (int t : {3, 6, 9, 15, 21, 27}) o->gifts.push_back({false, {}, t});
    EXPECT_EQ(o->barPercent(12), 53);
    EXPECT_EQ(o->barPercent(0), 0);
    EXPECT_EQ(o->barPercent(27), 100);
    o->gifts.resize(2);
    EXPECT_EQ(o->barPercent(12), -1) << "no threshold that high: the bar keeps its value";

    // The argument is the number of attacks already made, used as an index into 10, 20, 40. Five
    // attacks lie past the table and pay the last price.
    EXPECT_EQ(o->attackPrice(1), 20);
    EXPECT_EQ(o->attackPrice(5), 40);
    EXPECT_EQ(o->attackPrice(0), 10);

    EXPECT_FALSE(o->canRestart());
    // A lucky win gives the full 27 stars, three for each of the nine quests, and a restart
    // becomes possible. Once playCount reaches the configured playTimes of 2 it is barred again.
    o->luckyWin();
    EXPECT_EQ(o->totalStars, 27);
    EXPECT_TRUE(o->canRestart());
    o->playCount = 2;
    EXPECT_FALSE(o->canRestart()) << "restarts used up";
}

TEST_F(OlympusEvent, AGiftIsCreditedSentByThresholdAndUndoneWhenRefused) {
    o->totalStars = 12;
    // The fixture sets the G to 1000 but not the gold, so the starting gold is read here to
    // compare with after the refusal.
    const long long gold = data->getMoney("gold");
    EXPECT_FALSE(mgr->receiveGift(2)) << "below its threshold";
    ASSERT_TRUE(mgr->receiveGift(1));
    EXPECT_FALSE(mgr->receiveGift(1)) << "received already";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, event_cmd::OLYMPUS_RECEIVE_GIFT);
    // The request names the gift by its threshold, 9, although the call took its index, 1.
    EXPECT_EQ(sent[0].body, Body().byte(9).bytes());
    EXPECT_EQ(coin(), 1005);
    EXPECT_TRUE(o->gifts[1].received);

    // The gift was credited before the server answered, so a refusal has to take back the 5 G, the
    // gold and the received mark together.
    answer(event_cmd::OLYMPUS_RECEIVE_GIFT, 3);
    EXPECT_FALSE(o->gifts[1].received);
    EXPECT_EQ(coin(), 1000);
    EXPECT_EQ(data->getMoney("gold"), gold);
    EXPECT_EQ(commands().back(), event_cmd::OLYMPUS_INFO) << "the state is asked for again";

    ASSERT_TRUE(mgr->receiveGift(0));
    answer(event_cmd::OLYMPUS_RECEIVE_GIFT, 0);
    EXPECT_TRUE(o->gifts[0].received);
}

TEST_F(OlympusEvent, SpinsBoughtAndARestartAreUndoneWhenRefused) {
    // Five spins cost 20 G, paid and credited at once. The offer of 3 sends nothing, so the last
    // packet is still the one for 5.
    ASSERT_TRUE(mgr->buySpins(5));
    EXPECT_FALSE(mgr->buySpins(3)) << "not an offer of the shop";
    EXPECT_EQ(o->spins, 5);
    EXPECT_EQ(coin(), 980);
    EXPECT_EQ(sent.back().body, Body().intv(5).bytes());
    answer(event_cmd::OLYMPUS_BUY_DICE, 2);
    EXPECT_EQ(o->spins, 0);
    EXPECT_EQ(coin(), 1000);

    // A restart needs the full stars. The first one is paid with the ticket and leaves the G
    // alone; the later ones pass false and pay 300 G, from 1000 to 700.
    o->luckyWin();
    o->resetTickets = 1;
    ASSERT_TRUE(mgr->restart(true));
    EXPECT_EQ(o->resetTickets, 0);
    EXPECT_EQ(o->totalStars, 0);
    EXPECT_EQ(o->playCount, 1);
    EXPECT_EQ(commands().back(), event_cmd::OLYMPUS_RESET);
    // The refusal must bring back the whole run, its stars and play count, and not merely the
    // ticket. Without the stars the next restart below would not be allowed.
    answer(event_cmd::OLYMPUS_RESET, 5);
    EXPECT_EQ(o->resetTickets, 1);
    EXPECT_EQ(o->totalStars, 27);
    EXPECT_EQ(o->playCount, 0);

    ASSERT_TRUE(mgr->restart(false));
    EXPECT_EQ(coin(), 700);
    answer(event_cmd::OLYMPUS_RESET, 5);
    EXPECT_EQ(coin(), 1000);
    ASSERT_TRUE(mgr->restart(false));
    answer(event_cmd::OLYMPUS_RESET, 0);
    EXPECT_EQ(coin(), 700);
    EXPECT_EQ(o->totalStars, 0);
    EXPECT_EQ(mgr->pendingRequests(), 0u);

    data->myInfo.coin = 10;
    EXPECT_FALSE(mgr->restart(false)) << "too little G";
    o->resetTickets = 0;
    EXPECT_FALSE(mgr->restart(true)) << "no ticket";
}

TEST_F(OlympusEvent, ASpinWaitsForItsPacksAndIsGivenBackOnARefusalABadAnswerOrNone) {
    o->spins = 12;
    struct Case {
        const char* name;
        int code;
        std::vector<int> body; // -1: no answer in time
        bool ok;
    };
    // The bytes are the number of packs followed by their indexes. Six packs are configured, so
    // index 6 is one too far. The unanswered case has to stay last, because the late reply after
    // the loop belongs to it.
    const std::vector<Case> cases = {
        {"one pack", 0, {1, 4}, true},
        {"refused", 3, {}, false},
        {"a pack past the configuration", 0, {1, 6}, false},
        {"two packs for one spin", 0, {2, 1, 1}, false},
        {"no answer", 0, {-1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.calls.clear();
        ASSERT_TRUE(mgr->spin(1));
        EXPECT_FALSE(mgr->spin(1)) << "one spin at a time";
        EXPECT_EQ(o->spins, 11);
        EXPECT_EQ(sent.back().command, event_cmd::SLOT_MACHINE);
        EXPECT_EQ(sent.back().body, Body().byte(1).bytes());
        if (c.body == std::vector<int>{-1}) {
            // Time moves just past the reply limit in a single step, which makes the waiting spin
            // fail without any packet.
            engine::Director::getInstance()->getScheduler()->update(OlympusMgr::kSpinReplySeconds + 0.1f);
        } else {
            Body b;
            for (int v : c.body) b.byte(v);
            answer(event_cmd::SLOT_MACHINE, c.code, b);
        }
        EXPECT_FALSE(mgr->isSpinPending());
        EXPECT_EQ(view.has("spun"), c.ok);
        EXPECT_EQ(view.has("spinFailed"), !c.ok);
        EXPECT_EQ(o->spins, c.ok ? 11 : 12) << "a failed spin is given back";
        if (c.ok) EXPECT_EQ(view.answered, std::vector<int>{4});
        o->spins = 12;
    }
    // The late answer of the spin that timed out is left.
    view.calls.clear();
    // This reply would be valid for a waiting spin, but the spin was already given back at the
    // timeout. Applying it now would hand out a pack for a spin that was not paid.
    answer(event_cmd::SLOT_MACHINE, 0, Body().byte(1).byte(0));
    EXPECT_FALSE(view.has("spun"));
    EXPECT_EQ(o->spins, 12) << "nothing of it is applied";
    EXPECT_FALSE(mgr->spin(13 - 0)) << "not 1 or 10";
}

TEST_F(OlympusEvent, PacksOfAClosedMachineAreAppliedAtOnce) {
    view.machineOpen = false;
    o->spins = 10;
    ASSERT_TRUE(mgr->spin(10));
    EXPECT_EQ(o->spins, 0);
    // Ten packs follow the count. Pack 0 comes three times with 2 health items, giving 6; pack 1
    // comes twice with 3 spins, giving 6 on top of the 0 left; pack 5 comes twice with 2 reset
    // tickets, giving 4. Its item with a count of 0 adds nothing.
    answer(event_cmd::SLOT_MACHINE, 0,
           Body().byte(10).byte(0).byte(1).byte(1).byte(2).byte(4).byte(5).byte(5).byte(0).byte(0).byte(3));
    EXPECT_EQ(o->healthItems, 3 * 2);
    EXPECT_EQ(o->spins, 6);
    EXPECT_EQ(o->strengthItems, 1);
    EXPECT_TRUE(o->hasKnight);
    EXPECT_EQ(o->resetTickets, 4);
    EXPECT_TRUE(view.has("lucky"));
}

TEST_F(OlympusEvent, AQuestBattleWaitsBehindTheCloudsAndARefusalReopensTheMapWithTheGBack) {
    // Quest 0 done opens the quest at index 1, the one attacked below.
    answer(event_cmd::OLYMPUS_INFO, 0, info({{0, 3, 1}}, {}));
    view.shown = true;
    // The price is taken before the attack is sent. The manager has to remember it, because the
    // refusal of the attack is what returns the 20 G.
    ASSERT_TRUE(mgr->payAttack(20));
    EXPECT_EQ(coin(), 980);
    mgr->attack(1);
    EXPECT_EQ(GameDataMgr::gameState, GameState::kAttack);
    EXPECT_TRUE(MatchSearch::getInstance()->isAwaitingBattle());
    ASSERT_EQ(sent.back().command, battle_cmd::OLYMPUS_ATTACK);
    EXPECT_EQ(sent.back().body, Body().intv(1).intv(1).bytes()) << "quest 2 at the full map scale";
    EXPECT_FALSE(view.shown);

    answer(battle_cmd::OLYMPUS_ATTACK, 6);
    EXPECT_FALSE(MatchSearch::getInstance()->isAwaitingBattle());
    EXPECT_TRUE(view.shown) << "the map again";
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
    EXPECT_EQ(coin(), 1000);

    // A quest not yet open is not asked for.
    const size_t before = sent.size();
    mgr->attack(5);
    EXPECT_EQ(sent.size(), before);
}

TEST_F(OlympusEvent, BackFromABattleTheReplyOpensTheMapOrTheDailyGift) {
    BattleMgr* battle = BattleMgr::getInstance();
    // A quest index here marks that the player comes back from an Olympus battle. The daily gift
    // goes before the map, and the index stays so that a later reply can still open the map.
    battle->olympusGod = 2;
    answer(event_cmd::OLYMPUS_INFO, 0, info({{0, 3, 1}}, {}, 0, 0, true));
    EXPECT_TRUE(view.has("daily"));
    EXPECT_FALSE(view.has("show"));
    EXPECT_EQ(battle->olympusGod, 2) << "the quest index is kept";

    view.calls.clear();
    std::vector<std::array<int, 3>> all;
    for (int i = 0; i < Olympus::kQuests; ++i) all.push_back({i, 3, 1});
    // Without the daily gift the waiting return is used up: the map opens, nine quests with three
    // stars each report the win, and the index falls back to -1 so that the next reply does not
    // open the map again.
    answer(event_cmd::OLYMPUS_INFO, 0, info(all, {}));
    EXPECT_TRUE(view.has("show"));
    EXPECT_TRUE(view.has("win"));
    EXPECT_EQ(battle->olympusGod, -1);
}

} // namespace
