// The bomber event: the bombers and the G charged from 7070, the spin's guards and its answer
// (a refusal or a chest that is none frees the dialog), the soldier's walk to the chest's wall,
// the gift credited by type, the charge label and the tutorial once a day.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Events/BomberMgr.h"
#include "Game/GUIs/Bomber/Bomber.h"
#include "Game/GUIs/Bomber/BomberGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/EventTutorial.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/Items/GiftLists.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataListener.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/CityData.h"
#include "support/NoticeTexts.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"
#include "widgets/UIWidget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using layout_widgets::labelText;
using wire_bytes::Body;

// Every clock reading in these tests starts from this second count, and the time-out and daily
// cases add offsets to it, so no result depends on the real clock.
constexpr long kNow = 1700000000;
// Chest 0 gives gold, chest 5 dark elixir and G, chest 7 item 14.
constexpr const char* kConfig = R"({"config": {"gPoint": 200}, "gift": [
  {"16": {"1": 500}}, {"17": {"1": 10}}, {}, {}, {}, {"18": {"1": 80}, "0": {"1": 3}}, {}, {"14": {"1": 2}}]})";
// The order of the two pages matters: the configuration test compares the tutorial list as a
// sequence.
constexpr const char* kGuide = R"({"bomber": ["https://example.org/b1.jpg", "https://example.org/b2.jpg"]})";

// Each test drives the real manager and dialog: replies are built as wire bytes and delivered
// through the command handling, while sent packets are recorded in place of a server.
class BomberTest : public dialog_testing::DialogStage {
protected:
    // The order counts. The clock and the configuration must be in place before the manager is
    // destroyed and made anew, because the new instance already holds the configured gifts without
    // a loadConfig call from the test. Recording starts last, so sent begins empty for the test
    // body.
    void SetUp() override {
        DialogStage::SetUp();
        Utility::curTime = kNow;
        testing_support::useConfig({{"BomberEvent.json", kConfig}, {"GuideEvents.json", kGuide}});
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = GameState::kOwnCity;
        BomberMgr::destroyInstance();
        bomber = BomberMgr::getInstance();
        testing_support::recordPackets(sent);
    }
    // The observer goes first: recorded packets land in a member of this fixture, which is gone
    // once the test ends.
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // A failed assertion here only leaves this helper; the calling test runs on and fails at its
    // own checks.
    void answer(int command, int code, const Body& body = Body()) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, body)));
    }
    // The wire order is bombers, then G charged, both as ints. Unless the manager asked first with
    // getInfo, this reply also raises a notice.
    void info(int bombers, int charged) { answer(event_cmd::BOMBER_INFO, 0, Body().intv(bombers).intv(charged)); }
    // The one second step lets the opening finish before widgets are read. The result can be null,
    // so callers that use it assert it first.
    BomberGUI* open() {
        bomber->showBomberGui();
        step(1.f);
        return BomberGUI::getCurInstance();
    }
    // An instance may still exist after closing, so running and visible are tested as well.
    bool dialogUp() const {
        const BomberGUI* d = BomberGUI::getCurInstance();
        return d && d->isRunning() && d->isVisible();
    }
    int spins() const { return testing_support::countOf(sent, event_cmd::BOMBER_SPIN); }
    // Logic ticks until the soldier is home again (or the limit).
    int walk(BomberGUI* d, int limit = 1000) {
        int n = 0;
        while (n < limit && (d->getSoldier()->getState() != Bomber::kIdle || n == 0)) {
            bomber->loop();
            ++n;
        }
        return n;
    }

    GameDataMgr* data = nullptr;
    BomberMgr* bomber = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

TEST_F(BomberTest, TheConfigurationGivesTheChestsTheirGiftsAndTheGPerBomber) {
    // The value is static and outlives the manager, so a test that changes it relies on the next
    // SetUp to load 200 again.
    EXPECT_EQ(BomberMgr::NUM_G_BUY_ONE_BOMBER, 200);
    ASSERT_EQ(bomber->chestGifts.size(), 8u);
    ASSERT_EQ(bomber->giftOf(0).size(), 1u);
    EXPECT_EQ(bomber->giftOf(0)[0].type, 16);
    EXPECT_EQ(bomber->giftOf(0)[0].count, 500);
    // Chest 2 is configured with an empty object, while 8 and -1 lie outside the eight chests. All
    // of them give an empty list, so callers need no range check of their own.
    EXPECT_TRUE(bomber->giftOf(2).empty());
    EXPECT_TRUE(bomber->giftOf(8).empty());
    EXPECT_TRUE(bomber->giftOf(-1).empty());
    EXPECT_EQ(bomber->tutorialUrls,
              (std::vector<std::string>{"https://example.org/b1.jpg", "https://example.org/b2.jpg"}));
    // A G per bomber of 0 would make every goal 0: the last good value stays.
    testing_support::useConfig({{"BomberEvent.json", R"({"config": {"gPoint": 0}, "gift": []})"}});
    // 300 differs from both the 200 loaded at set-up and the 0 in the new configuration, so
    // finding it afterwards proves that the load left the value alone.
    BomberMgr::NUM_G_BUY_ONE_BOMBER = 300;
    bomber->loadConfig();
    EXPECT_EQ(BomberMgr::NUM_G_BUY_ONE_BOMBER, 300);
}

TEST_F(BomberTest, TheChargeLabelCountsTowardsTheNextBomber) {
    struct Case {
        int perBomber;
        int charged;
        const char* shown;
    };
    // The goal is the next full multiple above the charge, (charged / perBomber + 1) x perBomber.
    // With 450 at 200 each, 450 / 200 is 2 and the goal 600. An exact multiple moves on: 400 shows
    // 600, while 399 still shows 400. Thousands get a comma.
    const Case cases[] = {
        {200, 450, "450/600"}, {200, 0, "0/200"}, {200, 400, "400/600"}, {200, 399, "399/400"}, {1000, 1, "1/1,000"}};
    BomberGUI* d = open();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charged);
        BomberMgr::NUM_G_BUY_ONE_BOMBER = c.perBomber;
        // The reply arrives with the dialog already open, so this also checks that an open dialog
        // redraws its label.
        info(1, c.charged);
        const std::string label = labelText(d->getRoot(), "lb_g_need_charge");
        // The label is split at its first space into caption and numbers, so the translated
        // caption must not contain a space itself.
        EXPECT_EQ(label.substr(label.find(' ') + 1), c.shown);
        EXPECT_EQ(label.substr(0, label.find(' ')), localizedText("L_Charge"));
    }
}

TEST_F(BomberTest, TheStateReplyStoresTheCountsAndAnUnaskedOneIsAnnounced) {
    // Notices are counted relative to this size, so any left from set-up do not disturb the check.
    const size_t before = testing_support::noticeTexts().size();
    info(3, 450); // nobody asked
    EXPECT_EQ(bomber->bombers, 3);
    EXPECT_EQ(bomber->gCharged, 450);
    const std::vector<std::string> notices = testing_support::noticeTexts();
    ASSERT_EQ(notices.size(), before + 1);
    EXPECT_EQ(notices.back(), Utility::replaceString(localizedText("L_Receive_Bomber"), "@number", "3"));
    // The answer to the own request is not announced.
    bomber->getInfo();
    info(4, 600);
    EXPECT_EQ(testing_support::noticeTexts().size(), before + 1);
    // The answer uses up the request mark. If it stayed set, the next unasked reply would go
    // without its notice.
    EXPECT_FALSE(bomber->infoRequested);
    // A refusal changes nothing.
    answer(event_cmd::BOMBER_INFO, 3);
    // The refusal carries no body; the 4 from the last good reply must remain.
    EXPECT_EQ(bomber->bombers, 4);
    // Cut short: nothing taken.
    answer(event_cmd::BOMBER_INFO, 0, Body().intv(9));
    // Only the first of the two ints is present. Both have to be read before either is stored, or
    // the count would now be 9.
    EXPECT_EQ(bomber->bombers, 4);
}

TEST_F(BomberTest, ASpinNeedsABomberAndNoSpinUnderWay) {
    struct Case {
        const char* name;
        int bombers;
        bool pending;
        bool sent;
    };
    const Case cases[] = {{"no bomber", 0, false, false},
                          {"a negative count", -1, false, false},
                          {"one bomber", 1, false, true},
                          {"one under way", 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // The fields are set directly, so each row tests the guard alone, without a reply or a
        // dialog.
        bomber->bombers = c.bombers;
        bomber->spinPending = c.pending;
        EXPECT_EQ(bomber->spinGacha(), c.sent);
        EXPECT_EQ(spins(), c.sent ? 1 : 0);
        // A refused spin must leave the mark as it was: still set in the last row, still clear in
        // the rows without a bomber.
        EXPECT_EQ(bomber->spinPending, c.sent || c.pending);
    }
}

TEST_F(BomberTest, NoBomberDisablesTheSpinAndShowsTheCountInRed) {
    BomberGUI* d = open();
    ASSERT_NE(d, nullptr);
    // Going from 0 to 2 in the same dialog shows that the button and the colour recover when
    // bombers arrive.
    for (int held : {0, 2}) {
        SCOPED_TRACE(held);
        info(held, 0);
        EXPECT_EQ(labelText(d->getRoot(), "lb_num_bomber"), "x" + std::to_string(held));
        EXPECT_EQ(layout_widgets::hostedButton(d->getRoot(), "btn_spin")->isEnabled(), held > 0);
        const engine::Color3B colour = layout_widgets::find(d->getRoot(), "lb_num_bomber")->getColor();
        // One component is enough to tell the two colours apart: 255 with bombers, 0 without.
        EXPECT_EQ(colour.g, held > 0 ? 255 : 0);
    }
}

TEST_F(BomberTest, ARefusedOrMalformedSpinLetsTheDialogCloseAgain) {
    struct Case {
        const char* name;
        int code;
        Body body;
    };
    // Valid chests are 0 to 7, so 8 is the first one past the end and 255 the largest a byte can
    // carry. The last row reports success but has no byte to read.
    const Case cases[] = {{"refused", 5, Body()},
                          {"chest 8 of 0..7", 0, Body().byte(8)},
                          {"chest 255", 0, Body().byte(255)},
                          {"no chest at all", 0, Body()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BomberGUI* d = open();
        ASSERT_NE(d, nullptr);
        info(2, 0);
        ASSERT_TRUE(bomber->spinGacha());
        // While the spin is pending, close has no effect. The same call after the answer must
        // succeed, which shows that the answer released the dialog.
        d->close(nullptr, 0);
        step(1.f);
        EXPECT_TRUE(dialogUp()) << "refused while the spin is under way";
        answer(event_cmd::BOMBER_SPIN, c.code, c.body);
        EXPECT_FALSE(bomber->spinPending);
        // A bomber is spent when a valid chest arrives, not when the request is sent, so there is
        // nothing to give back here.
        EXPECT_EQ(bomber->bombers, 2) << "no bomber spent";
        EXPECT_EQ(d->getSoldier()->getState(), Bomber::kIdle);
        d->close(nullptr, 0);
        step(1.f);
        EXPECT_FALSE(dialogUp());
    }
}

TEST_F(BomberTest, ASpinWithoutAnAnswerIsGivenUpAndALateAnswerOpensNothing) {
    BomberGUI* d = open();
    ASSERT_NE(d, nullptr);
    info(2, 0);
    ASSERT_TRUE(bomber->spinGacha());
    // The limit is inclusive: one second before kAnswerSeconds the spin still waits, at exactly
    // kAnswerSeconds it is dropped.
    Utility::curTime = kNow + BomberMgr::kAnswerSeconds - 1;
    bomber->loop();
    EXPECT_TRUE(bomber->spinPending) << "still waiting";
    Utility::curTime = kNow + BomberMgr::kAnswerSeconds;
    bomber->loop();
    EXPECT_FALSE(bomber->spinPending);
    EXPECT_EQ(bomber->bombers, 2);
    d->close(nullptr, 0);
    step(1.f);
    EXPECT_FALSE(dialogUp());
    // An answered spin is not given up while its gift waits.
    open();
    ASSERT_TRUE(bomber->spinGacha());
    answer(event_cmd::BOMBER_SPIN, 0, Body().byte(3));
    // The check is called directly instead of through loop, so the soldier does not move and only
    // the elapsed time can end the spin. Once a chest is known, even ten times the limit must not
    // end it.
    Utility::curTime += 10 * BomberMgr::kAnswerSeconds;
    bomber->checkSpinAnswer(Utility::curTime);
    EXPECT_TRUE(bomber->spinPending);
}

TEST_F(BomberTest, TheSoldierStopsHalfAWallShortOfTheChestsWall) {
    const engine::Vec2 wall(300, 200);
    // Half of the wall height 40 is 20, added for chests 4 and 5 and subtracted for 2 and 3. The
    // side changes between chest 3 and chest 4: from y 200 the targets are 180 and 220.
    EXPECT_EQ(BomberGUI::chestTarget(5, wall, 40), engine::Vec2(300, 220));
    EXPECT_EQ(BomberGUI::chestTarget(2, wall, 40), engine::Vec2(300, 180));
    EXPECT_EQ(BomberGUI::chestTarget(3, wall, 40), engine::Vec2(300, 180));
    EXPECT_EQ(BomberGUI::chestTarget(4, wall, 40), engine::Vec2(300, 220));
}

TEST_F(BomberTest, AWalkTakesItsDistanceAtAHundredPointsASecond) {
    struct Case {
        double dx, dy;
        int ticks;
    };
    // ticks = int(int(|dx| + |dy|) / 100 x 30), at least one.
    const Case cases[] = {{150, 0, 45}, {-150, 0, 45}, {0, -200, 60}, {99.9, 0, 29}, {10, 5, 4}, {0, 0, 1}, {1, 1, 1}};
    // The distance is cut to a whole number before the division: 99.9 becomes 99, and 29.7 ticks
    // become 29. 10 and 5 make 15, 4.5 ticks, so 4. A distance of 0 or 2 would give no tick and is
    // raised to one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(Bomber::walkTicks(c.dx, c.dy), c.ticks);
    }
    struct Dir {
        engine::Vec2 to;
        int dir;
    };
    // A sideways move decides before an upward one: (5, 9) gives 3. A sideways part of only 0.5
    // does not count, so (0.5, 1) gives the same 1 as (0, 9). Standing still gives the same 5 as
    // moving down.
    const Dir dirs[] = {{{-5, 0}, 7}, {{5, 9}, 3}, {{0, 0}, 5}, {{0, -9}, 5}, {{0.5f, 1}, 1}, {{0, 9}, 1}};
    for (const Dir& d : dirs) EXPECT_EQ(Bomber::getDir(engine::Vec2(0, 0), d.to), d.dir);
}

TEST_F(BomberTest, AChestOpensAfterTheWalkAndTheBlastAndItsGiftIsCredited) {
    BomberGUI* d = open();
    ASSERT_NE(d, nullptr);
    info(2, 0);
    Bomber* soldier = d->getSoldier();
    // Read before the spin, as the soldier has to return to exactly this point after the blast.
    const engine::Vec2 home = soldier->getPos();
    const CustomExt::UIWidget* wall = layout_widgets::find(d->getRoot(), "img_wall_1");
    ASSERT_NE(wall, nullptr);
    const engine::Vec2 target = BomberGUI::chestTarget(0, wall->getPosition(), wall->getContentSize().height);
    // Starting from zero with ample capacity, the full 500 of chest 0 must appear, with nothing
    // cut off by the storage.
    data->myInfo.gold = 0;
    testing_support::giveCapacities(100000, 100000, 0);

    ASSERT_TRUE(bomber->spinGacha());
    answer(event_cmd::BOMBER_SPIN, 0, Body().byte(0));
    // The bomber is spent as soon as the chest is known, long before the gift is credited.
    EXPECT_EQ(bomber->bombers, 1);
    EXPECT_EQ(soldier->getState(), Bomber::kWalking);
    // Along the ground first, then up to the wall.
    const int across = Bomber::walkTicks(target.x - home.x, 0);
    for (int i = 0; i < across; ++i) bomber->loop();
    EXPECT_EQ(soldier->getPos(), engine::Vec2(target.x, home.y));
    const int up = Bomber::walkTicks(0, target.y - home.y);
    // The two legs are timed separately, each rounded down on its own, so the total may differ
    // from one walkTicks call over both distances.
    for (int i = 0; i < up; ++i) bomber->loop();
    EXPECT_EQ(soldier->getPos(), target);
    EXPECT_EQ(soldier->getState(), Bomber::kAttacking);
    d->close(nullptr, 0);
    step(0.1f);
    EXPECT_TRUE(dialogUp()) << "the exit is idle during the walk";
    for (int i = 0; i < Bomber::kAttackTicks; ++i) bomber->loop();
    EXPECT_EQ(soldier->getState(), Bomber::kBlownUp);
    // The wall is still whole when the blast begins; it breaks only after the kBlownUpTicks below.
    EXPECT_EQ(d->wallFrame(0), BomberGUI::kWallFrame);
    for (int i = 0; i < Bomber::kBlownUpTicks; ++i) bomber->loop();
    EXPECT_EQ(soldier->getState(), Bomber::kIdle);
    EXPECT_EQ(soldier->getPos(), home);
    EXPECT_EQ(d->wallFrame(0), BomberGUI::kBrokenWallFrame);
    EXPECT_EQ(d->chestFrame(0), BomberGUI::kOpenedChestFrame);
    // The neighbouring wall must stay whole: only the chest from the answer is opened.
    EXPECT_EQ(d->wallFrame(1), BomberGUI::kWallFrame);

    // The gift dialog does not appear in the tick that brings the soldier home, so time has to
    // pass before it is looked up.
    step(0.6f);
    FriendInviteGiftDialog* gift = FriendInviteGiftDialog::getCurInstance();
    ASSERT_NE(gift, nullptr);
    ASSERT_EQ(gift->getItems().size(), 1u);
    EXPECT_EQ(gift->getItems()[0].type, 16);
    EXPECT_TRUE(bomber->spinPending) << "held until the gift is accepted";
    // Accepting does three things checked below: it credits the gift, ends the spin and puts the
    // wall and chest back to their closed frames for the next one.
    gift->onButtonClick(nullptr, 0);
    step(1.f);
    EXPECT_EQ(data->myInfo.gold, 500);
    EXPECT_FALSE(bomber->spinPending);
    EXPECT_EQ(d->wallFrame(0), BomberGUI::kWallFrame);
    EXPECT_EQ(d->chestFrame(0), BomberGUI::kChestFrame);
}

TEST_F(BomberTest, TheGiftIsCreditedByType) {
    data->myInfo.coin = 10;
    // 950 + 80 would be 1030; the amount stops at the capacity of 1000 and the other 30 are lost.
    // The G has no such limit, so 10 + 3 is 13.
    data->myInfo.darkElixir = 950;
    testing_support::giveCapacities(1000, 1000, 1000);
    bomber->receiveGift(5); // 80 dark elixir with 50 room, and 3 G
    EXPECT_EQ(data->myInfo.darkElixir, 1000);
    EXPECT_EQ(data->myInfo.coin, 13);
    testing_support::giveCapacities(1000, 1000, 0);
    data->myInfo.darkElixir = 0;
    bomber->receiveGift(5);
    EXPECT_EQ(data->myInfo.darkElixir, 0) << "no storage, no dark elixir";
    // Item 14 only onto a record the player holds.
    EXPECT_EQ(data->getNumOfItem(14), 0);
    bomber->receiveGift(7);
    EXPECT_EQ(data->getNumOfItem(14), 0);
    // With one piece held, the same chest now adds its 2, giving 3. The earlier call, made without
    // a record, leaves nothing behind that would be added later.
    data->addItem(gift_lists::itemOf(14, 1, 1));
    bomber->receiveGift(7);
    EXPECT_EQ(data->getNumOfItem(14), 3);
}

TEST_F(BomberTest, TheTutorialOpensOnTheFirstOpeningOfADay) {
    // The time of the last showing is stored under a key per user, so players sharing a device
    // each get their own first opening.
    const std::string key = data->getKeyForUser(BomberGUI::kFirstShowKey);
    struct Case {
        long now;
        bool tutorial;
    };
    // The rows build on each other through the stored time: the second finds the first one's stamp
    // of the same day, the third is 86400 seconds, a full day, later, and the fourth compares with
    // the third's stamp.
    const Case cases[] = {{kNow, true}, {kNow + 60, false}, {kNow + 86400, true}, {kNow + 86400 + 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        Utility::curTime = c.now;
        // A tutorial left from the previous round would otherwise be taken for one opened in this
        // round.
        EventTutorialSmallDialog::destroyInstance();
        BomberGUI* d = open();
        ASSERT_NE(d, nullptr);
        EventTutorialSmallDialog* tutorial = EventTutorialSmallDialog::getCurInstance();
        EXPECT_EQ(tutorial != nullptr && tutorial->isRunning(), c.tutorial);
        if (c.tutorial) {
            // The stamp is the opening time in seconds, written as decimal text.
            EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(key.c_str(), ""), std::to_string(c.now));
        }
        if (tutorial) tutorial->remove();
        d->close(nullptr, 0);
        step(1.f);
    }
}

// Raised and cleared badges share one list with a + or - in front, so a test can check their order
// as well as their number.
struct BadgeLog : GameDataListener {
    void onBadgeRaised(const std::string& b) override { seen.push_back("+" + b); }
    void onBadgeCleared(const std::string& b) override { seen.push_back("-" + b); }
    std::vector<std::string> seen;
};

TEST_F(BomberTest, TheBadgeRisesWithBombersAndGoesWhenTheLastIsSpent) {
    BadgeLog badges;
    GameDataMgr::addListener(&badges);
    // G charged without a bomber raises no badge; the count of bombers decides.
    info(0, 100);
    EXPECT_TRUE(badges.seen.empty());
    info(2, 400);
    EXPECT_EQ(badges.seen, (std::vector<std::string>{"+btn_bomber"}));
    BomberGUI* d = open();
    ASSERT_NE(d, nullptr);
    d->close(nullptr, 0);
    step(1.f);
    EXPECT_EQ(badges.seen.size(), 1u) << "bombers left: the badge stays";
    open();
    // The count is set directly, with no reply, so the badge can be cleared only by the dialog's
    // closing, which has to look at the count again.
    bomber->bombers = 0;
    d->close(nullptr, 0);
    step(1.f);
    EXPECT_EQ(badges.seen.back(), "-btn_bomber");
    // The listener is a local object registered by address, so it must be removed before it goes
    // out of scope.
    GameDataMgr::removeListener(&badges);
}

} // namespace
