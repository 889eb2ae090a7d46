// The resource-island event below its screens: the configuration, the ticket tiers of the day,
// purchases answered or refused, the dark island's town hall, the bonus by destruction, the raid's
// guards and its battle request, and the 7063 and 7066 replies.
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/ResIslandView.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "Game/WorldMap/ResIslandRankingData.h"
#include "support/AppFixture.h"
#include "support/CityData.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;
using Buy = ResIslandMgr::Buy;
using Raid = ResIslandMgr::Raid;

// "bonus" is nested by town hall, destruction threshold, gift, level and count: at town hall 5 and
// 50 percent, gift 16 of level 1 comes 500 times, while gift 17 has a count of 0. "shopAres" fills
// the places 0, 1 and 2.
constexpr const char* kConfig = R"({
  "config": {"darkTownhallLevel": 7},
  "shopTicket": {
    "50": [{"cost": 10, "num": 1}, {"cost": 20, "num": 2}, {"cost": 40, "num": 3}],
    "51": [{"cost": 15, "num": 1}, {"cost": 25, "num": 2}, {"cost": 35, "num": 3}],
    "52": [{"cost": 50, "num": 1}, {"cost": 60, "num": 1}, {"cost": 70, "num": 2}]
  },
  "shopAres": {"1": 30, "5": 120, "10": 200},
  "bonus": {"5": {"30": {"16": {"1": 300}}, "50": {"16": {"1": 500}, "17": {"1": 0}}, "100": {"0": {"2": 7}}}},
  "freeGift": {"goldTicket": 2, "elixirTicket": 3, "darkElixirTicket": 1, "aresSword": 4},
  "map": {"5": {"gold": 4000, "elixir": 5000, "darkElixir": 60}}
})";
constexpr const char* kGuide = R"({"ResourceIsland": {"a": "guide/island_1.png", "b": "guide/island_2.png"}})";

// Turns the calls made on the view into strings, so a test can ask with has() whether something
// happened. Neither the order nor the number of calls is checked that way, and entries stay until
// a test clears `calls`.
struct RecordingView : ResIslandView {
    void showScreen() override { calls.push_back("show"); }
    void updateScreen() override { calls.push_back("update"); }
    void bounceItem(int type) override { calls.push_back("bounce " + std::to_string(type)); }
    void enableRaids(bool on) override { calls.push_back(on ? "raids on" : "raids off"); }
    // The gift list is kept apart from `calls` and replaced at each showing, so an empty `daily`
    // serves as the sign that no gift was offered.
    void showDailyGift(const std::vector<DataInventoryItem>& gifts) override { daily = gifts; }
    void rankingChanged() override { calls.push_back("ranking"); }
    bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::vector<std::string> calls;
    std::vector<DataInventoryItem> daily;
};

class ResIslandEvent : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        testing_support::useConfig({{"ResourcefulIsland.json", kConfig}, {"GuideEvents.json", kGuide}});
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = GameState::kOwnCity;
        GameDataMgr::paymentOn = false;
        data->myInfo.coin = 1000;
        data->myInfo.townHallLevel = 5;
        data->myInfo.userId = 77;
        data->myInfo.name = "me";
        CityMgr::getInstance();
        // From here on the order matters: the old instances go after the configuration and the
        // player data are set, the view is installed before the manager is built, and `mgr` is
        // fetched last. A pointer taken before destroyInstance would dangle.
        ResIslandMgr::destroyInstance();
        ResIslandRankingData::destroyInstance();
        ResIslandView::install(&view);
        testing_support::recordPackets(sent);
        mgr = ResIslandMgr::getInstance();
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        // The view is a member of the fixture and was installed by address, so it is taken out
        // again before the fixture is destroyed.
        ResIslandView::install(nullptr);
        AppFixture::TearDown();
    }
    // The body is empty by default because the answers to purchases and raids in these tests are
    // told apart by their code alone: 0 accepts, another value refuses.
    void answer(int command, int code, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }
    // Builds a 7063 body in wire order: the three ticket counts and the swords, then the day's
    // purchases with only gold variable, then the totals 1000, 2000 and 30, and last the daily
    // gift flag. The totals come back later as the player's own values in the rankings.
    static Body info(int gold, int elixir, int dark, int swords, int boughtGold, bool daily = false) {
        Body b;
        b.intv(gold).intv(elixir).intv(dark).intv(swords).intv(boughtGold).intv(0).intv(0);
        b.intv(1000).intv(2000).intv(30).boolean(daily);
        return b;
    }
    long long coin() const { return data->getMoney("coin"); }
    GameDataMgr* data = nullptr;
    ResIslandMgr* mgr = nullptr;
    RecordingView view;
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(ResIslandEvent, TheConfigurationGivesTiersPacksIslandsAndPictures) {
    EXPECT_EQ(mgr->getTierCount(), 3);
    EXPECT_EQ(mgr->getDarkTownhallLevel(), 7);
    // Nothing has been bought yet, so the offer is the first tier of each kind: 15 for elixir, one
    // ticket for gold.
    EXPECT_EQ(mgr->nextTicketOffer(ResIslandMgr::kElixir).cost, 15);
    EXPECT_EQ(mgr->nextTicketOffer(ResIslandMgr::kGold).num, 1);
    ASSERT_EQ(mgr->getSwordPacks().size(), 3u);
    // Packs stand in order of their size. Sorting the keys as strings would put "10" before "5"
    // and place the pack for 200 here.
    EXPECT_EQ(mgr->getSwordPacks()[1].num, 5);
    EXPECT_EQ(mgr->getSwordPacks()[1].cost, 120);
    EXPECT_EQ(mgr->getIslandValue(), (std::array<int, 3>{4000, 5000, 60}));
    EXPECT_EQ(mgr->getTutorialPictures(), (std::vector<std::string>{"guide/island_1.png", "guide/island_2.png"}));
}

TEST_F(ResIslandEvent, CountersAreZeroUntilTheFirstReplyWhichAnErrorLeavesAlone) {
    for (int kind : {50, 51, 52, 53}) EXPECT_EQ(mgr->getCount(kind), 0) << kind;
    answer(event_cmd::RES_ISLAND_INFO, 0, info(4, 5, 6, 7, 2));
    EXPECT_EQ(mgr->goldTickets, 4);
    EXPECT_EQ(mgr->darkElixirTickets, 6);
    EXPECT_EQ(mgr->swords, 7);
    EXPECT_EQ(mgr->goldBought, 2);
    EXPECT_EQ(mgr->elixirTotal, 2000);
    EXPECT_TRUE(view.daily.empty()) << "no daily gift waiting";
    // The body holds valid numbers, but the code is not 0, so none of them may be taken over: the
    // gold tickets stay at 4 and do not become 9.
    answer(event_cmd::RES_ISLAND_INFO, 3, info(9, 9, 9, 9, 0));
    EXPECT_EQ(mgr->goldTickets, 4);
    // Here the code is 0 and the numbers are bad. -5 tickets become 0, and -2 purchases count as
    // none, so the tier index stays at 0 and the offer is the one for 10.
    answer(event_cmd::RES_ISLAND_INFO, 0, info(-5, 1, 1, 1, -2));
    EXPECT_EQ(mgr->goldTickets, 0) << "a negative count is no debt";
    EXPECT_EQ(mgr->nextTicketOffer(ResIslandMgr::kGold).cost, 10) << "nor a tier before the first";
}

TEST_F(ResIslandEvent, ThreeTiersAllowThreePurchasesADayTheLastPriceShownAfter) {
    const int costs[] = {15, 25, 35};
    // Running totals, not the size of each purchase: the tiers give 1, 2 and 3 tickets, hence 1, 3
    // and 6.
    const int tickets[] = {1, 3, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mgr->nextTicketOffer(ResIslandMgr::kElixir).cost, costs[i]);
        ASSERT_EQ(mgr->buyTicket(51), Buy::kSent) << i;
        EXPECT_EQ(sent.back().command, event_cmd::RES_ISLAND_BUY_TICKET);
        // The request carries the ticket kind alone. Neither price nor number is sent, so the
        // client credits the tier it had on offer when the answer comes.
        EXPECT_EQ(sent.back().body, Body().byte(51).bytes());
        answer(event_cmd::RES_ISLAND_BUY_TICKET, 0);
        EXPECT_EQ(mgr->elixirTickets, tickets[i]);
        EXPECT_EQ(mgr->elixirBought, i + 1);
    }
    EXPECT_EQ(coin(), 1000 - 15 - 25 - 35);
    EXPECT_TRUE(view.has("bounce 51"));
    // With three purchases made there is no fourth tier. The offer still answers with the last one
    // so that the shop has a price to show, which is why canBuyTicket and not the offer decides
    // whether buying is possible.
    EXPECT_FALSE(mgr->canBuyTicket(51));
    EXPECT_EQ(mgr->nextTicketOffer(ResIslandMgr::kElixir).cost, 35) << "the last tier's price";
    const size_t before = sent.size();
    EXPECT_EQ(mgr->buyTicket(51), Buy::kLimit);
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(coin(), 1000 - 75);
}

TEST_F(ResIslandEvent, ARefusedOrWaitingPurchaseKeepsTheG) {
    ASSERT_EQ(mgr->buyTicket(50), Buy::kSent);
    EXPECT_EQ(coin(), 990);
    const size_t before = sent.size();
    // One pending purchase blocks both shops: a second ticket and a sword pack are turned away
    // alike, without a packet and without touching the coins.
    EXPECT_EQ(mgr->buyTicket(50), Buy::kPending);
    EXPECT_EQ(mgr->buyAresSword(0), Buy::kPending);
    EXPECT_EQ(sent.size(), before);
    EXPECT_EQ(coin(), 990);

    // The price of 10 was taken when the request went out. A refusal returns it and clears the
    // pending purchase, and neither the tickets nor the day's count moves, so the next offer is
    // the first tier again.
    answer(event_cmd::RES_ISLAND_BUY_TICKET, 4);
    EXPECT_EQ(coin(), 1000) << "the G back";
    EXPECT_FALSE(mgr->isPurchasePending());
    EXPECT_EQ(mgr->goldTickets, 0);
    EXPECT_EQ(mgr->goldBought, 0);

    // A late second answer credits nothing.
    answer(event_cmd::RES_ISLAND_BUY_TICKET, 0);
    EXPECT_EQ(mgr->goldTickets, 0);

    // The first tier costs 10 and 5 coins are left. The check comes before anything is marked as
    // pending; otherwise a purchase that was never sent would block the shop.
    data->myInfo.coin = 5;
    EXPECT_EQ(mgr->buyTicket(50), Buy::kNoMoney);
    EXPECT_FALSE(mgr->isPurchasePending());
}

TEST_F(ResIslandEvent, SwordPacksAreBoughtByPlaceAndGivenBackWhenRefused) {
    // The argument is the place in the shop, while the packet carries the size of the pack: place
    // 1 is sent as 5. Mixing up the two would order another pack.
    ASSERT_EQ(mgr->buyAresSword(1), Buy::kSent);
    EXPECT_EQ(sent.back().command, event_cmd::RES_ISLAND_BUY_SWORD);
    EXPECT_EQ(sent.back().body, Body().byte(5).bytes());
    answer(event_cmd::RES_ISLAND_BUY_SWORD, 0);
    EXPECT_EQ(mgr->swords, 5);
    EXPECT_EQ(coin(), 880);
    EXPECT_TRUE(view.has("bounce 53"));

    // Place 2 costs 200, so the coins go from 880 to 680 and return to 880 with the refusal.
    ASSERT_EQ(mgr->buyAresSword(2), Buy::kSent);
    answer(event_cmd::RES_ISLAND_BUY_SWORD, 9);
    EXPECT_EQ(mgr->swords, 5);
    EXPECT_EQ(coin(), 880);
    EXPECT_EQ(mgr->buyAresSword(3), Buy::kNoOffer) << "a place without a pack";
}

TEST_F(ResIslandEvent, TheDarkIslandWaitsForItsTownHall) {
    // Levels 6 and 7 lie on either side of darkTownhallLevel 7. The manager is not rebuilt between
    // the cases, so it has to read the town hall level anew at each question.
    struct Case {
        int level;
        bool dark;
    } cases[] = {{6, false}, {7, true}};
    for (const Case& c : cases) {
        data->myInfo.townHallLevel = c.level;
        EXPECT_EQ(mgr->isHasDarkElixir(), c.dark) << c.level;
        EXPECT_EQ(mgr->canBuyTicket(52), c.dark) << c.level;
        const auto gifts = mgr->loadGiftListFromConfig();
        const bool hasDark = std::any_of(gifts.begin(), gifts.end(),
                                         [](const DataInventoryItem& g) { return g.type == 52; });
        EXPECT_EQ(hasDark, c.dark) << c.level;
        // Below the required level only the dark elixir ticket drops out; the gold and elixir
        // tickets and the sword remain.
        EXPECT_EQ(gifts.size(), c.dark ? 4u : 3u);
    }
    data->myInfo.townHallLevel = 6;
    // The closed dark island gives the same result as a day whose tiers are used up, so a caller
    // cannot tell the two apart from kLimit alone.
    EXPECT_EQ(mgr->buyTicket(52), Buy::kLimit);
    EXPECT_EQ(coin(), 1000);
}

TEST_F(ResIslandEvent, TheDailyGiftFlagOpensTheGiftOfTheConfiguration) {
    // The level has to be set before the reply arrives, because the reply itself opens the gift.
    // At level 5 the list would have three entries and the sword would not be at index 3.
    data->myInfo.townHallLevel = 7;
    answer(event_cmd::RES_ISLAND_INFO, 0, info(1, 1, 1, 1, 0, true));
    ASSERT_EQ(view.daily.size(), 4u);
    // The entries follow the kinds 50 to 53, so index 0 is "goldTicket" with 2 and index 3 is
    // "aresSword" with 4.
    EXPECT_EQ(view.daily[0].type, 50);
    EXPECT_EQ(view.daily[0].count, 2);
    EXPECT_EQ(view.daily[3].type, 53);
    EXPECT_EQ(view.daily[3].count, 4);
    EXPECT_EQ(view.daily[3].level, 1);
}

TEST_F(ResIslandEvent, TheBonusIsThatOfTheHighestThresholdReached) {
    struct Case {
        int percent;
        // 49 still gives the bonus of 30, as a threshold counts only once it is reached; 10 lies
        // below the lowest one and gives nothing.
        int threshold; // 0: none
    } cases[] = {{10, 0}, {30, 30}, {49, 30}, {50, 50}, {100, 100}};
    for (const Case& c : cases) {
        const auto gifts = mgr->getBonusGift(c.percent);
        if (c.threshold == 0) {
            EXPECT_TRUE(gifts.empty()) << c.percent;
            continue;
        }
        ASSERT_FALSE(gifts.empty()) << c.percent;
        // Each threshold has its own count in the configuration, so the count of the first gift
        // tells which one was chosen.
        const int expected = c.threshold == 30 ? 300 : c.threshold == 50 ? 500 : 7;
        EXPECT_EQ(gifts[0].count, expected) << c.percent;
    }
    // The 50 percent entry lists two gifts, but the count of 17 is 0. The size of 1 also shows
    // that the bonus of 30 percent is replaced and not added.
    EXPECT_EQ(mgr->getBonusGift(50).size(), 1u) << "a gift of 0 is left out";
    EXPECT_EQ(mgr->getBonusGift(100)[0].level, 2);
    // The configuration has bonuses for town hall 5 only, so level 6 finds none. The test delivers
    // a 7063 reply between the change of level and the question.
    data->myInfo.townHallLevel = 6;
    answer(event_cmd::RES_ISLAND_INFO, 0, info(1, 1, 1, 1, 0));
    EXPECT_TRUE(mgr->getBonusGift(100).empty()) << "the bonus follows the town hall";
}

TEST_F(ResIslandEvent, TheRaidAsksForATicketAnArmyThenRoomInTheStorage) {
    // Ticket and army are both missing here, and the ticket is reported. Each following step
    // removes one obstacle, so the next guard in the order shows itself.
    EXPECT_EQ(mgr->checkRaid(50), Raid::kNoTicket);
    mgr->goldTickets = 1;
    EXPECT_EQ(mgr->checkRaid(50), Raid::kNoArmy);
    testing_support::giveHousing(20, 10);
    testing_support::giveCapacities(5000, 5000, 0);
    // The island's 4000 and the player's 1000 make exactly the capacity of 5000, which is still
    // allowed; one more makes 5001 and is refused.
    data->myInfo.gold = 1000;
    EXPECT_EQ(mgr->checkRaid(50), Raid::kReady) << "4000 + 1000 fit in 5000";
    data->myInfo.gold = 1001;
    EXPECT_EQ(mgr->checkRaid(50), Raid::kOverStorage);
    // The gold ticket does not help on the elixir island, and the missing ticket is reported
    // before anything about storage.
    EXPECT_EQ(mgr->checkRaid(51), Raid::kNoTicket);
    EXPECT_EQ(mgr->checkRaid(53), Raid::kNoTicket) << "a sword is no island";
}

TEST_F(ResIslandEvent, ARaidWaitsForItsBattleAndARefusalReturnsToTheEventScreen) {
    mgr->goldTickets = 1;
    // sendAttack is called without checkRaid and goes through although the test gave no army, so a
    // caller that wants the guards has to ask them first.
    mgr->sendAttack(50);
    EXPECT_EQ(GameDataMgr::gameState, GameState::kIslandList);
    EXPECT_TRUE(MatchSearch::getInstance()->isAwaitingBattle());
    ASSERT_EQ(sent.back().command, battle_cmd::RES_ISLAND_ATTACK);
    EXPECT_EQ(sent.back().body, Body().byte(50).intv(1).bytes()) << "gold at the full map scale";
    EXPECT_TRUE(view.has("raids off"));

    // A refusal has to undo each thing the request changed: the search stops waiting, the state
    // goes from kIslandList back to kOwnCity, the event screen is shown and raids are enabled
    // again. Leaving one out would strand the player between city and battle.
    answer(battle_cmd::RES_ISLAND_ATTACK, 5);
    EXPECT_FALSE(MatchSearch::getInstance()->isAwaitingBattle());
    EXPECT_EQ(GameDataMgr::gameState, GameState::kOwnCity);
    EXPECT_TRUE(view.has("show")) << "the event screen again";
    EXPECT_TRUE(view.has("raids on"));
}

// 7066 rows: n, then (uid, name, clan id, [clan name, avatar], value).
Body rankingList(Body& b, int n, int firstUserId, bool clan = false) {
    // Appends one list to the body given by reference. A full reply takes three calls on the same
    // body, and the callers ignore the returned copy.
    b.byte(n);
    for (int i = 0; i < n; ++i) {
        b.intv(firstUserId + i).str("p" + std::to_string(i)).intv(clan ? 9 : 0);
        // Clan name and avatar are on the wire only when the clan id is not 0. Writing them after
        // a 0 would shift the fields that follow.
        if (clan) b.str("clan").byte(3);
        b.intv(1000 - i);
    }
    return b;
}

TEST_F(ResIslandEvent, RankingsAppendThePlayerWhenNotListed) {
    // This reply comes first because its totals supply the value of the appended row: 1000 for
    // gold and 30 for dark elixir.
    answer(event_cmd::RES_ISLAND_INFO, 0, info(0, 0, 0, 0, 0));
    Body b;
    rankingList(b, 50, 1000);    // gold: 50 others
    rankingList(b, 4, 75, true); // elixir: the player third (75, 76, 77, ...)
    rankingList(b, 0, 0);        // dark elixir: nobody
    answer(event_cmd::RES_ISLAND_RANKING, 0, b);
    EXPECT_TRUE(view.has("ranking"));
    ResIslandRankingData* r = ResIslandRankingData::getInstance();

    const auto& gold = r->rows(ResIslandRankingData::kGold);
    ASSERT_EQ(gold.size(), 51u);
    EXPECT_EQ(gold.back().userId, 77);
    EXPECT_EQ(gold.back().value, 1000) << "the player's gold total of 7063";
    ASSERT_TRUE(r->select(ResIslandRankingData::kGold));
    // look takes the row index and the id of the player, so index 50 is the appended row. Its tint
    // is the player's green, and it has no top mark.
    ResIslandRankingData::RowLook last = r->look(50, 77);
    EXPECT_EQ(last.rank, "50+");
    EXPECT_EQ(last.tint, engine::Color3B(120, 255, 115));
    EXPECT_FALSE(last.topMark);
    // Row 0 belongs to somebody else and is yellow, while row 3, the fourth, is plain white.
    EXPECT_EQ(r->look(0, 77).tint, engine::Color3B(255, 255, 0));
    EXPECT_EQ(r->look(3, 77).tint, engine::Color3B(255, 255, 255));

    ASSERT_TRUE(r->select(ResIslandRankingData::kElixir));
    // User 77 is already in this list, so no row is added and the size stays at 4.
    EXPECT_EQ(r->selectedRows().size(), 4u);
    // For a listed player the rank is the index plus one, without a plus sign. Being the player's
    // own row wins over a place at the top for the tint, yet the top mark stays.
    const ResIslandRankingData::RowLook third = r->look(2, 77);
    EXPECT_EQ(third.rank, "3");
    EXPECT_EQ(third.tint, engine::Color3B(120, 255, 115)) << "green, not yellow";
    EXPECT_TRUE(third.topMark);
    EXPECT_EQ(r->selectedRows()[2].clanName, "clan");

    ASSERT_TRUE(r->select(ResIslandRankingData::kDarkElixir));
    ASSERT_EQ(r->selectedRows().size(), 1u);
    EXPECT_EQ(r->look(0, 77).rank, "0+");
    EXPECT_EQ(r->selectedRows()[0].value, 30);
}

TEST_F(ResIslandEvent, ARankingThatLiesAboutItsCountChangesNothing) {
    Body good;
    // The ids are 1 and 2, so the player is appended and the gold list holds three rows before the
    // broken reply arrives.
    rankingList(good, 2, 1);
    rankingList(good, 0, 0);
    rankingList(good, 0, 0);
    answer(event_cmd::RES_ISLAND_RANKING, 0, good);
    ASSERT_EQ(ResIslandRankingData::getInstance()->rows(ResIslandRankingData::kGold).size(), 3u);
    // The good reply has already recorded "ranking"; without clearing, the check below would find
    // that old entry.
    view.calls.clear();

    Body cut;
    // The count promises 40 rows and the body ends after one. The reply has to be read to its end
    // before the stored lists are replaced; otherwise the one complete row would push out the
    // three good ones.
    cut.byte(40).intv(1).str("a").intv(0).intv(5);
    answer(event_cmd::RES_ISLAND_RANKING, 0, cut);
    EXPECT_FALSE(view.has("ranking"));
    EXPECT_EQ(ResIslandRankingData::getInstance()->rows(ResIslandRankingData::kGold).size(), 3u);
}

} // namespace
