// The daily quest track and the goblin shop: which quest and chest the record opens, the chest
// claimed once with its random gift (a type-13 one left out), the restart within "maxTimes",
// the quest's text, and a good bought only on a quick tap with enough devil coins, from checked
// 6008 contents.
#include "support/DialogStage.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIScollView.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/DailyQuestGUI.h"
#include "Game/GUIs/Event/GoblinQuestInfo.h"
#include "Game/GUIs/Event/GoblinShop.h"
#include "Game/GUIs/Items/ReceiveItemGUI.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "support/WireBytes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::labelText;
using wire_bytes::Body;

// Shared set-up for the track and, through GoblinShopTest, the shop. A test first puts a record in
// GameDataMgr with quest(), then opens the window on it, drives the window by its own methods or
// by taps, and checks the outcome in the widgets, in data and in the commands gathered in sent.
class DailyQuests : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        auto* defaults = engine::UserDefault::getInstance();
        // Every step gives 10 gold packs, a type-13 entry and one above 100 (both no gifts).
        std::string steps = "[";
        // Builds an array of arrays, one gift list per step. The comma goes in front of each list
        // except the first, so the closing bracket added below completes valid JSON.
        for (int i = 0; i < DailyQuestGUI::kSteps; ++i)
            steps +=
                std::string(i ? "," : "") +
                R"([{"id": 1, "level": 1, "number": 10}, {"id": 13, "level": 1, "number": 1}, {"id": 101, "level": 1, "number": 1}])";
        defaults->setStringForKey("DailyGift.json", steps + "]");
        defaults->setStringForKey(
            "ChestGift.json",
            R"([{"list": [{"id": 2, "level": 1, "number": 5}, {"id": 13, "level": 1, "number": 1}]}])");
        defaults->setStringForKey("DailyOther.json",
                                  R"({"maxTimes": 3, "money": [20, 40, 80], "moneyRenew": 10, "maxRenew": 2})");
        // The price is 5 at every index, so the quick finish test can expect a cost of 5 without
        // caring which step is open.
        defaults->setStringForKey("DailyConfig.json", R"({"money": [5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5]})");
        // Shop replies name a good by its index in this array, not by its id: good 0 costs 10
        // devil coins and good 1 costs 20. There is no good 2, which the refused contents rely on.
        defaults->setStringForKey("DailyShop.json", R"([{"id": 1, "level": 1, "number": 2, "money": 10},
            {"id": 2, "level": 1, "number": 3, "money": 20}])");
        // The texts above are stored first, so a configuration read during init finds this test's
        // values.
        JsonMgr::getInstance()->init();
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        GameDataMgr::paymentOn = false;
        data->myInfo.userId = 11;
        data->myInfo.coin = 1000;
        CityMgr::getInstance();
        Utility::setCurTime(1700000000);
        // Recording starts last, which keeps anything sent during the set-up out of the counts.
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The recorder fills a vector owned by this fixture. It is unhooked before the base class
        // tears the stage down, so a packet sent while dialogs close cannot reach it.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // Writes the record directly, with no server reply. A progress equal to target makes the quest
    // finished, as in quest(2, 5, 5); step 15 lies past the last step and means that the whole
    // track is done.
    void quest(int step, int progress, int target, int resetCount = 0) {
        DailyQuestData q;
        q.params = "TRAIN";
        q.step = step;
        q.progress = progress;
        q.number = target;
        q.resetCount = resetCount;
        data->setDailyQuest(q);
    }
    // The record has to be set before this call, because the tests read the widgets after the
    // single frame run here.
    DailyQuestGUI* openTrack() {
        DailyQuestGUI* track = DailyQuestGUI::getInstance();
        track->startDialog();
        step(1.f / 60);
        return track;
    }
    // Counts since the last sent.clear(); tests that loop over cases clear the list so that each
    // case counts from zero.
    int sentOf(int command) const { return testing_support::countOf(sent, command); }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

// The picture is a child of the button hosted in the chest's widget, and its node name is the
// image path. A missing button or picture gives an empty string, so the comparison fails with a
// readable message instead of a crash.
std::string chestShown(DailyQuestGUI* track, int i) {
    fr::Button* chest = hostedButton(track->getRoot(), "chest_" + std::to_string(i));
    engine::Node* picture = chest ? chest->getChildByTag(DailyQuestGUI::kChestPictureTag) : nullptr;
    return picture ? picture->getName() : "";
}

// A button that cannot be found reads as disabled.
bool enabled(DailyQuestGUI* track, const std::string& name) {
    fr::Button* b = hostedButton(track->getRoot(), name);
    return b && b->isEnabled();
}

TEST_F(DailyQuests, TheTrackFollowsTheRecord) {
    const struct {
        int step;
        bool finished;
    } cases[] = {{3, false}, {3, true}, {15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        quest(c.step, c.finished ? 5 : 1, 5);
        DailyQuestGUI* track = openTrack();
        for (int i = 0; i < DailyQuestGUI::kSteps; ++i) {
            // At most one quest button is live: for step 3 at 1 of 5 it is quest_3, at 5 of 5
            // none, and at step 15 none, since no index reaches 15.
            EXPECT_EQ(enabled(track, "quest_" + std::to_string(i)), i == c.step && !c.finished) << i;
            // The last chest has pictures of its own. With step 3, chests 0 to 2 expect
            // chest_3.png, the later ones chest_0.png and the last one chest_1.png; with step 15
            // the last turns to chest_4.png and all before it to chest_3.png.
            const std::string expected =
                i == DailyQuestGUI::kLastStep
                    ? (c.step < 15 ? "map_daily_quest/chest_1.png" : "map_daily_quest/chest_4.png")
                    : (i < c.step ? "map_daily_quest/chest_3.png" : "map_daily_quest/chest_0.png");
            EXPECT_EQ(chestShown(track, i), expected) << i;
        }
        EXPECT_EQ(enabled(track, "reset"), c.step > DailyQuestGUI::kLastStep);
        track->remove();
    }
}

TEST_F(DailyQuests, TheFinishedQuestsChestIsClaimedOnceWithoutATypeThirteenGift) {
    quest(2, 5, 5);
    DailyQuestGUI* track = openTrack();
    track->openChest(2);
    // The first call is still waiting for its reply, so this one must not send a second claim.
    track->openChest(2);
    EXPECT_EQ(sentOf(quest_cmd::DAILY_QUEST_REWARD), 1);
    EXPECT_TRUE(track->isChestPending());
    // A refusal lets the chest be asked for again.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(quest_cmd::DAILY_QUEST_REWARD, 5, Body())));
    track->openChest(2);
    EXPECT_EQ(sentOf(quest_cmd::DAILY_QUEST_REWARD), 2);
    // Another step's chest is only shown.
    track->openChest(4);
    EXPECT_EQ(sentOf(quest_cmd::DAILY_QUEST_REWARD), 2);

    // The last argument picks the random gift from ChestGift.json: 0 gives type 2 with a count of
    // 5, while 1 is the type-13 entry, which is dropped and leaves one gift. Of the step's own
    // three entries just the gold packs come through.
    const auto gifts = DailyQuestGUI::getGiftDailyQuest(2, 0, 0);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].type, 1);
    EXPECT_EQ(gifts[1].type, 2);
    EXPECT_EQ(gifts[1].count, 5);
    EXPECT_EQ(DailyQuestGUI::getGiftDailyQuest(2, 0, 1).size(), 1u); // the random gift of type 13
    // Before the claim the random gift is not known, so the preview puts a placeholder type in its
    // place, after the step's own gift.
    const auto preview = DailyQuestGUI::getGiftDailyQuestById(2);
    ASSERT_EQ(preview.size(), 2u);
    EXPECT_EQ(preview[1].type, DailyQuestGUI::kRandomGiftPlaceholder);
}

// The first run counts towards "maxTimes", so the restarts left are maxTimes - 1 - resetCount: 3 -
// 1 - 0 = 2, 3 - 1 - 2 = 0 and 1 - 1 - 0 = 0. At 0 the question must not appear.
TEST_F(DailyQuests, ARestartOnlyWithinMaxTimes) {
    const struct {
        const char* other;
        int resetCount;
        bool asked;
        const char* remaining;
    } cases[] = {
        {R"({"maxTimes": 3, "money": [20, 40, 80]})", 0, true, "2"},
        {R"({"maxTimes": 3, "money": [20, 40, 80]})", 2, false, "0"},
        {R"({"maxTimes": 1, "money": [20]})", 0, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        // The old instance goes before the new limits are stored, so openTrack() builds a window
        // under this case's text and not the previous one's.
        DailyQuestGUI::destroyInstance();
        engine::UserDefault::getInstance()->setStringForKey("DailyOther.json", c.other);
        quest(15, 5, 5, c.resetCount);
        DailyQuestGUI* track = openTrack();
        const std::string remaining = labelText(track->getRoot(), "count_reset");
        // Just the last character is compared, which leaves the wording of the label free; it
        // works because the expected counts have one digit.
        EXPECT_EQ(remaining.substr(remaining.size() - 1), c.remaining);
        const long long coins = data->myInfo.coin;
        track->resetQuest();
        CustomDialog* box = CustomDialog::getCurInstance();
        // The text is checked as well, so some other box on the screen does not pass for the
        // restart question.
        const bool asked = box && box->isRunning() && box->getText() == localizedText("CONFIRM_RESET_QUEST");
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            box->accept(nullptr, 32);
            step(1.f / 60, 20);
            // This is reached with no restart made yet, so the price is the first entry of
            // "money", 20.
            EXPECT_EQ(data->myInfo.coin, coins - 20);
        }
        EXPECT_EQ(sentOf(quest_cmd::RESET_QUEST), c.asked ? 1 : 0);
        sent.clear();
        track->remove();
        // A box that is still open would otherwise be found by getCurInstance() in the next case.
        if (box && box->isRunning()) box->close(nullptr, 32);
        step(1.f / 60, 20);
    }
}

// In "params" the part before the first underscore is the action and the rest the object:
// TRAIN_ARM_1 gives TRAIN and ARM_1. Without an underscore the object is ANY_TROOP. A DIE quest
// reads DESTROY when its object is a DEF one, but stays DIE for a TRAP one.
TEST_F(DailyQuests, TheQuestsText) {
    const struct {
        const char* params;
        const char* action;
        const char* object;
    } cases[] = {
        {"TRAIN", "TRAIN", "ANY_TROOP"}, {"DONATE", "DONATE", "ANY_TROOP"}, {"TRAIN_ARM_1", "TRAIN", "ARM_1"},
        {"DIE_TRAP_1", "DIE", "TRAP_1"}, {"DIE_DEF_1", "DESTROY", "DEF_1"},
    };
    for (const auto& c : cases) {
        DailyQuestData q;
        q.params = c.params;
        q.progress = 3;
        q.number = 10;
        EXPECT_EQ(GoblinQuestInfo::getInfoQuest(q), localizedText(c.action) + " 3/10 " + localizedText(c.object))
            << c.params;
    }
}

// No reply is delivered here: the payment of 5, the packet and the progress going from 2 to 5 all
// follow from the call itself. The record is read back from GameDataMgr, so a change made just to
// the dialog's own data would fail.
TEST_F(DailyQuests, AQuickFinishPaysAndFillsTheQuest) {
    quest(1, 2, 5);
    GoblinQuestInfo* info = GoblinQuestInfo::getInstance();
    info->startDialog(data->getDailyQuest(), 0);
    const long long coins = data->myInfo.coin;
    info->quickFinish();
    EXPECT_EQ(data->myInfo.coin, coins - 5);
    EXPECT_EQ(sentOf(quest_cmd::QUICK_FINISH_DAILY_QUEST), 1);
    EXPECT_EQ(data->getDailyQuest().progress, 5);
}

class GoblinShopTest : public DailyQuests {
protected:
    // Opens the window and answers its request at once. Each pair is a good's index and its state,
    // in slot order, so {{1, 0}, {0, 0}} puts the 20-coin good in slot 0.
    GoblinShop* openShop(const std::vector<std::pair<int, int>>& goods) {
        GoblinShop* shop = GoblinShop::getInstance();
        shop->startDialog();
        step(1.f / 60);
        deliverContents(shop, goods);
        return shop;
    }
    // Writes a zero, a time one hour after the clock set in SetUp, the count, then the pairs. A
    // count of -1 means the true number of goods; another value lets a test announce more goods
    // than the body holds.
    static std::vector<char> contents(const std::vector<std::pair<int, int>>& goods, int count = -1) {
        Body b;
        b.intv(0).dbl(1700000000 + 3600).intv(count < 0 ? static_cast<int>(goods.size()) : count);
        for (const auto& g : goods) b.intv(g.first).intv(g.second);
        return wire_bytes::reply(quest_cmd::GOBLIN_STORE, 0, b);
    }
    // Kept apart from openShop() because ASSERT_TRUE returns without a value and so compiles only
    // in a void function.
    void deliverContents(GoblinShop*, const std::vector<std::pair<int, int>>& goods) {
        ASSERT_TRUE(reply_fixtures::deliver(contents(goods)));
    }
    // Plays one touch on slot k: the press shows the info, the clock moves on by hand, and the
    // purchase is tried before the info is hidden. How long the slot was held decides, so 0.1 s
    // buys and 2 s does not.
    void press(GoblinShop* shop, int k, double seconds) {
        shop->showInfoItem(k);
        engine::SystemClock::advance(seconds);
        shop->buyItem(k);
        shop->hideInfoItem();
    }
    void coins(int n) { data->setNumOfItem(DataInventoryItem::kShopCoin, n); }
};

TEST_F(GoblinShopTest, AQuickTapWithEnoughCoinsBuysTheGood) {
    coins(0);
    data->addNumOfItem(DataInventoryItem::kShopCoin, 25);
    GoblinShop* shop = openShop({{1, 0}, {0, 0}});
    EXPECT_EQ(shop->getGoods(), (std::vector<int>{1, 0}));
    press(shop, 0, 0.1);
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_TRUE(box && box->isRunning());
    EXPECT_EQ(box->getText(), localizedText("CONFIRM_BUY_ITEM"));
    box->accept(nullptr, 32);
    step(1.f / 60, 20);
    const auto* buy = testing_support::lastOf(sent, quest_cmd::BUY_GOBLIN_SHOP);
    ASSERT_NE(buy, nullptr);
    // The packet carries the good's index, 1, and not the slot that was pressed, 0.
    EXPECT_EQ(buy->body, Body().intv(1).bytes());
    // 25 - 20 = 5, taken on accepting the box; no reply to the purchase is delivered before the
    // coins and the slot's state are checked.
    EXPECT_EQ(GoblinShop::getNumOfCoin(), 5);
    EXPECT_EQ(shop->getStates()[0], GoblinShop::kBought);
    EXPECT_FALSE(hostedButton(shop->getRoot(), "slot_1")->isEnabled());
}

TEST_F(GoblinShopTest, ALongPressOrTooFewCoinsSendsNothing) {
    data->addNumOfItem(DataInventoryItem::kShopCoin, 15);
    GoblinShop* shop = openShop({{1, 0}, {0, 0}});
    press(shop, 1, 2.0); // 10 coins, enough, but held 2 s
    EXPECT_FALSE(CustomDialog::isShowing());
    press(shop, 0, 0.1); // 20 coins, too few
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_TRUE(box && box->isRunning());
    EXPECT_EQ(box->getText(), localizedText("NOT_ENOUGH_DEVIL_COIN"));
    box->accept(nullptr, 32);
    step(1.f / 60, 20);
    // Even after the refusal box is accepted nothing may be sent, and the 15 coins stay.
    EXPECT_EQ(sentOf(quest_cmd::BUY_GOBLIN_SHOP), 0);
    EXPECT_EQ(GoblinShop::getNumOfCoin(), 15);
}

TEST_F(GoblinShopTest, ContentsOutsideTheShopChangeNothing) {
    GoblinShop* shop = openShop({{1, 0}});
    const std::vector<std::vector<char>> refused = {
        contents({{2, 0}}),                                                 // no such good
        contents({{-1, 0}}),                                                // no such good
        contents({{0, 2}}),                                                 // no such state
        contents({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}), // seven goods
        contents({{0, 0}}, 50),                                             // a count the body lacks
    };
    for (const auto& r : refused) {
        // Delivery succeeds for refused contents too; the refusal shows in the goods, still those
        // of the first reply, and in the request no longer pending, so the window does not wait
        // for ever.
        ASSERT_TRUE(reply_fixtures::deliver(r));
        EXPECT_EQ(shop->getGoods(), (std::vector<int>{1}));
        EXPECT_FALSE(shop->isRequestPending());
    }
}

} // namespace

namespace {

TEST_F(DailyQuests, ATapOnTheDoneQuestsChestCollectsIt) {
    quest(4, 5, 5);
    DailyQuestGUI* track = openTrack();
    step(1.f / 60, 30);
    // Unlike the direct openChest() calls above, this goes through touch handling, so the chest
    // must be enabled and reachable where it is drawn.
    tapNode(hostedButton(track->getRoot(), "chest_4"));
    EXPECT_EQ(sentOf(quest_cmd::DAILY_QUEST_REWARD), 1);
}

// The track opens scrolled so that today's quest sits in the middle of "scrollview", the ends
// held within the view's offsets; a chest tapped there is collected through the scroll view.
TEST_F(DailyQuests, TheTrackOpensOnTodaysQuest) {
    const int steps[] = {0, 4, 7, 14};
    for (int s : steps) {
        SCOPED_TRACE(s);
        quest(s, 5, 5);
        DailyQuestGUI* track = openTrack();
        auto* host = dynamic_cast<ORVOGUIObject*>(layout_widgets::find(track->getRoot(), "scrollview"));
        auto* view = host ? dynamic_cast<ORVOGUIScollView*>(host->hostedNode) : nullptr;
        ASSERT_TRUE(view);
        // From here to the end of the loop body this name hides the fixture's quest() method,
        // which is why the record is set earlier.
        CustomExt::UIWidget* quest = layout_widgets::find(track->getRoot(), "quest_" + std::to_string(s));
        ASSERT_TRUE(quest);
        // Centring needs half the view's width minus the quest's x: a view 800 wide with the quest
        // at 1000 gives 400 - 1000 = -600. The result is held between the two offsets, then cut to
        // a whole number.
        const float wanted = std::trunc(
            std::max(view->minContainerOffset().x,
                     std::min(view->maxContainerOffset().x, view->getViewSize().width / 2 - quest->getPosition().x)));
        EXPECT_EQ(view->getContentOffset().x, wanted);
        if (s == 0) EXPECT_EQ(wanted, view->maxContainerOffset().x);
        if (s == 14) EXPECT_EQ(wanted, view->minContainerOffset().x);
        // An offset away from the starting end proves that the track really scrolled for a middle
        // step.
        if (s == 7) EXPECT_NE(wanted, view->maxContainerOffset().x);
        step(1.f / 60, 30);
        tapNode(hostedButton(track->getRoot(), "chest_" + std::to_string(s)));
        step(1.f / 60);
        EXPECT_EQ(sentOf(quest_cmd::DAILY_QUEST_REWARD), 1);
        sent.clear();
        // The chest's reward pop-up is accepted, as a person does before the next opening.
        if (ReceiveItemGUI* reward = ReceiveItemGUI::getCurInstance()) reward->close(nullptr, 0);
        step(1.f / 60);
        track->remove();
    }
}

} // namespace
