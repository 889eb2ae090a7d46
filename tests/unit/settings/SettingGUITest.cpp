// The settings dialog: opening from the city's button, the account switch for each button and
// account in use, the account marker, the language rule for the account buttons, the switches,
// the troop display, support, the layout tab and the log-out with its time-out.
#include "SettingsStage.h"

#include "Engine/Sound/CSound.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/City/ListMapBuildingGUI.h"
#include "Game/GUIs/Clan/TabButton.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Setting/LanguageSettingGUI.h"
#include "Game/GUIs/Setting/RenameGui.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Director.h"
#include "engine/files/UserDefault.h"
#include "support/MessageBoxProbe.h"
#include "support/ReplyFixtures.h"

namespace {

using settings_testing::kOwnId;
using testing_support::countOf;

// Presses the settings dialog's buttons on a stage with a city panel and reads the results from
// the account, the stored settings, the message box and the packets sent. The dialog is the
// content of a separate tabbed window, so a test can see one go while the other stays. Choices
// that need a confirmation act after the box is accepted, and the log-out then waits for a server
// answer or a time-out. Dialog, window, account and settings are global, so loops over cases
// rebuild either the stage or the dialog where a clean start matters.
class SettingGUITest : public settings_testing::SettingsStage {};

TEST_F(SettingGUITest, TheCitySettingsButtonOpensTheDialogOnItsFirstPage) {
    CityGUIRight* panel = CityScreens::getInstance()->getCityGUIRight();
    ASSERT_NE(panel, nullptr);
    fr::Button* button = panel->getSettingButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), CityGUIRight::kSettingButtonName);
    tapNode(button);
    step(0.1f, 5);
    ASSERT_TRUE(windowUp());
    BGTabSmall* window = BGTabSmall::getCurInstance();
    SettingGUI* dialog = SettingGUI::getCurInstance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(window->getTabCount(), 3);
    EXPECT_EQ(window->getContentPanel()->getChildByTag(SettingGUI::kLayerTag), dialog);
    // The pages are swapped by attaching and detaching them, not by hiding. The page out of use
    // has no parent, while the dialog still holds it.
    EXPECT_EQ(dialog->getPage1()->getParent() != nullptr, true);
    EXPECT_EQ(dialog->getPage2()->getParent(), nullptr);
    // The second tab swaps the pages.
    TabButton* connect = window->getTab(1);
    ASSERT_NE(connect, nullptr);
    // Calls the tab's handler directly with its own button instead of tapping on the screen.
    connect->tabCallBack(connect->getButton(), 1);
    EXPECT_EQ(dialog->getPage1()->getParent(), nullptr);
    EXPECT_NE(dialog->getPage2()->getParent(), nullptr);
}

TEST_F(SettingGUITest, EachAccountButtonForEachAccountInUse) {
    enum Outcome { kNothing, kConfirmThenSwitch, kPortalLogIn };
    struct Case {
        const char* button;
        int type;
        int current;
        bool needLog;
        Outcome outcome;
    };
    // The account already in use does nothing and another one asks first. The portal button
    // differs: it goes straight to the log-in without asking, unless account 1 is in use and
    // NEED_LOG is set, when it does nothing.
    const Case cases[] = {
        {"button_google", 0, 0, false, kNothing},
        {"button_google", 0, 2, false, kConfirmThenSwitch},
        {"button_google", 0, 6, false, kConfirmThenSwitch},
        {"button_facebook", 2, 2, false, kNothing},
        {"button_facebook", 2, 0, false, kConfirmThenSwitch},
        {"button_facebook", 2, 1, true, kConfirmThenSwitch},
        {"button_pontix", 6, 6, false, kNothing},
        {"button_pontix", 6, 0, false, kConfirmThenSwitch},
        {"button_lumome", 1, 1, false, kPortalLogIn},
        {"button_lumome", 1, 0, false, kPortalLogIn},
        {"button_lumome", 1, 0, true, kPortalLogIn},
        {"button_lumome", 1, 1, true, kNothing},
    };
    // Indexed by account type. The blanks for 3 to 5 only keep "Pontix" at index 6.
    const char* accountNames[] = {"Google", "Lumome", "Facebook", "", "", "", "Pontix"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.current) + (c.needLog ? ", logging" : ""));
        // Gives each case a new stage. The framework's own SetUp ran before the loop and its
        // TearDown follows after it, so the calls stay paired.
        TearDown();
        SetUp();
        NEED_LOG = c.needLog;
        loggedInWith(c.current);
        SettingGUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(press(dialog->getPage1(), c.button));
        step(0.1f, 5);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        // The log-in popup may exist without being shown, so it must also be running on the stage
        // to count as up.
        const bool loginUp = LoginGui::getCurInstance() && LoginGui::getCurInstance()->isRunning();
        EXPECT_EQ(box.showing, c.outcome == kConfirmThenSwitch);
        EXPECT_EQ(loginUp, c.outcome == kPortalLogIn);
        EXPECT_EQ(windowUp(), c.outcome != kPortalLogIn); // up behind the confirmation
        // Without a confirmation the case ends here, and the account has to be the one it began
        // with. The portal log-in, too, changes nothing just by opening.
        if (c.outcome != kConfirmThenSwitch) {
            EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.current);
            continue;
        }
        EXPECT_EQ(box.title, localizedText("thongbao"));
        EXPECT_EQ(box.text, "Do you want to play with your " + std::string(accountNames[c.type]) +
                                " account? The game will restart.");
        EXPECT_EQ(box.acceptLabel, localizedText("YES"));
        EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.current); // asked first
        EXPECT_TRUE(windowUp());
        ASSERT_TRUE(testing_support::tapMessageBoxAccept());
        step(0.1f, 5);
        EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.type);
        // The stored value is checked beside the live one. The default of -1 keeps a missing entry
        // apart from type 0, which is a valid account.
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_last_social", -1), c.type);
        EXPECT_FALSE(windowUp());
    }
}

TEST_F(SettingGUITest, TheConfirmationOutlivingTheDialogSwitchesNothing) {
    loggedInWith(0);
    SettingGUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog->getPage1(), "button_facebook"));
    step(0.1f, 5);
    ASSERT_TRUE(testing_support::shownMessageBox().showing);
    // The confirmation box is an object of its own and stays on the stage. Closing it afterwards
    // must work without the dialog that opened it.
    SettingGUI::destroyInstance(); // as a language switch does
    CustomDialog::getCurInstance()->close(nullptr, 32);
    step(0.1f, 5);
    EXPECT_FALSE(testing_support::shownMessageBox().showing);
    EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), 0);
}

TEST_F(SettingGUITest, TheMarkerStandsOnTheButtonOfTheAccountInUse) {
    struct Case {
        int type;
        const char* button; // null: no such button, the marker stays
    };
    const Case cases[] = {
        {2, "button_facebook"}, {0, "button_google"}, {1, "button_lumome"}, {6, "button_pontix"}, {5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        SettingGUI* dialog = SettingGUI::getInstance();
        ASSERT_NE(dialog, nullptr);
        CustomExt::UIWidget* marker = dialog->getAccountMarker();
        ASSERT_NE(marker, nullptr);
        // Read before the dialog is opened, because opening is what moves the marker. Only its x
        // is expected to change.
        const engine::Vec2 before = marker->getPosition();
        loggedInWith(c.type);
        open();
        // Type 5 has no button on the page, so the marker has to keep the place the layout gave
        // it.
        const float x = c.button ? layout_widgets::find(dialog->getPage1(), c.button)->getPositionX() : before.x;
        EXPECT_FLOAT_EQ(marker->getPositionX(), x);
        EXPECT_FLOAT_EQ(marker->getPositionY(), before.y);
    }
}

TEST_F(SettingGUITest, ThaiAndIndonesianHideThePortalAndMessengerButtons) {
    struct Case {
        int language;
        bool hidden;
    };
    const Case cases[] = {{LanguageManager::VIETNAMESE, false},
                          {LanguageManager::THAI, true},
                          {LanguageManager::INDONESIAN, true},
                          {LanguageManager::ENGLISH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The dialog is thrown away per language, so each one is judged on a newly built page and
        // not on buttons moved in an earlier round.
        SettingGUI::destroyInstance();
        LanguageManager::getInstance()->setLanguage(static_cast<LanguageManager::Language>(c.language));
        SettingGUI* dialog = SettingGUI::getInstance();
        ASSERT_NE(dialog, nullptr);
        CustomExt::UIWidget* page = dialog->getPage1();
        CustomExt::UIWidget* portal = layout_widgets::find(page, "button_lumome");
        CustomExt::UIWidget* google = layout_widgets::find(page, "button_google");
        ASSERT_TRUE(portal && google);
        EXPECT_EQ(portal->isVisible(), !c.hidden);
        EXPECT_EQ(layout_widgets::find(page, "button_pontix")->isVisible(), !c.hidden);
        EXPECT_TRUE(google->isVisible());
        // With the portal button hidden, the Google button takes over its place. In the other
        // languages both are visible and must not share a position.
        if (c.hidden)
            EXPECT_EQ(google->getPosition(), portal->getPosition());
        else
            EXPECT_NE(google->getPosition(), portal->getPosition());
    }
}

TEST_F(SettingGUITest, SwitchLabelsFollowTheirSwitches) {
    struct Case {
        const char* button;
        const char* label;
        // Lambdas without captures convert to plain function pointers, so each row can bring its
        // own way of reading the switch.
        bool (*isOn)();
    };
    const Case cases[] = {
        {"buttonMusic", "title_buttonMusic", [] { return CSound::shared()->isCanPlayMusic(); }},
        {"buttonSound", "title_buttonSound", [] { return CSound::shared()->isCanPlaySound(); }},
        {"buttonNotify", "title_buttonNotify",
         [] { return engine::UserDefault::getInstance()->getBoolForKey("SETTING_NOTIFY", true); }},
    };
    SettingGUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Three presses cover both directions whatever state the switch starts in. The trailing
        // underscore keeps the counter from hiding the press helper called in the loop.
        for (int press_ = 0; press_ < 3; ++press_) {
            const bool was = c.isOn();
            // The label names what the next press will do, not the present state: a switch that is
            // on reads "TURN_OFF".
            EXPECT_EQ(text(dialog->getPage1(), c.label), localizedText(was ? "TURN_OFF" : "TURN_ON"));
            ASSERT_TRUE(press(dialog->getPage1(), c.button));
            EXPECT_EQ(c.isOn(), !was);
            EXPECT_EQ(text(dialog->getPage1(), c.label), localizedText(!was ? "TURN_OFF" : "TURN_ON"));
        }
    }
    EXPECT_TRUE(windowUp());
}

TEST_F(SettingGUITest, TheAccountLineNamesThePlayer) {
    SettingGUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getPage1(), "titleAccount"), "Game account (ID: 4242)");
}

TEST_F(SettingGUITest, TheTroopDisplayOffAndOnAgain) {
    // The key starts with the player's id, so two players on one device keep separate settings.
    const std::string key = std::to_string(kOwnId) + SettingGUI::kShowTroopKey;
    auto* defaults = engine::UserDefault::getInstance();
    GameDataMgr::showCityTroop = true;
    struct Step {
        bool shown;
        const char* label;
        std::vector<std::string> calls;
    };
    // The order follows from the flag being set to true above: the first press turns the display
    // off, the second turns it on again. Turning it on drops what stands, then places the heroes
    // and the builders, in that order.
    const Step steps[] = {
        {false, "City troops: off", {"destroy"}},
        {true, "City troops: on", {"drop", "hero KQB_1", "hero KQB_2", "builders"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        // Opened anew for each step, because the press closes the window.
        SettingGUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(windowUp());
        // Opening may have called the city as well, so the list is emptied to hold the press's own
        // calls.
        city->calls.clear();
        ASSERT_TRUE(press(dialog->getPage1(), "show_troop"));
        EXPECT_EQ(GameDataMgr::showCityTroop, s.shown);
        ASSERT_TRUE(defaults->hasKey(key.c_str()));
        // The default passed is the opposite of the expected value, so a setting that was not
        // stored cannot pass by luck.
        EXPECT_EQ(defaults->getBoolForKey(key.c_str(), !s.shown), s.shown);
        EXPECT_EQ(text(dialog->getPage1(), "L_SHOW_TROOP"), s.label);
        EXPECT_EQ(city->calls, s.calls);
        step(0.1f, 5);
        EXPECT_FALSE(windowUp());
    }
    // Stored for the next start: a new store read from the file has it.
    engine::UserDefault::destroyInstance();
    // The store in memory has been destroyed, and the default is false, so true can only have come
    // from the file.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(key.c_str(), false));
}

TEST_F(SettingGUITest, TheSupportRequestDescribesThePlayer) {
    CUR_VERSION = "2.3.4";
    struct Case {
        double scale;
        const char* hd;
    };
    const Case cases[] = {{1.0, "true"}, {0.6, "false"}};
    // The map scale is a static shared with the other tests, so it is put back after the loop.
    const double scaleBefore = MapMgr::scale;
    for (const Case& c : cases) {
        MapMgr::scale = c.scale;
        EXPECT_EQ(SettingGUI::supportText(), std::string("-uid: 4242<br>-lumoId:portal-77<br>-productVersion:2.3.4"
                                                         "<br>-platform:0<br>-HD:") +
                                                 c.hd);
    }
    MapMgr::scale = scaleBefore;
    // The web site's page carries the same figures, encoded.
    GameDataMgr::getInstance()->myInfo.socialId = "a&b=c d";
    // The id holds characters that have a meaning in a link. Left as it is, "a&b=c d" would end
    // the parameter at "a" and begin another called "b"; encoded, it becomes a%26b%3Dc%20d.
    EXPECT_EQ(SettingGUI::websiteLink(), URL_WEBSITE + "/index-ingame.html?productVersion=2.3.4&platform=0"
                                                       "&playerId=4242&lumoId=a%26b%3Dc%20d");
}

TEST_F(SettingGUITest, TheLayoutTabOpensTheHomeLayoutsClearsTheMarkAndCloses) {
    CityGUIRight* panel = CityScreens::getInstance()->getCityGUIRight();
    ASSERT_NE(panel, nullptr);
    // Set before the dialog starts, so that the window's third tab is given its badge.
    panel->setNewLayoutMark(true);
    SettingGUI* dialog = SettingGUI::getInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->startDialog();
    BGTabSmall* window = BGTabSmall::getCurInstance();
    TabButton* editMap = window->getTab(2);
    ASSERT_NE(editMap, nullptr);
    ASSERT_NE(editMap->getBadge(), nullptr);
    EXPECT_TRUE(editMap->getBadge()->isVisible());
    step(0.1f, 5);
    editMap->tabCallBack(editMap->getButton(), 1);
    EXPECT_EQ(ListMapBuildingGUI::openings, 1);
    EXPECT_TRUE(ListMapBuildingGUI::openedForCity);
    EXPECT_FALSE(panel->isNewLayoutMark());
    // Closing is delayed. After 0.05 seconds the window still stands; after 0.11 it is gone.
    step(0.05f);
    EXPECT_TRUE(windowUp()); // not yet
    step(0.06f);
    EXPECT_FALSE(windowUp());
    // Opened again, the tab has no mark.
    dialog->startDialog();
    TabButton* again = BGTabSmall::getCurInstance()->getTab(2);
    // No badge and a hidden badge both count as no mark, so either way of clearing it passes.
    EXPECT_TRUE(!again->getBadge() || !again->getBadge()->isVisible());
}

TEST_F(SettingGUITest, RenameAndLanguageTakeTheWindowAwayAtOnceAndOpenTheirPopups) {
    struct Case {
        const char* button;
        // A function and not a pointer, because the popup does not exist until the button has been
        // pressed.
        std::function<engine::Node*()> popup;
    };
    const std::vector<Case> cases = {
        {"rename", [] { return static_cast<engine::Node*>(RenameGui::getCurInstance()); }},
        {"changeLanguage", [] { return static_cast<engine::Node*>(LanguageSettingGUI::getCurInstance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SettingGUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(windowUp());
        ASSERT_TRUE(press(dialog->getPage1(), c.button));
        // No time is run between the press and this check, so the window has to go within the
        // press itself and not after a closing effect.
        EXPECT_FALSE(windowUp());
        engine::Node* popup = c.popup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isRunning());
        // Taken off the stage so that the next case's dialog opens without a popup over it.
        popup->removeFromParentAndCleanup(true);
    }
}

// ---- the log-out ---------------------------------------------------------------------------

class SettingsQuit : public settings_testing::SettingsStage {
protected:
    // The quit button pressed and its confirmation accepted.
    void quitConfirmed() {
        // Leaves the test at the moment the request has gone and no answer has come. The
        // assertions leave this helper only, so a failure here also shows in the checks of the
        // calling test.
        SettingGUI* dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(press(dialog->getPage1(), "buttonQuit"));
        step(0.1f, 5);
        const testing_support::ShownMessageBox box = testing_support::shownMessageBox();
        ASSERT_TRUE(box.showing);
        EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE_EXIT"));
        EXPECT_EQ(box.text, localizedText("NOTIFY_EXIT_GAME"));
        EXPECT_EQ(box.acceptLabel, localizedText("LABEL_ACCEPT"));
        EXPECT_EQ(countOf(sent, SettingGUI::kQuitCommand), 0); // not before the answer
        ASSERT_TRUE(testing_support::tapMessageBoxAccept());
        // The request goes as the box's closing ends; the time-out counts from there.
        for (int frame = 0; frame < 30 && countOf(sent, SettingGUI::kQuitCommand) == 0; ++frame) step(0.02f);
        // The loop before this stops at the first frame with a request and gives up after 30
        // frames, or 0.6 seconds. At most one frame of 0.02 seconds has then passed since sending,
        // which the time-out test can absorb.
        EXPECT_EQ(countOf(sent, SettingGUI::kQuitCommand), 1);
        EXPECT_EQ(SettingGUI::getQuitCount(), 0);
    }
    static void replyArrives() {
        // An answer without error and with an empty body; its arrival is enough to quit.
        ASSERT_TRUE(reply_fixtures::deliver(wire_bytes::reply(SettingGUI::kQuitCommand, 0, wire_bytes::Body())));
    }
};

TEST_F(SettingsQuit, ClosingTheConfirmationSendsNothing) {
    SettingGUI* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog->getPage1(), "buttonQuit"));
    step(0.1f, 5);
    ASSERT_TRUE(CustomDialog::getCurInstance());
    CustomDialog::getCurInstance()->close(nullptr, 32);
    step(0.1f, 5);
    // Runs one second past the time-out. A timer started by the press, and not by accepting, would
    // have quit by now.
    runFor(SettingGUI::kQuitReplyTimeout + 1, 0.1f);
    EXPECT_EQ(countOf(sent, SettingGUI::kQuitCommand), 0);
    EXPECT_EQ(SettingGUI::getQuitCount(), 0);
}

TEST_F(SettingsQuit, TheAnswerQuitsOnce) {
    quitConfirmed();
    replyArrives();
    EXPECT_EQ(SettingGUI::getQuitCount(), 1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_FALSE(SettingGUI::isQuitWaiting()); // the time-out is off
    // A second answer quits no further.
    replyArrives();
    // The count stays at 1 although the answer was delivered twice, so the first one has ended the
    // waiting.
    EXPECT_EQ(SettingGUI::getQuitCount(), 1);
}

TEST_F(SettingsQuit, WithoutAnAnswerTheTimeOutQuitsOnceEvenWithTheDialogGone) {
    struct Case {
        const char* name;
        void (*meanwhile)();
    };
    // The last two cases take away the window, then the dialog as well. The time-out has to run on
    // without either of them.
    const Case cases[] = {
        {"dialog left open", [] {}},
        {"dialog closed", [] { BGTabSmall::getCurInstance()->remove(); }},
        {"dialog destroyed",
         [] {
             SettingGUI::destroyInstance();
             BGTabSmall::destroyInstance();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        quitConfirmed();
        // Done after the request has gone, while the time-out is already counting.
        c.meanwhile();
        // Stops 0.1 seconds short of the time-out. The next run of 0.2 seconds ends 0.1 past it,
        // so the quit is pinned to that span without depending on a single frame.
        runFor(SettingGUI::kQuitReplyTimeout - 0.1, 0.05f);
        EXPECT_EQ(SettingGUI::getQuitCount(), 0);
        EXPECT_TRUE(SettingGUI::isQuitWaiting());
        EXPECT_FALSE(engine::Director::getInstance()->isEnded());
        runFor(0.2, 0.05f);
        EXPECT_EQ(SettingGUI::getQuitCount(), 1);
        EXPECT_TRUE(engine::Director::getInstance()->isEnded());
        // The answer coming late quits no further.
        replyArrives();
        // The time-out has already quit, so the late answer must find nothing waiting and leave
        // the count at 1.
        EXPECT_EQ(SettingGUI::getQuitCount(), 1);
    }
}

} // namespace
