// The city's top-left and top-right panels built from their layouts: the top-left buttons by
// game state, events and switches, the month gift's window, the ranking window and its requests,
// the daily news popup, the figures' refresh and the level-up banner; the top-right rows counting
// towards the player's amounts, the add buttons and the dark-elixir row; and the notice badges.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Game/GUIs/Event/EventSlider.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/GUIs/Shop/ShopGUI.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "support/DialogStage.h"
#include "support/PictureBytes.h"
#include "support/SentPackets.h"
#include "widgets/UILoadingBar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

// The fixed clock of these tests. Event windows are set around it, such as 10 seconds before to 10
// after. The daily news goes by the device's clock instead.
constexpr long kNow = 1700000000;

// Builds the three panels on the dialog stage without the rest of the city screen, whose parts are
// passed as null.
class CityTopPanels : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        Utility::curTime = kNow;
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = GameState::kOwnCity;
        CityMgr::getInstance();
        left = CityGuiLeft::create();
        topLeft = CityGUITopLeft::create();
        topRight = CityGUITopRight::create();
        // The panels are registered before initGUI runs, so code called from there can already
        // find them through CityScreens.
        CityScreens::getInstance()->setCityGuiParts(left, nullptr, topLeft, nullptr, nullptr);
        CityScreens::getInstance()->setCityGUITopRight(topRight);
        topLeft->initGUI();
        topRight->initGUI();
    }
    void TearDown() override {
        // Covers a test that stops at a failed assertion before it has taken its own packet
        // observer off.
        ServerCommunication::sendObserver = nullptr;
        DialogStage::TearDown();
    }
    // The opening configuration as the server's refreshed copy.
    void switches(const std::string& json) {
        // The text has to be stored before the switches are reset, so that the next look at a
        // switch works from the new configuration.
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", json);
        Utility::resetFeatureSwitches();
    }
    // The names of the top-left buttons that show, in the table's order, and the slider's events.
    std::string shown() const {
        // Gives one string to compare, for example "buttonInbox slider:buttonMedal". The order is
        // that of this list and not of the screen, with the slider's events last.
        std::string out;
        for (const char* name : {"month_gift", "GiftForUseG", "daily_quest", "buttonInbox", "buttonClanTournament",
                                 "btn_lv_investment", "btn_bomber"})
            if (topLeft->isWidgetShown(name)) out += std::string(out.empty() ? "" : " ") + name;
        // A hidden slider may still hold events from an earlier check, so they count only while it
        // is visible.
        if (topLeft->getEventSlider()->isVisible())
            for (const std::string& e : topLeft->getEventSlider()->shownEvents()) out += " slider:" + e;
        return out;
    }

    GameDataMgr* data = nullptr;
    CityGuiLeft* left = nullptr;
    CityGUITopLeft* topLeft = nullptr;
    CityGUITopRight* topRight = nullptr;
};

// The rows run on one panel and are not independent. The row without the event check expects the
// medal and seed events that the row before it put on the slider, so the two must stay together in
// this order.
TEST_F(CityTopPanels, TopLeftButtonsFollowTheStateTheEventsAndTheSwitches) {
    struct Case {
        const char* name;
        int state;
        int townHall;
        const char* switches;
        bool monthGift, rose, bomber, tournament;
        bool withEvents;
        const char* expected;
    };
    // A switch counts as on when its value is 0 and as off when it is missing, so {"treasureHunt":
    // 0} brings the GiftForUseG button, though only in the own city and from town hall level 3.
    // With a checked event running, the slider takes the place of daily_quest.
    const Case cases[] = {
        {"the own city, nothing on", 0, 2, "{}", false, false, false, false, true, "daily_quest buttonInbox"},
        {"a visit hides everything", 2, 5, "{\"treasureHunt\": 0}", true, true, true, true, true, ""},
        {"a battle hides everything", 1, 5, "{}", true, false, false, false, false, ""},
        {"the month gift's window", 0, 2, "{}", true, false, false, false, true, "month_gift daily_quest buttonInbox"},
        {"treasure hunt at level 3", 0, 3, "{\"treasureHunt\": 0}", false, false, false, false, true,
         "GiftForUseG daily_quest buttonInbox"},
        {"treasure hunt needs level 3", 0, 2, "{\"treasureHunt\": 0}", false, false, false, false, true,
         "daily_quest buttonInbox"},
        {"an event: the slider in the quest's place", 0, 5, "{}", false, true, false, false, true,
         "buttonInbox slider:buttonMedal slider:buttonSeed"},
        // Without the check the slider shows in the own city with what the last check put on it.
        {"an event without its check keeps the quest", 0, 5, "{}", false, true, false, false, false,
         "daily_quest buttonInbox slider:buttonMedal slider:buttonSeed"},
        {"the bomber from its level", 0, 3, "{}", false, false, true, false, true,
         "daily_quest buttonInbox btn_bomber"},
        {"the bomber below its level", 0, 2, "{}", false, false, true, false, true, "daily_quest buttonInbox"},
        {"the tournament's weeks", 0, 2, "{}", false, false, false, true, true,
         "daily_quest buttonInbox buttonClanTournament"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.state;
        data->myInfo.townHallLevel = c.townHall;
        switches(c.switches);
        // An event that is off has both ends at 0, which leaves the fixed clock far outside its
        // window.
        EventConfig::monthyGiftStart = c.monthGift ? kNow - 10 : 0;
        EventConfig::monthyGiftEnd = c.monthGift ? kNow + 10 : 0;
        EventConfig::roseEventStart = c.rose ? kNow - 10 : 0;
        EventConfig::roseEventEnd = c.rose ? kNow + 10 : 0;
        EventConfig::roseEventTownHallLevelRequire = 1;
        EventConfig::bomberEventStart = c.bomber ? kNow - 10 : 0;
        EventConfig::bomberEventEnd = c.bomber ? kNow + 10 : 0;
        // The bomber rows sit on either side of this value: town hall 3 shows the button and 2
        // does not.
        EventConfig::bomberTHLevelRequire = 3;
        EventConfig::clanTournamentStart = c.tournament ? static_cast<int>(kNow) : 0;
        EventConfig::clanTournamentEnd = c.tournament ? static_cast<int>(kNow) + 100 : 0;
        // The flag decides whether the running events are checked again or the slider keeps what
        // it has.
        topLeft->showButton(c.withEvents);
        EXPECT_EQ(shown(), c.expected);
    }
}

// Both ends belong to the window. With a start of kNow and an end 100 seconds later, the gift
// shows at exactly 0 and 100 seconds but not at -1 or 101.
TEST_F(CityTopPanels, TheMonthGiftsWindowHoldsBothEnds) {
    EventConfig::monthyGiftStart = kNow;
    EventConfig::monthyGiftEnd = kNow + 100;
    const std::pair<long, bool> cases[] = {
        {kNow - 1, false}, {kNow, true}, {kNow + 50, true}, {kNow + 100, true}, {kNow + 101, false}};
    for (const auto& [now, inside] : cases) {
        Utility::curTime = static_cast<double>(now);
        EXPECT_EQ(CityGUITopLeft::isMonthGift(), inside) << now;
    }
}

// Each tab asks for its data when it is opened. The farm ranking comes first with an empty body,
// and the second tab sends GET_RANK twice, with 0 and then 1 as its single byte. Setting topClan
// to 0 adds a third tab and changes neither of the first two.
TEST_F(CityTopPanels, TheRankingWindowAsksForTheFarmThenBothPlayerRankings) {
    struct Case {
        const char* switches;
        int tabs;
    };
    for (const Case& c : {Case{"{}", 2}, Case{"{\"topClan\": 0}", 3}}) {
        SCOPED_TRACE(c.switches);
        switches(c.switches);
        std::vector<testing_support::SentPacket> sent;
        testing_support::recordPackets(sent);
        topLeft->showRankGUI();
        runFor(1.0);
        ClanGUI* window = ClanGUI::getCurInstance();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTabCount(), c.tabs);
        EXPECT_EQ(window->mode, CityGUITopLeft::kRankingMode);
        ASSERT_EQ(sent.size(), 1u) << "the first tab opens with the window";
        EXPECT_EQ(sent[0].command, tournament_cmd::TOP_FARM);
        EXPECT_TRUE(sent[0].body.empty());
        // Calls the second tab's handler directly, with its own button as the sender, as a tap
        // would.
        window->getTab(1)->tabCallBack(window->getTab(1)->getButton(), 1);
        // One request from the opening plus two from this tab.
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[1].command, player_cmd::GET_RANK);
        EXPECT_EQ(sent[1].body, std::vector<char>{0});
        EXPECT_EQ(sent[2].command, player_cmd::GET_RANK);
        EXPECT_EQ(sent[2].body, std::vector<char>{1});
        // The window is closed and given a second to go, so that the next case finds a new one
        // with its own number of tabs.
        window->closeDialog();
        runFor(1.0);
        ServerCommunication::sendObserver = nullptr;
    }
}

// The answer of the first event picture, as the HTTP client hands it over.
void answerPicture(CityGUITopLeft* panel, int index) {
    // The tag carries the picture's index as text, which is how the panel knows which picture the
    // answer belongs to.
    auto* request = new engine::HttpRequest();
    request->setTag(std::to_string(index));
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(true);
    response->setResponseCode(200);
    // A real 4 by 4 PNG, so the panel gets bytes it can decode as a picture.
    const std::string png = testing_support::pngBytes(4, 4);
    response->getResponseData()->assign(png.begin(), png.end());
    panel->onGetImg(nullptr, response);
    // Both objects were made with new here, so the helper gives up its own reference to each once
    // the panel has handled the answer.
    response->release();
    request->release();
}

// The popup needs tutorial step 70 (69 is still too early), the answer for picture 0, and a stored
// date other than today's. The date is written only when the popup opens, so a refused attempt
// does not use up the day.
TEST_F(CityTopPanels, TheNewsOpensByItselfOnceADayAndNeverInTheTutorial) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // Taken from the device's clock, because that is the date the panel stores; the fixed test
    // clock plays no part here.
    const std::string today = Utility::convertTimeStampToString(static_cast<long>(std::time(nullptr)));
    struct Case {
        int step;
        int index;
        const char* stored;
        bool opens;
    };
    const Case cases[] = {
        {70, 0, "", true},       {69, 0, "", false},
        {0, 0, "", false},       {70, 1, "", false}, // only the first picture opens it
        {70, 0, nullptr, false},                     // opened today already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " picture " + std::to_string(c.index));
        data->shownInfo.tutorialStep = c.step;
        defaults->setStringForKey(CityGUITopLeft::kPopupDateKey, c.stored ? c.stored : today);
        // The count belongs to one shared window and grows over all cases, so each case looks at
        // the difference.
        const int before = NewEventGUI::getInstance()->getOpenCount();
        answerPicture(topLeft, c.index);
        EXPECT_EQ(NewEventGUI::getInstance()->getOpenCount() - before, c.opens ? 1 : 0);
        EXPECT_EQ(defaults->getStringForKey(CityGUITopLeft::kPopupDateKey, ""), c.opens || !c.stored ? today : "");
    }
    // A second answer the same day opens nothing more.
    data->shownInfo.tutorialStep = 70;
    defaults->setStringForKey(CityGUITopLeft::kPopupDateKey, "");
    const int before = NewEventGUI::getInstance()->getOpenCount();
    // The first answer opens the news and stores today's date; the second finds that date and
    // stays quiet.
    answerPicture(topLeft, 0);
    answerPicture(topLeft, 0);
    EXPECT_EQ(NewEventGUI::getInstance()->getOpenCount() - before, 1);
}

// Each tick covers half of what is left, rounded up. At 875 of 1000 there are 125 left, so 63 are
// added to give 938. Rounding up is what closes the last step: with 1 left, half rounded down
// would be 0 and the figure would stay at 999 for good. A loss runs the same way, 125 going down
// by 63 to 62.
TEST_F(CityTopPanels, TheCountersCoverHalfTheDistanceRoundedUpEachTick) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"a gain", 0, 1000, {500, 750, 875, 938, 969, 985, 993, 997, 999, 1000, 1000}},
        {"a loss", 1000, 0, {500, 250, 125, 62, 31, 15, 7, 3, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.gold = c.from;
        data->myInfo.coin = c.from;
        // Brings both rows to rest on the starting amount. A distance of 1000 takes ten ticks, so
        // twenty are plenty.
        for (int i = 0; i < 20; ++i) topRight->updateData();
        ASSERT_EQ(topRight->getRow(CityGUITopRight::kGold).shown, c.from);
        data->myInfo.gold = c.to;
        data->myInfo.coin = c.to;
        std::vector<int> gold, g;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            topRight->updateData();
            gold.push_back(topRight->getRow(CityGUITopRight::kGold).shown);
            // The G row counts towards the player's coin, which is why coin is set along with
            // gold.
            g.push_back(topRight->getRow(CityGUITopRight::kG).shown);
        }
        EXPECT_EQ(gold, c.shown);
        EXPECT_EQ(g, c.shown);
        EXPECT_EQ(topRight->getRow(CityGUITopRight::kGold).settled, c.to);
        EXPECT_EQ(topRight->getLabelText("label_Gold"), Utility::standardNumber(c.to));
    }
}

TEST_F(CityTopPanels, ABadgeComesOncePerButtonAndHidingAnAbsentOneDoesNothing) {
    log->clear();
    // Hiding must look for the badge before removing it, as removing a child that is not there
    // would leave a "child not found" line in the log.
    topLeft->hideNotify("daily_quest"); // none there yet
    topRight->hideNotify("buttonBuyG");
    EXPECT_EQ(log->count("child not found"), 0) << "hiding an absent badge is quiet";
    topLeft->showNotify("daily_quest");
    topLeft->showNotify("daily_quest");
    topRight->showNotify("buttonBuyG");
    topRight->showNotify("buttonBuyG");
    for (const auto& [name, scope] :
         {std::pair<std::string, CustomExt::UIWidget*>{"daily_quest", topLeft->getWidget("daily_quest")},
          std::pair<std::string, CustomExt::UIWidget*>{"buttonBuyG", topRight->getWidget("buttonBuyG")}}) {
        SCOPED_TRACE(name);
        fr::Button* button = layout_widgets::hostedButton(scope, name);
        ASSERT_NE(button, nullptr);
        int badges = 0;
        // 141 is the tag the badge carries on its button. The children are counted because a
        // lookup by tag returns a single node and would not reveal a second badge.
        for (engine::Node* child : button->getChildren()) badges += child->getTag() == 141;
        EXPECT_EQ(badges, 1);
    }
    // The quest's badge is mirrored on the event slider, which can stand in the quest button's
    // place, so showing and hiding must reach both.
    EXPECT_TRUE(topLeft->getEventSlider()->isDailyQuestNotifyShown());
    topLeft->hideNotify("daily_quest");
    topRight->hideNotify("buttonBuyG");
    EXPECT_EQ(layout_widgets::hostedButton(topLeft->getWidget("daily_quest"), "daily_quest")->getChildByTag(141),
              nullptr);
    EXPECT_EQ(layout_widgets::hostedButton(topRight->getWidget("buttonBuyG"), "buttonBuyG")->getChildByTag(141),
              nullptr);
    topLeft->hideNotify("daily_quest");
    EXPECT_EQ(log->count("child not found"), 0);
    EXPECT_FALSE(topLeft->getEventSlider()->isDailyQuestNotifyShown());
}

// Two writers share these labels. updateUserInfo writes the figures of the city on show, while
// updateData writes the player's own, and only those that changed since it last ran. So the
// visited level 50 stays while the own level is still 12, and a change from 300 to 301 trophies
// rewrites the trophy label alone.
TEST_F(CityTopPanels, TheRefreshRewritesOnlyWhatChangedAndTheBarIsFullWithoutANextLevel) {
    JsonMgr::getInstance()->init();
    // At level 12 the bar measures against the requirement of level 13.
    const int need = JsonMgr::getInstance()->getExpOfLevel(13);
    ASSERT_GT(need, 0);
    data->myInfo.level = 12;
    data->myInfo.exp = need / 4;
    data->myInfo.trophies = 300;
    topLeft->updateData();
    EXPECT_EQ(topLeft->getLabelText("label_Level"), Utility::standardNumber(12));
    EXPECT_EQ(topLeft->getLabelText("label_Trophy"), Utility::standardNumber(300));
    auto bar = [this] {
        return dynamic_cast<CustomExt::UILoadingBar*>(topLeft->getWidget("progressBar_Exp"))->getPercent();
    };
    // The first division is in whole numbers, like the one that set the experience above, so both
    // sides drop the same remainder. A requirement of 10 gives 2 points and 20 percent, not 25.
    EXPECT_EQ(bar(), static_cast<int>(need / 4 * 100.0 / need));
    // A visited city's figures stay until the own ones change.
    data->shownInfo.level = 50;
    data->shownInfo.trophies = 7;
    data->shownInfo.exp = 0;
    topLeft->updateUserInfo();
    topLeft->updateData();
    EXPECT_EQ(topLeft->getLabelText("label_Level"), Utility::standardNumber(50));
    EXPECT_EQ(topLeft->getLabelText("label_Trophy"), Utility::standardNumber(7));
    data->myInfo.trophies = 301;
    topLeft->updateData();
    EXPECT_EQ(topLeft->getLabelText("label_Trophy"), Utility::standardNumber(301));
    EXPECT_EQ(topLeft->getLabelText("label_Level"), Utility::standardNumber(50));
    // The last level has no next requirement: the bar is full, from either writer.
    data->myInfo.level = 300;
    data->myInfo.exp = 5;
    topLeft->updateData();
    EXPECT_EQ(bar(), 100);
    data->shownInfo.level = 300;
    data->shownInfo.exp = 5;
    topLeft->updateUserInfo();
    EXPECT_EQ(bar(), 100);
}

// The second banner comes half a second after the first and takes its place at once. It is still
// there half a second later and gone after one second more, so its time runs from its own start.
TEST_F(CityTopPanels, ASecondLevelUpBannerReplacesTheFirst) {
    auto banners = [this] {
        int n = 0;
        for (engine::Node* child : screen->getChildren()) n += child->getName() == "level_up";
        return n;
    };
    topLeft->showEffectLevelUp(5);
    runFor(0.5);
    topLeft->showEffectLevelUp(6);
    EXPECT_EQ(banners(), 1);
    runFor(0.5);
    EXPECT_EQ(banners(), 1) << "the second runs its own time";
    runFor(1.0);
    EXPECT_EQ(banners(), 0);
    // The panel must let go of its pointer when the banner ends, or the next level-up would work
    // on a node that has left the screen.
    EXPECT_EQ(topLeft->getLevelUpEffect(), nullptr);
}

// The resource page lists gold packs from entry 0, elixir from 3 and dark elixir from 6, and each
// button scrolls to the first of its own.
TEST_F(CityTopPanels, TheAddButtonsOpenTheShopAtEachResourcesFirstPack) {
    CityScreens::getInstance()->initShop();
    const std::pair<const char*, int> cases[] = {
        {"buttonAddGold", 0}, {"buttonAddElixir", 3}, {"buttonAddDarkElixir", 6}};
    for (const auto& [name, entry] : cases) {
        SCOPED_TRACE(name);
        // Wipes the position left by the previous button, so the entry read below is the work of
        // this one.
        CityScreens::getInstance()->getShopGUI()->scrollTo(-1);
        fr::Button* button = layout_widgets::hostedButton(topRight->getWidget(name), name);
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        EXPECT_EQ(CityScreens::getInstance()->getShopGUI()->getPage(), ShopGUI::kResourcePage);
        EXPECT_EQ(CityScreens::getInstance()->getShopGUI()->getScrolledTo(), entry);
    }
}

// The hidden row leaves no gap, because the G row moves to its height. The row also stops
// counting: an amount of 40 still shows 0 after a refresh.
TEST_F(CityTopPanels, WithoutADarkElixirStorageGTakesTheDarkElixirRow) {
    ASSERT_FALSE(data->hasDarkElixirStorage());
    topRight->checkToShowDarkElixir();
    EXPECT_FALSE(topRight->isWidgetShown("group_DarkElixir"));
    EXPECT_FLOAT_EQ(topRight->getWidget("group_G")->getPositionY(),
                    topRight->getWidget("group_DarkElixir")->getPositionY());
    // Nothing to count in a row that is not there.
    data->myInfo.darkElixir = 40;
    topRight->updateData();
    EXPECT_EQ(topRight->getRow(CityGUITopRight::kDarkElixir).shown, 0);
}

} // namespace
