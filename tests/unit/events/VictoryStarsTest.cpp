// The victory-star tiers: what each row shows for the day's stars, the price of the missing stars
// and when it is asked about, a collection kept until the server's answer (7021 paid, 7022 free)
// with its G given back on a refusal, the server's tier list, and the day's end.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/VictoryStars.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/CollectStarGUI.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// Unix seconds. At UTC+7 this is 05:13:20 in the morning, 18800 s after the midnight that the
// day-end test uses.
constexpr long kNow = 1700000000;

// Fixture for the tier window. A test sets the tiers with configure, the day's stars with info,
// then opens the window and taps. What goes out gathers in sent, refusals in reported, and the
// account's G and star lists are read straight from data. A reply arrives only when a test
// delivers it, so the state between a tap and its answer can be checked.
class VictoryStars : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The gift table is stored under its file name ahead of JsonMgr's init below. Sections a,
        // b and c turn up as the gifts of tiers 0, 1 and 2: row 0 shows 2 of gift 1, row 1 has two
        // gifts, and row 2's single count is 0.
        engine::UserDefault::getInstance()->setStringForKey(
            "VicStarGift.json",
            R"({"a": {"1": {"1": 2}}, "b": {"6": {"1": 1}, "7": {"2": 3}}, "c": {"10": {"2": 0}}})");
        JsonMgr::getInstance()->init();
        // Three tiers at 5, 10 and 20 stars. The second list is the G asked for each missing star
        // of the same tier, so tier 1 costs 40 a star.
        configure({5, 10, 20}, {20, 40, 60});
        data = GameDataMgr::getInstance();
        // The game state and the payment switch are static and outlive a test, so each test sets
        // them again.
        GameDataMgr::gameState = 0;
        GameDataMgr::paymentOn = false;
        data->myInfo.userId = 11;
        data->myInfo.coin = 1000;
        CityMgr::getInstance();
        Utility::setCurTime(kNow);
        testing_support::recordPackets(sent);
        // Keeps refusals only: a code of 0 is success and is skipped, which lets a test count the
        // entries of reported directly. The lambda holds this, so TearDown has to drop it before
        // the fixture dies.
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            if (code != 0) reported.push_back({command, code});
        };
    }
    void TearDown() override {
        // Both observers are static and write into members of this fixture. Left in place, the
        // next packet or error report would reach a destroyed object.
        ServerCommunication::sendObserver = nullptr;
        ServerCommunication::errorReportObserver = nullptr;
        EventConfig::rawConfig.reset();
        DialogStage::TearDown();
    }
    // Writes the two lists as the event config's JSON and puts it in place of the earlier
    // document. The lists may differ in length, which the last test relies on.
    static void configure(const std::vector<int>& require, const std::vector<int>& rates) {
        // Makes a JSON array: {5, 10} becomes [5,10] and an empty vector becomes []. The comma
        // goes before every element but the first.
        const auto list = [](const std::vector<int>& v) {
            std::string s = "[";
            for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
            return s + "]";
        };
        auto doc = std::make_unique<rapidjson::Document>();
        doc->Parse(("{\"vicStarRequire\": " + list(require) + ", \"vicStarRateG\": " + list(rates) + "}").c_str());
        EventConfig::rawConfig = std::move(doc);
    }
    // Delivers the day's state as the server sends it: the stars as a short, a count byte, then a
    // tier byte and a status byte for each pair. Status 2 stands for a collected tier; a tier
    // listed with 1 is still open.
    void info(int stars, const std::vector<std::pair<int, int>>& tiers) {
        Body b;
        b.shortv(stars).byte(static_cast<int>(tiers.size()));
        for (const auto& t : tiers) b.byte(t.first).byte(t.second);
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(event_cmd::VIC_STAR_INFO, 0, b)));
    }
    // Shows the window and runs one frame, so that the rows can be read as soon as this returns.
    CollectStarGUI* open() {
        CollectStarGUI* window = CollectStarGUI::getInstance();
        window->showDialog();
        step(1.f / 60);
        return window;
    }
    // Null when the table has no slot for that tier, which the first test asserts against before
    // it looks inside the rows.
    CustomExt::UIWidget* row(CollectStarGUI* window, int tier) {
        CollectStarSlot* slot = window->rowAt(tier);
        return slot ? slot->getRow() : nullptr;
    }
    // The commands in sending order without the item info requests, which may go out beside a
    // collection and would upset the exact comparisons.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& p : sent)
            if (p.command != player_cmd::GET_ITEM_INFO) out.push_back(p.command);
        return out;
    }
    // A reply with an empty body, where code 0 is a yes and another code a refusal. The assertion
    // ends this helper and not the calling test.
    void answer(int command, int code) {
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(command, code, Body())));
    }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
    // Command and non-zero code of each reported refusal, in order.
    std::vector<std::pair<int, int>> reported;
};

// Seven stars against 5, 10 and 20: tier 0 is reached, tier 1 lacks 3 and tier 2 lacks 13. No tier
// is listed as collected.
TEST_F(VictoryStars, SevenStarsOpenTheFirstTierAndPriceTheOthers) {
    info(7, {});
    CollectStarGUI* window = open();
    ASSERT_EQ(window->numberOfCellsInTableView(window->getTable()), 3);
    CustomExt::UIWidget* first = row(window, 0);
    CustomExt::UIWidget* second = row(window, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_TRUE(isShown(first, "reward_button"));
    EXPECT_FALSE(isShown(first, "panel_reward"));
    EXPECT_NE(hostedButton(first, "reward_button")->getChildByTag(141), nullptr) << "the collect caption";
    // The progress stops at the requirement, so 7 stars read 5/5 and not 7/5.
    EXPECT_EQ(labelText(first, "progress_label"), "5/5");
    EXPECT_EQ(labelText(first, "num_gift_1"), "2");

    EXPECT_FALSE(isShown(second, "reward_button")) << "locked until tier 0 is collected";
    EXPECT_TRUE(isShown(second, "finished"));
    EXPECT_EQ(labelText(second, "cost"), "120") << "3 missing stars at 40";
    EXPECT_EQ(labelText(second, "progress_label"), "7/10");
    EXPECT_EQ(labelText(second, "labelRequireStar"), "10");
    EXPECT_EQ(labelText(second, "num_gift_2"), "3");
    EXPECT_FALSE(isShown(second, "panel_gift_3")) << "two gifts";
    // 20 - 7 = 13 missing stars at 60 G each.
    EXPECT_EQ(labelText(row(window, 2), "cost"), "780");
    EXPECT_FALSE(isShown(row(window, 2), "panel_gift_1")) << "a count of 0 is no gift";
    window->remove();
}

TEST_F(VictoryStars, ThePriceIsAskedAboutAboveTheThresholdAndWithinTheG) {
    struct Case {
        const char* name;
        int stars; // tier 0 needs 200 at 1 G a star: the price is 200 - stars
        long long g;
        bool asks, sent;
    };
    // The question appears above 100 G: a price of 100 is sent straight away and 101 asks first.
    // Having exactly the price, 150 of 150, is enough, while 149 neither asks nor sends. With all
    // 200 stars the tier goes out at no cost, even with 0 G.
    const Case cases[] = {
        {"at the threshold", 100, 500, false, true},   {"one above", 99, 500, true, true},
        {"the player's whole G", 50, 150, true, true}, {"more than the player has", 50, 149, false, false},
        {"reached: free", 200, 0, false, true},
    };
    configure({200}, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both singletons are made anew for each case, or a collection still waiting from the
        // previous pass would block this one. They go before info, so that the new case's stars
        // reach fresh objects.
        VicStarMgr::destroyInstance();
        CollectStarGUI::destroyInstance();
        info(c.stars, {});
        data->myInfo.coin = c.g;
        CollectStarGUI* window = open();
        // Cleared after the window is open, so that what remains comes from the tap.
        sent.clear();
        window->getReward(hostedButton(row(window, 0), "reward_button"), 32);
        step(1.f / 60);
        // The clamp to 200 keeps the missing stars from going below zero. 50 stars give a price of
        // 150, 200 stars give 0.
        EXPECT_EQ(victory_stars::asksConfirmation(200 - std::min(c.stars, 200), c.g), c.asks);
        CustomDialog* box = CustomDialog::getCurInstance();
        // The text is compared as well as the box's presence, because a player short of G can get
        // a different box, which must not count as the question.
        const bool asked = box && box->isRunning() && box->getText() == localizedText("CONFIRM_QUICK_FINISH");
        EXPECT_EQ(asked, c.asks);
        if (asked) {
            EXPECT_TRUE(commands().empty()) << "nothing before the accept";
            box->accept(nullptr, 32);
            // Gives the accepted dialog 20 frames, a third of a second, before the packet and the
            // G are checked.
            for (int i = 0; i < 20; ++i) step(1.f / 60);
        }
        const bool paid = c.stars < 200;
        // A tier with missing stars and a reached one go out under different commands, and the
        // vector comparison also proves that a single packet left.
        EXPECT_EQ(commands(),
                  c.sent ? std::vector<int>{paid ? event_cmd::QUICK_REWARD_VIC_STAR : event_cmd::GET_REWARD_VIC_STAR}
                         : std::vector<int>{});
        // No answer is delivered in this test, so the G is seen to go when the request is sent:
        // 500 - 101 leaves 399, and an unsent case keeps its full amount.
        EXPECT_EQ(data->myInfo.coin, c.sent ? c.g - (200 - std::min(c.stars, 200)) : c.g);
        // Closes a box that is still up, so that the next case does not find it as the current
        // one.
        if (box && box->isRunning()) box->remove(nullptr);
        window->remove();
    }
}

// Tier 1 costs 120 G here, 3 missing stars at 40. The G goes at the tap, while the collected mark
// and the raised star count wait for the server's answer.
TEST_F(VictoryStars, APaidTierIsCollectedOnTheServersYesAndGivenBackOnARefusal) {
    info(7, {{0, 2}});
    CollectStarGUI* window = open();
    ASSERT_TRUE(isShown(row(window, 1), "reward_button")) << "tier 0 collected opens tier 1";
    data->myInfo.coin = 100; // 120 is more: no question, the purchase offer
    window->getReward(hostedButton(row(window, 1), "reward_button"), 32);
    EXPECT_TRUE(commands().empty());
    data->myInfo.coin = 1000;

    struct Case {
        const char* name;
        int code;
        bool collected;
        int stars;
        long long coin;
    };
    // The refusal has to run first. It puts back 1000 G, 7 stars and an open tier 1, which is the
    // state the accepted pass starts from.
    const Case cases[] = {
        {"refused", 9, false, 7, 1000},
        {"accepted", 0, true, 10, 880},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        reported.clear();
        // 120 > 100: asked first.
        window->getReward(hostedButton(row(window, 1), "reward_button"), 32);
        ASSERT_NE(CustomDialog::getCurInstance(), nullptr);
        CustomDialog::getCurInstance()->accept(nullptr, 32);
        for (int i = 0; i < 20; ++i) step(1.f / 60);
        EXPECT_EQ(commands(), std::vector<int>{event_cmd::QUICK_REWARD_VIC_STAR});
        // The request carries the tier's index in one byte and no price.
        EXPECT_EQ(sent.front().body, Body().byte(1).bytes());
        EXPECT_EQ(data->myInfo.coin, 880) << "paid at once";
        EXPECT_FALSE(VicStarMgr::getInstance()->isCollected(1)) << "not before the answer";
        // A second tap while it waits sends nothing.
        window->getReward();
        EXPECT_EQ(commands().size(), 1u);

        // A refusal returns the 120 G, 880 + 120 = 1000. A yes keeps the 880 and lifts the stars
        // from 7 to the 10 that tier 1 requires.
        answer(event_cmd::QUICK_REWARD_VIC_STAR, c.code);
        EXPECT_EQ(VicStarMgr::getInstance()->isCollected(1), c.collected);
        EXPECT_EQ(data->vicStarCount, c.stars) << "a paid tier raises the stars to its own";
        EXPECT_EQ(data->myInfo.coin, c.coin);
        EXPECT_EQ(reported.size(), c.code ? 1u : 0u) << "the refusal's code reaches the messages";
        EXPECT_EQ(isShown(row(window, 1), "reward_button"), !c.collected);
        // Collecting tier 1 unlocks tier 2 although 10 of its 20 stars are missing; the lock
        // depends on the previous tier and not on the stars.
        EXPECT_EQ(isShown(row(window, 2), "reward_button"), c.collected);
    }
    // The two lists run in parallel: A holds the tier, B its status at the same index. Tier 0 came
    // from the server's list and tier 1 was added by the accepted answer.
    EXPECT_EQ(data->vicStarListA, (std::vector<int>{0, 1}));
    EXPECT_EQ(data->vicStarListB, (std::vector<int>{2, 2}));
    // An answer with nothing waiting changes nothing.
    answer(event_cmd::GET_REWARD_VIC_STAR, 0);
    // With nothing pending the answer cannot be tied to a tier, so a stray yes must not collect
    // the next open one.
    EXPECT_FALSE(VicStarMgr::getInstance()->isCollected(2));
    window->remove();
}

TEST_F(VictoryStars, TheServersTierListIsMarkedAndKeptInStep) {
    // Tier 0 listed but not collected; tier 200 is no tier of the three and is ignored.
    info(12, {{0, 1}, {200, 2}});
    VicStarMgr* stars = VicStarMgr::getInstance();
    stars->loadConfig();
    EXPECT_FALSE(stars->isCollected(0));
    EXPECT_TRUE(stars->canCollect(0));
    EXPECT_FALSE(stars->canCollect(200));
    EXPECT_TRUE(log->contains("the server's tier 200 is not one of the 3 tiers"));
    EXPECT_EQ(stars->countReady(), 1) << "two reached, one marked collected";

    // Twelve stars cover tier 0's 5, so this is the free collection and its answer comes under the
    // free command.
    ASSERT_TRUE(stars->collect(0));
    answer(event_cmd::GET_REWARD_VIC_STAR, 0);
    // Tier 200 is ignored as a tier but keeps its place in the stored lists, so the entries of A
    // and B stay paired.
    EXPECT_EQ(data->vicStarListA, (std::vector<int>{0, 200})) << "the listed tier takes its status";
    EXPECT_EQ(data->vicStarListB, (std::vector<int>{2, 2}));
    // A free collection leaves the star count alone.
    EXPECT_EQ(data->vicStarCount, 12);
    ASSERT_TRUE(stars->collect(1));
    answer(event_cmd::GET_REWARD_VIC_STAR, 0);
    EXPECT_EQ(data->vicStarListA, (std::vector<int>{0, 200, 1})) << "an unlisted tier is appended";
    EXPECT_EQ(data->vicStarListB, (std::vector<int>{2, 2, 2}));
}

TEST_F(VictoryStars, TheDayEndsAt235959LocalTime) {
    // The offset is global to the process, so the last line of the test sets it back to zero for
    // the tests that follow.
    engine::SystemClock::setUtcOffsetSeconds(7 * 3600);
    const long long midnightLocal = 1699981200; // 2023-11-15 00:00 at UTC+7
    // The day's last second is 86399 s after its midnight. That second still maps to itself, and
    // the second before midnight is the end of the previous day.
    EXPECT_EQ(victory_stars::endOfDay(midnightLocal), midnightLocal + 86399);
    EXPECT_EQ(victory_stars::endOfDay(midnightLocal + 86399), midnightLocal + 86399);
    EXPECT_EQ(victory_stars::endOfDay(midnightLocal - 1), midnightLocal - 1);

    // 86000 s into the day leaves 86399 - 86000 = 399 s on the window's clock.
    Utility::setCurTime(midnightLocal + 86000);
    info(7, {{0, 2}});
    CollectStarGUI* window = open();
    EXPECT_TRUE(VicStarMgr::getInstance()->isCollected(0));
    EXPECT_EQ(labelText(window->getRoot(), "labelTime"), Utility::timeToStringCap(399));

    // One second past the day's end, with the window still open, so the change of day has to
    // happen under a visible table.
    Utility::setCurTime(midnightLocal + 86400);
    // 70 frames are a little over one second, so the reset is not required in the very first
    // frame.
    for (int i = 0; i < 70; ++i) step(1.f / 60);
    EXPECT_FALSE(VicStarMgr::getInstance()->isCollected(0));
    EXPECT_EQ(data->vicStarCount, 0);
    EXPECT_TRUE(data->vicStarListA.empty());
    EXPECT_TRUE(data->vicStarListB.empty());
    // The end has moved on to the new day: 86400 + 86399 s after the first midnight.
    EXPECT_EQ(VicStarMgr::getInstance()->getEndOfDay(), midnightLocal + 2 * 86400 - 1);
    // With nothing collected and 0 stars, tier 0 is on offer again and shows its full requirement.
    EXPECT_TRUE(isShown(row(window, 0), "reward_button"));
    EXPECT_EQ(labelText(row(window, 0), "progress_label"), "0/5");
    window->remove();
    engine::SystemClock::setUtcOffsetSeconds(0);
}

TEST_F(VictoryStars, ATierWithoutItsPriceIsLeftOut) {
    // Three requirements but one price: tier 0 has both values and the other two are dropped.
    configure({5, 10, 20}, {20});
    VicStarMgr* stars = VicStarMgr::getInstance();
    stars->loadConfig();
    EXPECT_EQ(stars->tierCount(), 1);
    // 20 missing stars at 2,000,000,000 make 40,000,000,000, far beyond an int. The price stays at
    // the largest int and does not wrap to a small or negative number.
    EXPECT_EQ(victory_stars::price(20, 2000000000, 0), 2147483647) << "held at the int range";
}

} // namespace
