// The achievement window: its rows, stars and total, the first reward ready in view and the
// right panel's badge; a reward paid only on the server's yes (8001) and left as it was on a
// refusal, whose code reaches the error messages.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/AchievementRewards.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/GUIs/Event/AchievementGUI.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "widgets/UILoadingBar.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::find;
using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// Sixteen achievements of five tiers, tier n's target 10 x n, exp n, G 10 x n; achievement 4's
// first tier counts one barrack at level 2, achievement 5's one object of level 3, achievement 6's
// first tier has an exp of 150.
std::string configuration() {
    std::string doc = "{";
    for (int id = 1; id <= 16; ++id) {
        if (id > 1) doc += ",";
        doc += "\"" + std::to_string(id) + "\": {";
        for (int tier = 1; tier <= 5; ++tier) {
            // The rule for a plain tier: the target is 10 times the tier. The three lines further
            // down replace it for single first tiers, which the row tests use for their special
            // texts and the smaller label.
            int number = 10 * tier;
            std::string param;
            int level = tier;
            int exp = tier;
            if (tier == 1 && id == 4) number = 1, param = "BAR_1", level = 2;
            if (tier == 1 && id == 5) number = 1, level = 3;
            if (tier == 1 && id == 6) exp = 150;
            if (tier > 1) doc += ",";
            doc += "\"" + std::to_string(tier) + "\": {\"actionId\": 1, \"number\": " + std::to_string(number) +
                   ", \"actionParam\": \"" + param + "\", \"exp\": " + std::to_string(exp) +
                   ", \"g\": " + std::to_string(10 * tier) + ", \"level\": " + std::to_string(level) + "}";
        }
        doc += "}";
    }
    return doc + "}";
}

// {id, tier, state, progress}
using Entry = std::vector<int>;

// Builds the server's list as bytes: the number of entries, then for each one the id, tier and
// state in a byte each and the progress as an int. State 0 is in progress, 1 a reward ready and 2
// complete. The 0 passed to reply is the result code for success.
std::vector<char> achievementReply(const std::vector<Entry>& entries) {
    Body b;
    b.byte(static_cast<int>(entries.size()));
    for (const Entry& e : entries) b.byte(e[0]).byte(e[1]).byte(e[2]).intv(e[3]);
    return wire_bytes::reply(achievement_cmd::ACHIEVEMENT_INFO, 0, b);
}

// Sets up the city screens around the achievement window and lets a test play the server. A test
// delivers an achievement list with receive, opens the window and reads its widgets by name. What
// goes out is kept in sent, and result codes other than 0 are kept in reported, so the reward test
// can follow a request, its answer and the change in the player's data.
class AchievementWindow : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The configuration has to be stored before JsonMgr's init, which picks it up under this
        // key.
        engine::UserDefault::getInstance()->setStringForKey("Achivement.json", configuration());
        JsonMgr::getInstance()->init();
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        right = CityGUIRight::create();
        CityMgr::getInstance();
        // The right panel is handed over here and also kept in the fixture, so the tests can read
        // the badge that the window updates through the city screens.
        CityScreens::getInstance()->setCityGuiParts(nullptr, right, CityGUITopLeft::create(), nullptr,
                                                    ChatGui::create());
        testing_support::recordPackets(sent);
        ServerCommunication::errorReportObserver = [this](int command, int code) {
            // Successful replies report 0 and are left out, so the list holds refusals only.
            if (code != 0) reported.push_back({command, code});
        };
    }
    void TearDown() override {
        // Both observers are static and write into this fixture's members, so they are cleared
        // before the fixture is gone.
        ServerCommunication::sendObserver = nullptr;
        ServerCommunication::errorReportObserver = nullptr;
        DialogStage::TearDown();
    }
    void receive(const std::vector<Entry>& entries) { ASSERT_TRUE(reply_fixtures::deliver(achievementReply(entries))); }
    AchievementGUI* open() {
        AchievementGUI* window = AchievementGUI::getInstance();
        window->showDialog();
        // One frame passes before the window is read.
        step(1.f / 60);
        return window;
    }
    // Gives null when the table has no cell for that index, for example a row scrolled out of
    // view, so callers check it first.
    CustomExt::UIWidget* row(AchievementGUI* window, int index) {
        AchievementItem* item = window->rowAt(index);
        return item ? item->getRow() : nullptr;
    }
    int rewardsSent() const {
        int n = 0;
        for (const auto& p : sent) n += p.command == achievement_cmd::REWARD_ACHIEVEMENT;
        return n;
    }
    GameDataMgr* data = nullptr;
    CityGUIRight* right = nullptr;
    std::vector<testing_support::SentPacket> sent;
    std::vector<std::pair<int, int>> reported;
};

TEST_F(AchievementWindow, RowsShowTheirTierStarsDetailAndRewards) {
    // 1 at tier 3, 2 complete, 3 ready at tier 2, 4 and 5 at their first tier (a target of 1).
    receive({{1, 3, 0, 25}, {2, 5, 2, 50}, {3, 2, 1, 20}, {4, 1, 0, 0}, {5, 1, 0, 0}, {6, 1, 0, 0}});
    AchievementGUI* window = open();
    ASSERT_NE(row(window, 0), nullptr);

    // The index is the row, counted from 0, so it is one less than the achievement's id. The stars
    // are the tiers already done: tier 3 in progress shows 2, tier 2 with its reward ready shows
    // 1, and only the complete state shows all 5.
    struct Case {
        const char* name;
        int index;
        int stars;
        std::string detail;
        bool finished, button, bar;
    };
    const Case cases[] = {
        {"in progress at tier 3", 0, 2, "Reach 30", false, false, true},
        {"all five done", 1, 5, "Reach 50", true, false, false},
        {"reward ready", 2, 1, "Reach 20", false, true, false},
        {"a barrack's target of 1 names the troop it unlocks", 3, 0, "Reach " + localizedText("ARM_2"), false, false,
         true},
        {"a target of 1 names the level", 4, 0, "Reach 3", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomExt::UIWidget* r = row(window, c.index);
        ASSERT_NE(r, nullptr);
        int shownStars = 0;
        for (int k = 1; k <= 5; ++k) shownStars += isShown(r, "star_" + std::to_string(k));
        EXPECT_EQ(shownStars, c.stars);
        EXPECT_EQ(labelText(r, "quest_info_label"), c.detail);
        EXPECT_EQ(isShown(r, "finished"), c.finished);
        // The reward panel and the finished mark exclude each other. Inside the panel's cases, a
        // ready reward shows the button and one in progress shows the bar.
        EXPECT_EQ(isShown(r, "reward_panel"), !c.finished);
        EXPECT_EQ(isShown(r, "reward_button"), c.button);
        EXPECT_EQ(isShown(r, "progressBar_bg"), c.bar);
        // The button's tag is the achievement's id, so the tag tells which reward is being asked
        // for.
        EXPECT_EQ(hostedButton(r, "reward_button")->getTag(), c.index + 1);
        EXPECT_EQ(r->getName(), std::to_string(c.index));
    }
    // Row 0 is at tier 3, so the configuration gives an exp of 3 and a G of 10 * 3 = 30.
    EXPECT_EQ(labelText(row(window, 0), "reward_exp_label"), "3");
    EXPECT_EQ(labelText(row(window, 0), "reward_g_label"), "30");
    EXPECT_FLOAT_EQ(find(row(window, 0), "reward_exp_label")->getScale(), 1.f);
    // Filled by hand, so the check does not depend on the table having a cell for row 5. Its
    // three-digit exp is drawn at 0.75 of the size, where the one-digit exp above keeps its full
    // size.
    AchievementItem* sixth = AchievementItem::create(nullptr, nullptr);
    ASSERT_NE(sixth, nullptr);
    sixth->setSlotWithData(5, *data->getDataAchievement(5));
    EXPECT_FLOAT_EQ(find(sixth->getRow(), "reward_exp_label")->getScale(), 0.75f) << "an exp of 150";
    // 2 + 5 + 1: the total over the sixteen, and one reward waiting.
    EXPECT_EQ(labelText(window->getRoot(), "total_progress_label"), "8/80");
    EXPECT_EQ(window->getReadyCount(), 1);
    EXPECT_EQ(right->getAchievementNotify(), 1);
    window->remove();
}

TEST_F(AchievementWindow, AllCompleteReadsEightyAndNoRewardWaits) {
    std::vector<Entry> all;
    for (int id = 1; id <= 16; ++id) all.push_back({id, 5, 2, 50});
    receive(all);
    AchievementGUI* window = open();
    EXPECT_EQ(labelText(window->getRoot(), "total_progress_label"), "80/80");
    EXPECT_EQ(window->getReadyCount(), 0);
    // -1 stands for no row ready, since 0 is a real row.
    EXPECT_EQ(window->getFirstReady(), -1);
    EXPECT_EQ(right->getAchievementNotify(), 0);
    // The table has cells only for the rows it is showing, so the loop goes through those and not
    // all sixteen.
    for (engine::TableViewCell* cell : window->getTable()->getCellsUsed())
        EXPECT_FALSE(isShown(static_cast<AchievementItem*>(cell)->getRow(), "reward_button"));
    window->remove();
}

TEST_F(AchievementWindow, SeveralReadyScrollToTheFirstAndCountOnTheBadge) {
    receive({{9, 1, 1, 10}, {12, 2, 1, 20}, {14, 1, 1, 10}});
    AchievementGUI* window = open();
    // The ids are 9, 12 and 14, so the ready rows are 8, 11 and 13, and the first of them is the
    // one to scroll to.
    EXPECT_EQ(window->getFirstReady(), 8);
    EXPECT_EQ(window->getReadyCount(), 3);
    EXPECT_EQ(right->getAchievementNotify(), 3);
    // The scroll goes on for a while; its end has row 8 in the window.
    for (int i = 0; i < 120; ++i) step(1.f / 60);
    ASSERT_NE(window->rowAt(8), nullptr) << "the first row ready is in view";
    EXPECT_TRUE(window->getTable()->isNodeVisible(window->rowAt(8)));
    window->remove();
}

TEST_F(AchievementWindow, AProgressAboveItsTargetShowsAFullBarAndTheRealNumbers) {
    receive({{1, 1, 0, 1500}});
    // The target is changed in the data itself, to get numbers long enough for a thousands
    // separator. Index 0 is the achievement with id 1.
    data->getDataAchievement(0)->number = 1000;
    data->getDataAchievement(0)->finished = 0;
    AchievementItem* item = AchievementItem::create(nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    item->setSlotWithData(0, *data->getDataAchievement(0));
    auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(find(item->getRow(), "progressBar"));
    ASSERT_NE(bar, nullptr);
    // 1500 of 1000 would be 150 percent; the bar stops at 100 while the label keeps the true
    // progress.
    EXPECT_EQ(bar->getPercent(), 100);
    EXPECT_EQ(labelText(item->getRow(), "progress_label"), "1,500/1,000");
    EXPECT_EQ(table_rows::percentOf(250, 1000), 25);
    // 2000000000 times 100 does not fit in a 32-bit int, so the multiplication needs a wider type
    // before the result is capped at 100.
    EXPECT_EQ(table_rows::percentOf(2000000000, 3), 100) << "no overflow past the int range";
}

TEST_F(AchievementWindow, ARewardIsPaidOnTheServersYesAndLeftOnARefusal) {
    // Two rewards are ready, so the badge starts at 2 and the test can see that paying one leaves
    // the other alone.
    receive({{3, 2, 1, 20}, {4, 1, 1, 1}});
    data->myInfo.coin = 0;
    data->myInfo.exp = 0;
    AchievementGUI* window = open();
    fr::Button* button = hostedButton(row(window, 2), "reward_button");
    ASSERT_NE(button, nullptr);

    window->getReward(button, 32);
    window->getReward(button, 32);
    EXPECT_EQ(rewardsSent(), 1) << "a reward waiting is not asked for twice";
    // The request carries just the achievement's id, 3, which is row 2 and also index 2 in the
    // data.
    EXPECT_EQ(sent.back().body, Body().byte(3).bytes());
    EXPECT_EQ(data->getDataAchievement(2)->level, 2) << "nothing changes before the answer";
    EXPECT_EQ(data->myInfo.coin, 0);

    // Refused: as it was, the code goes to the error messages, and it may be asked for again.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(achievement_cmd::REWARD_ACHIEVEMENT, 7, Body())));
    // Exactly one entry, the command with its code 7, so the refusal is reported once.
    EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{achievement_cmd::REWARD_ACHIEVEMENT, 7}}));
    EXPECT_EQ(data->getDataAchievement(2)->level, 2);
    EXPECT_EQ(data->getDataAchievement(2)->finished, 1);
    EXPECT_EQ(data->myInfo.coin, 0);
    EXPECT_EQ(right->getAchievementNotify(), 2);
    EXPECT_TRUE(isShown(row(window, 2), "reward_button"));

    // The button is looked up again and not reused, so the check does not rely on the row being
    // the same after the refusal. The second request going out shows that the refusal ended the
    // wait.
    window->getReward(hostedButton(row(window, 2), "reward_button"), 32);
    EXPECT_EQ(rewardsSent(), 2);
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(achievement_cmd::REWARD_ACHIEVEMENT, 0, Body())));
    // Tier 2 pays 10 * 2 = 20. The coins were set to 0 at the start, so this is the whole amount
    // paid.
    EXPECT_EQ(data->myInfo.coin, 20) << "tier 2's G";
    EXPECT_EQ(data->getDataAchievement(2)->level, 3);
    EXPECT_EQ(data->getDataAchievement(2)->progress, 20) << "the progress stays";
    // Tier 3 needs 30 and the progress is still 20, so the new tier has no reward ready.
    EXPECT_FALSE(isShown(row(window, 2), "reward_button")) << "the window shows the next tier";
    // Achievement 3 now has two tiers done and achievement 4 none, which makes 2 in all.
    EXPECT_EQ(labelText(window->getRoot(), "total_progress_label"), "2/80");
    EXPECT_EQ(right->getAchievementNotify(), 1);

    // An answer with nothing waiting pays nothing.
    ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(achievement_cmd::REWARD_ACHIEVEMENT, 0, Body())));
    EXPECT_EQ(data->myInfo.coin, 20);
    // Index 3 is achievement 4, whose reward is still ready. A stray answer must not be taken as
    // the answer for it.
    EXPECT_EQ(data->getDataAchievement(3)->finished, 1);
    // No reward waits on an achievement in progress.
    EXPECT_FALSE(AchievementRewards::getInstance()->collect(1));
    // 40 is past the sixteen achievements and must be refused as well; the count below shows that
    // neither call sent a packet.
    EXPECT_FALSE(AchievementRewards::getInstance()->collect(40));
    EXPECT_EQ(rewardsSent(), 2);
    window->remove();
}

} // namespace
