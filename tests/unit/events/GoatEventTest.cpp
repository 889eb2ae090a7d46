// The goat event's manager: the state of the city shown (7029), whom a goat may go to, room for
// the free gift, goats that arrive (7030, 7031, 7034), the lucky item (7035) and the shop's and
// the stable's purchases undone on a refusal (7031, 7032, 7038).
#include "support/CityData.h"
#include "support/CityMapStage.h"
#include "support/DialogStage.h"
#include "support/LogCapture.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Event/ListGoatGUI.h"
#include "Game/GUIs/Event/UpgradeTHGiftDialog.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/PlayerCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using wire_bytes::Body;

// Five food cost 10 G; the stable holds 4, 6, 8, 10 or 12 goats by level.
constexpr const char* kGoatConfig = R"({
  "config": {"requireFood": [0, 0, 12, 20]},
  "foodShop": [{"money": 10, "num": 5}, {"money": 18, "num": 10}, {"money": 40, "num": 25}],
  "goatShop": [{"money": 30, "num": 1}, {"money": 50, "num": 2}, {"money": 90, "num": 4}],
  "freeGift": [{"id": 0, "level": 1, "num": 2}, {"id": 31, "level": 1, "num": 5}],
  "goatCap": [
    {"numCanDrop": 1, "numCanReceive": 2, "requireMedal": 0, "maxCapacity": 4},
    {"numCanDrop": 2, "numCanReceive": 3, "requireMedal": 10, "maxCapacity": 6},
    {"numCanDrop": 3, "numCanReceive": 4, "requireMedal": 20, "maxCapacity": 8},
    {"numCanDrop": 4, "numCanReceive": 5, "requireMedal": 40, "maxCapacity": 10},
    {"numCanDrop": 5, "numCanReceive": 6, "requireMedal": 80, "maxCapacity": 12}],
  "goatBonus": [[], [{"id": 1001, "level": 1, "num": 2}]]
})";

// A plain copy of the values that identify a goat, so whole lists can be compared with EXPECT_EQ
// without touching the map objects.
struct Goat {
    int id;
    int level;
    int giverId;
    std::string name;
    bool operator==(const Goat& o) const {
        return id == o.id && level == o.level && giverId == o.giverId && name == o.name;
    }
};

// The wire order of one goat: id as int, level as byte, giver as int, then the name. It appends to
// the given body and returns it, so a caller can write a count first and chain goats after it.
Body& goat(Body& b, const Goat& g) { return b.intv(g.id).byte(g.level).intv(g.giverId).str(g.name); }

// A 7029 body: stable level 2, gift not taken, 35 medals, score 90, 1 received, sent to 7 and 8,
// offers 0 and 2 bought, and these goats.
Body infoBody(const std::vector<Goat>& goats, int campLevel = 2) {
    Body b;
    b.byte(campLevel).boolean(false).intv(35).intv(90).byte(1);
    // Each list starts with its length in one byte, followed by the entries as ints.
    b.byte(2).intv(7).intv(8);
    // Here the position is the offer and the value tells whether it was bought, unlike the list
    // above, which holds the ids of players.
    b.byte(3).intv(1).intv(0).intv(1);
    // The count is a single byte, so a body can announce at most 255 goats.
    b.byte(static_cast<int>(goats.size()));
    for (const Goat& g : goats) goat(b, g);
    // The closing int makes a cut body detectable even when the goat list is empty; the truncation
    // case below relies on this.
    b.intv(4444);
    return b;
}

// The manager is a singleton that lives on between tests. That is why the fixture resets it with
// fresh, and why tests with a table of cases call fresh again in each round.
class GoatEventTest : public dialog_testing::DialogStage {
protected:
    // The configuration must be registered before fresh, which makes the manager load it. Packets
    // are recorded only afterwards, so a test does not see anything sent during set-up.
    void SetUp() override {
        DialogStage::SetUp();
        testing_support::useSampleCityMap();
        testing_support::useConfig({{"GoatEvent.json", kGoatConfig}});
        testing_support::placeFootprint(1, "TOW_1", 20, 20, 4, 4);
        GameDataMgr::gameState = GameState::kOwnCity;
        GameDataMgr::paymentOn = false;
        fresh();
        testing_support::recordPackets(sent);
    }
    // The goats are removed while the stage still stands, before the base class takes it down. The
    // observer goes first, as it fills a vector owned by this fixture.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        mgr()->removeAllGoat();
        ListGoatGUI::destroyInstance();
        UpgradeTHGiftDialog::destroyInstance();
        DialogStage::TearDown();
    }
    // The manager as it is made, on this configuration.
    static void fresh() {
        GoatEventMgr* m = mgr();
        m->removeAllGoat();
        m->loadConfig();
        m->campLevel = m->medals = m->score = m->receivedCount = 0;
        // Set to true so that the false in the information reply shows up as a real change.
        m->freeGiftReceived = true;
        m->sentTo.clear();
        // An empty list means that no offer was bought; it grows when an offer is bought.
        m->goatBought.clear();
        m->setState(0);
    }
    static GoatEventMgr* mgr() { return GoatEventMgr::getInstance(); }
    static GameDataMgr* data() { return GameDataMgr::getInstance(); }
    // The goats keep the manager's own order and are not sorted, so comparisons also check that
    // new goats are added behind those already there.
    static std::vector<Goat> goatsHeld() {
        std::vector<Goat> out;
        for (const GoatCity* g : mgr()->getGoats()) out.push_back({g->id, g->level, g->giverId, g->giverName});
        return out;
    }
    int sentCount(int command) const {
        int n = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const testing_support::SentPacket& s : sent) n += s.command == command;
        return n;
    }
    std::vector<testing_support::SentPacket> sent;
};

// ---- the state of the city shown --------------------------------------------------------------

TEST_F(GoatEventTest, TheInformationReplyReplacesTheStateAndAddsItsGoats) {
    mgr()->createGoat(1, 1, 0, "here before");
    // Stale entries that do not occur in the reply: 99 must vanish, and the single 0 must become
    // three entries, which shows that both lists are replaced and not merged.
    mgr()->sentTo = {99};
    mgr()->goatBought = {0};
    ASSERT_TRUE(reply_fixtures::deliver(
        wire_bytes::reply(event_cmd::GOAT_EVENT_INFO, 0, infoBody({{21, 2, 7, "Ada"}, {22, 3, 0, ""}}))));
    EXPECT_EQ(mgr()->campLevel, 2);
    EXPECT_FALSE(mgr()->freeGiftReceived);
    EXPECT_EQ(mgr()->medals, 35);
    EXPECT_EQ(mgr()->score, 90);
    EXPECT_EQ(mgr()->receivedCount, 1);
    EXPECT_EQ(mgr()->sentTo, (std::vector<int>{7, 8}));
    EXPECT_EQ(mgr()->goatBought, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(mgr()->infoTail, 4444);
    // Goats behave differently from the other lists: the one already here stays in front and the
    // reply's goats are added in their order.
    EXPECT_EQ(goatsHeld(), (std::vector<Goat>{{1, 1, 0, "here before"}, {21, 2, 7, "Ada"}, {22, 3, 0, ""}}));
    // The limits of stable level 2.
    EXPECT_EQ(mgr()->cap().numCanDrop, 3);
    EXPECT_EQ(mgr()->cap().numCanReceive, 4);
    EXPECT_EQ(mgr()->cap().requireMedal, 20);
    EXPECT_EQ(mgr()->cap().maxCapacity, 8);
    // The same city's info again: the goats already here are not made a second time.
    ASSERT_TRUE(reply_fixtures::deliver(
        wire_bytes::reply(event_cmd::GOAT_EVENT_INFO, 0, infoBody({{21, 2, 7, "Ada"}, {1, 1, 0, "here before"}}))));
    // Goats are matched by id. 21 and 1 are known and not added again, and 22, which this reply
    // does not mention, stays in the city.
    EXPECT_EQ(goatsHeld(), (std::vector<Goat>{{1, 1, 0, "here before"}, {21, 2, 7, "Ada"}, {22, 3, 0, ""}}));
}

TEST_F(GoatEventTest, AnInformationReplyThatCannotBeTrustedChangesNothing) {
    struct Case {
        const char* name;
        int error;
        Body body;
        bool logged;
    };
    Body lyingCount;
    // The list of recipients claims 200 ids but holds one. The reader has to notice the end of the
    // body instead of filling the list with made-up ids.
    lyingCount.byte(1).boolean(false).intv(35).intv(90).byte(1).byte(200).intv(7);
    // Levels 1 to 3 are accepted, as the test above shows with 2 and 3, so 0 and 4 are the nearest
    // values outside on either side.
    Body noGoatLevel = infoBody({{21, 0, 7, "Ada"}});
    Body tooHighGoat = infoBody({{21, 4, 7, "Ada"}});
    Body noTail;
    const std::vector<char> whole = infoBody({}).bytes();
    // Copies all bytes but the last, so everything up to the closing int is intact and only that
    // int is incomplete. Values stored while reading would be caught here.
    for (size_t i = 0; i + 1 < whole.size(); ++i) noTail.byte(whole[i]);
    // The configuration has stable levels 0 to 4, so 5 is the first without an entry. 255 is the
    // byte form of -1.
    const Case cases[] = {
        {"refused", 5, Body(), false},
        {"a stable level beyond the top", 0, infoBody({}, 5), true},
        {"a stable level below 0", 0, infoBody({}, 255), true},
        {"a count beyond the body", 0, lyingCount, true},
        {"a goat of level 0", 0, noGoatLevel, true},
        {"a goat of level 4", 0, tooHighGoat, true},
        {"the body ends early", 0, noTail, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // These values differ both from the defaults and from those in the bodies, so a reply
        // taken in part would show up in the checks below.
        mgr()->medals = 3;
        mgr()->sentTo = {99};
        testing_support::LogCapture log;
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_EVENT_INFO, c.error, c.body)));
        EXPECT_EQ(mgr()->campLevel, 0);
        EXPECT_EQ(mgr()->medals, 3);
        EXPECT_EQ(mgr()->sentTo, std::vector<int>{99});
        EXPECT_TRUE(mgr()->getGoats().empty());
        EXPECT_EQ(mgr()->cap().maxCapacity, 4);
        // A refusal is a regular answer and must not be logged as a malformed body; the other rows
        // must be.
        EXPECT_EQ(log.contains("short or malformed body"), c.logged);
    }
}

// ---- sending a goat ---------------------------------------------------------------------------

TEST_F(GoatEventTest, TheDropCheckLooksAtTheRecipientBeforeTheLimit) {
    struct Case {
        const char* name;
        std::vector<int> sentTo;
        int campLevel; // 1 sends two a day; 9 has no entry, so none
        int userId;
        int state;
    };
    // Level 1 allows two goats a day. With {6, 5} both reasons apply to player 5, and having sent
    // to that player wins over the limit. Level 9 has no entry and counts as a limit of 0, yet the
    // recipient is still looked at first.
    const Case cases[] = {
        {"nobody yet", {}, 1, 5, GoatEventMgr::kMayDrop},
        {"another player, room left", {6}, 1, 5, GoatEventMgr::kMayDrop},
        {"already sent to, room left", {5}, 1, 5, GoatEventMgr::kAlreadySent},
        {"already sent to, the limit reached", {6, 5}, 1, 5, GoatEventMgr::kAlreadySent},
        {"the limit reached", {6, 7}, 1, 5, GoatEventMgr::kDropLimit},
        {"no sending at all", {}, 9, 5, GoatEventMgr::kDropLimit},
        {"no sending at all, already sent to", {5}, 9, 5, GoatEventMgr::kAlreadySent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mgr()->sentTo = c.sentTo;
        mgr()->campLevel = c.campLevel;
        // The check returns its verdict through the manager's state, not as a result, so a caller
        // reads getState afterwards.
        mgr()->checkCanDropGoat(c.userId);
        EXPECT_EQ(mgr()->getState(), c.state);
    }
}

TEST_F(GoatEventTest, SendingAGoatGoesOnlyWhenTheCheckAllowsIt) {
    struct Case {
        const char* name;
        std::vector<int> sentTo;
        const char* notice; // null: the request goes
    };
    const Case cases[] = {
        {"allowed", {}, nullptr},
        {"already sent to", {5}, "ALREADY_SENT_GOAT"},
        {"the limit reached", {6, 7}, "FULL_DROP_GOAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Notices from the previous round would otherwise be counted in this one, as the
        // comparison below covers the whole list.
        TextNotify::destroyInstance();
        sent.clear();
        mgr()->campLevel = 1; // two a day
        mgr()->sentTo = c.sentTo;
        mgr()->sendDropGoat(5);
        EXPECT_EQ(sentCount(event_cmd::DROP_GOAT), c.notice ? 0 : 1);
        // Comparing whole lists checks that a blocked request shows exactly one notice and that an
        // allowed one shows none.
        const std::vector<std::string> want = c.notice ? std::vector<std::string>{localizedText(c.notice)}
                                                       : std::vector<std::string>{};
        EXPECT_EQ(testing_support::noticeTexts(), want);
    }
}

// ---- goats that arrive ------------------------------------------------------------------------

TEST_F(GoatEventTest, TheFreeGiftNeedsThreeFreePlaces) {
    struct Case {
        int campLevel; // 0 holds 4, 1 holds 6; 9 has no entry, so none
        int goats;
        bool room;
    };
    // Free places are the capacity minus the goats held. At level 0, 4 - 2 leaves 2 and is too
    // few, while 4 - 1 leaves 3 and is just enough. At level 1 the same edge lies between 3 and 4
    // goats of 6. A level without an entry has no room, even with an empty stable.
    const Case cases[] = {{0, 2, false}, {0, 1, true}, {1, 3, true}, {1, 4, false}, {9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stable level " + std::to_string(c.campLevel) + ", " + std::to_string(c.goats) + " goats");
        fresh();
        for (int i = 0; i < c.goats; ++i) mgr()->createGoat(i + 1, 1, 0, "");
        mgr()->campLevel = c.campLevel;
        EXPECT_EQ(mgr()->canReceiveFreeGoat(), c.room);
    }
}

TEST_F(GoatEventTest, FreeAndBoughtGoatsJoinTheCity) {
    // Both replies share one layout, a count byte followed by the goats, and must have the same
    // effect on the city.
    for (int command : {event_cmd::GOAT_FREE, event_cmd::BUY_GOAT}) {
        SCOPED_TRACE(command);
        fresh();
        Body b;
        b.byte(2);
        goat(b, {31, 1, 0, ""});
        goat(b, {32, 2, 9, "Bo"});
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, 0, b)));
        EXPECT_EQ(goatsHeld(), (std::vector<Goat>{{31, 1, 0, ""}, {32, 2, 9, "Bo"}}));
        // The refusal has an empty body, so the error has to be checked before a count is read.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, 4, Body())));
        EXPECT_EQ(goatsHeld().size(), 2u) << "a refusal brings none";
    }
}

TEST_F(GoatEventTest, AGoatFromAFriendArrivesOnlyInTheOwnCity) {
    struct Case {
        const char* name;
        int state;
        bool arrives;
    };
    // Only the first state shows the player's own city. In the others the goat must not be placed,
    // counted or announced.
    const Case cases[] = {
        {"own city", GameState::kOwnCity, true},
        {"visiting", GameState::kVisit, false},
        {"in a battle", GameState::kAttack, false},
        {"on the world map", GameState::kWorldMap, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        TextNotify::destroyInstance();
        GameDataMgr::gameState = c.state;
        Body b;
        // This reply carries exactly one goat with no count byte in front, unlike the free and
        // bought goats.
        goat(b, {41, 1, 12, "Cy"});
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_FROM_FRIEND, 0, b)));
        EXPECT_EQ(goatsHeld(), (c.arrives ? std::vector<Goat>{{41, 1, 12, "Cy"}} : std::vector<Goat>{}));
        EXPECT_EQ(mgr()->receivedCount, c.arrives ? 1 : 0);
        const std::vector<std::string> notices = testing_support::noticeTexts();
        EXPECT_EQ(notices.size(), c.arrives ? 1u : 0u);
        // EXPECT_EQ does not stop the test, so the list is checked again before its first entry is
        // read.
        if (c.arrives && !notices.empty()) {
            EXPECT_EQ(notices[0], "Cy sent you a goat!");
            EXPECT_EQ(notices[0].find("@name"), std::string::npos) << notices[0];
        }
    }
    // The state is static and would stay at the last row's value after the test.
    GameDataMgr::gameState = GameState::kOwnCity;
}

TEST_F(GoatEventTest, TheLuckyItemShowsItsContentsAndAsksForTheInventory) {
    Body b;
    // After the count byte each item has a byte for its type, a byte for its level and a short for
    // its count: first 31, 1, 5, then 0, 2, 3.
    b.byte(2).byte(31).byte(1).shortv(5).byte(0).byte(2).shortv(3);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::OPEN_LUCKY_ITEM, 0, b)));
    const UpgradeTHGiftDialog* dialog = UpgradeTHGiftDialog::getCurInstance();
    ASSERT_TRUE(dialog && dialog->isShowing());
    std::vector<std::vector<int>> shown;
    for (const DataInventoryItem& i : dialog->getItems()) shown.push_back({i.type, i.level, i.count});
    EXPECT_EQ(shown, (std::vector<std::vector<int>>{{31, 1, 5}, {0, 2, 3}}));
    // The dialog shows the items from the reply itself, while the player's stock is fetched with
    // one separate request.
    EXPECT_EQ(sentCount(player_cmd::GET_ITEM_INFO), 1);
}

// ---- purchases undone on a refusal -------------------------------------------------------------

TEST_F(GoatEventTest, ARefusedGoatOfferGivesTheGBackAndIsOnSaleAgain) {
    // 0 stands for an accepted purchase and 6 for a refusal, so both outcomes start from the same
    // state.
    for (int error : {0, 6}) {
        SCOPED_TRACE(error);
        fresh();
        data()->setMoney({{"coin", 100}});
        ASSERT_EQ(mgr()->buyGoat(1), GoatEventMgr::GoatBuy::kSent);
        // The G is taken and the offer marked when the request is sent, before any answer. Offer 1
        // costs 50 of the 100.
        EXPECT_EQ(data()->getMoney("coin"), 50);
        // The list was empty, so marking offer 1 also has to create an entry for offer 0, with the
        // value 0.
        EXPECT_EQ(mgr()->goatBought, (std::vector<int>{0, 1}));
        Body b;
        b.byte(0);
        // An accepted reply needs its count byte, here 0 goats, so that only the G and the mark
        // are tested. A refusal comes without a body.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::BUY_GOAT, error, error ? Body() : b)));
        EXPECT_EQ(data()->getMoney("coin"), error ? 100 : 50);
        // The mark goes back to 0 while the list keeps its length, so the offer can be bought
        // again.
        EXPECT_EQ(mgr()->goatBought, (std::vector<int>{0, error ? 0 : 1}));
    }
}

TEST_F(GoatEventTest, AGoatOfferNeedsRoomForAllItsGoatsBeforeAnyGIsSpent) {
    using Buy = GoatEventMgr::GoatBuy;
    struct Case {
        const char* name;
        int held; // goats in the stable of 4 places
        int offer;
        long long coin;
        Buy result;
    };
    // The stable at level 0 has 4 places. With 3 goats, offer 0 brings one and fits, while offer 1
    // brings two and would make 5. Offers are numbered 0 to 2, so 3 does not exist.
    const Case cases[] = {
        {"the last place", 3, 0, 100, Buy::kSent},   {"two goats for one place", 3, 1, 100, Buy::kNoRoom},
        {"a full stable", 4, 0, 100, Buy::kNoRoom},  {"room but too little G", 0, 0, 10, Buy::kNoMoney},
        {"no such offer", 0, 3, 100, Buy::kNoOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        for (int i = 0; i < c.held; ++i) mgr()->createGoat(i + 1, 1, 0, "");
        data()->setMoney({{"coin", c.coin}});
        sent.clear();
        EXPECT_EQ(mgr()->buyGoat(c.offer), c.result);
        const bool bought = c.result == Buy::kSent;
        EXPECT_EQ(sentCount(event_cmd::BUY_GOAT), bought ? 1 : 0);
        // Only offer 0, at 30 G, succeeds in these rows, so a fixed price is enough. In all other
        // rows the G must be untouched.
        EXPECT_EQ(data()->getMoney("coin"), bought ? c.coin - 30 : c.coin);
    }
}

TEST_F(GoatEventTest, ARefusedFoodPackGivesTheGBackAndTakesTheFood) {
    struct Case {
        const char* name;
        int error;
        int eaten; // food used before the answer
        int foodLeft;
        long long coinLeft;
    };
    // Pack 1 gives 10 food for 18 G. From 2 food and 100 G, acceptance leaves 12 and 82, and a
    // refusal returns to 2 and 100. If 8 were eaten meanwhile, 4 remain; taking back 10 stops at 0
    // instead of -6, and the full 18 G are still returned.
    const Case cases[] = {
        {"accepted", 0, 0, 12, 82},
        {"refused", 3, 0, 2, 100},
        {"refused after a goat ate some", 3, 8, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        data()->setMoney({{"coin", 100}});
        // Adds the difference to 2, whatever was held before, because fresh does not reset the
        // player's food.
        data()->addNumOfItem(GoatEventMgr::kFoodItem, 2 - data()->getNumOfItem(GoatEventMgr::kFoodItem));
        sent.clear();
        ASSERT_TRUE(mgr()->buyFood(1));
        EXPECT_EQ(sentCount(event_cmd::BUY_FOOD), 1);
        // The food is already credited while the answer is still outstanding, which is why some of
        // it can be eaten before a refusal.
        EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), 12);
        data()->addNumOfItem(GoatEventMgr::kFoodItem, -c.eaten);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::BUY_FOOD, c.error, Body())));
        EXPECT_EQ(data()->getNumOfItem(GoatEventMgr::kFoodItem), c.foodLeft);
        EXPECT_EQ(data()->getMoney("coin"), c.coinLeft);
    }
    // Without the G nothing is bought or sent.
    fresh();
    data()->setMoney({{"coin", 5}});
    sent.clear();
    EXPECT_FALSE(mgr()->buyFood(0));
    EXPECT_EQ(sentCount(event_cmd::BUY_FOOD), 0);
}

TEST_F(GoatEventTest, ARefusedStableUpgradeRestoresTheLevelAndTheMedals) {
    for (int error : {0, 9}) {
        SCOPED_TRACE(error);
        fresh();
        // The price is taken from the level to be reached: level 2 needs 20 medals, so 25 become
        // 5. The 10 listed for level 1 itself play no part.
        mgr()->campLevel = 1;
        mgr()->medals = 25;
        sent.clear();
        ASSERT_TRUE(mgr()->upgradeStable());
        EXPECT_EQ(sentCount(event_cmd::UPGRADE_STABLE), 1);
        EXPECT_EQ(mgr()->campLevel, 2);
        EXPECT_EQ(mgr()->medals, 5);
        // The new limits apply at once, before the server has answered.
        EXPECT_EQ(mgr()->cap().maxCapacity, 8);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::UPGRADE_STABLE, error, Body())));
        EXPECT_EQ(mgr()->campLevel, error ? 1 : 2);
        EXPECT_EQ(mgr()->medals, error ? 25 : 5);
        // The limits follow the level back down on a refusal, so capacity and goats per day cannot
        // stay at the higher level.
        EXPECT_EQ(mgr()->cap().maxCapacity, error ? 6 : 8);
        EXPECT_EQ(mgr()->cap().numCanDrop, error ? 2 : 3);
    }
    // A state that arrives before the answer is the server's: the refusal then undoes nothing.
    fresh();
    mgr()->campLevel = 1;
    mgr()->medals = 25;
    ASSERT_TRUE(mgr()->upgradeStable());
    // This reply brings level 2 and 35 medals and replaces the state from which the upgrade was
    // reckoned. The refusal that follows must not go back to level 1 or return the 20 medals on
    // top of the server's 35.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::GOAT_EVENT_INFO, 0, infoBody({}))));
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::UPGRADE_STABLE, 9, Body())));
    EXPECT_EQ(mgr()->campLevel, 2);
    EXPECT_EQ(mgr()->medals, 35);
    // Short of medals, or at the top: nothing.
    fresh();
    mgr()->campLevel = 1;
    // One medal less than the 20 needed for level 2.
    mgr()->medals = 19;
    EXPECT_FALSE(mgr()->upgradeStable());
    mgr()->campLevel = GoatEventMgr::kTopCampLevel;
    // Plenty of medals, so only the top level itself can be the reason for the refusal.
    mgr()->medals = 1000;
    EXPECT_FALSE(mgr()->upgradeStable());
    EXPECT_EQ(mgr()->campLevel, GoatEventMgr::kTopCampLevel);
}

// ---- the rows --------------------------------------------------------------------------------

TEST_F(GoatEventTest, EveryGoatRowReportsARefusalsCode) {
    std::vector<std::pair<int, int>> reports;
    // The lambda writes into a local vector by reference, so the observer must be cleared before
    // the test returns.
    ServerCommunication::errorReportObserver = [&reports](int command, int code) {
        reports.emplace_back(command, code);
    };
    for (int command :
         {event_cmd::GOAT_EVENT_INFO, event_cmd::GOAT_FREE, event_cmd::BUY_GOAT, event_cmd::BUY_FOOD,
          event_cmd::GOAT_FROM_FRIEND, event_cmd::OPEN_LUCKY_ITEM, event_cmd::UPGRADE_STABLE, event_cmd::GOAT_RANK}) {
        SCOPED_TRACE(command);
        reports.clear();
        // An empty body is enough, because a refusal must be recognised by its code before any
        // field is read.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, 9, Body())));
        // Exactly one report is expected, with the command it belongs to. A handler that dropped
        // the code or reported it twice would fail here.
        EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{command, 9}}));
    }
    ServerCommunication::errorReportObserver = nullptr;
}

} // namespace
