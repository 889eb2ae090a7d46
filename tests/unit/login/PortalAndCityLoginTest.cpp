// The portal account's answers, and what the city controller does once the game server says yes.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameHooks.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Login/LumomeOAuth.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/http/HttpClient.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/MessageBoxProbe.h"
#include "support/SentPackets.h"

#include <gtest/gtest.h>

namespace {

// Feeds ready-made portal answers and one game server log-in to the real singletons, then checks
// what they leave in the user defaults, the message box, the log and the list of sent commands.
// SetUp installs the hooks, starts recording command ids into `sent` and shows a preload screen.
// The portal tests first call the request method, which supplies the account name, and then hand
// an answer to the matching parse or response method. The city test calls the log-in success
// directly and lets simulated time pass.
class PortalAndCityLogin : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameHooks();
        AUTO_LOGIN = true;
        testing_support::recordCommands(sent);
        fr::GuiMgr::shared()->addScreen(PreloadScreen::create(), 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    }
    void TearDown() override {
        // Cleared before the base is torn down, so that nothing sent during or after that is
        // recorded into a vector that goes away with the fixture.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }
    std::vector<int> sent;
};

TEST_F(PortalAndCityLogin, PortalLogInAnswers) {
    struct Case {
        const char* answer;
        bool accepted;
    };
    // The text around the outermost braces does not matter, so a script call and a bare object are
    // both accepted. A session id without a status is refused, and so is a status other than 3. In
    // the last row the closing brace comes before the opening one, so a cut from the first "{" to
    // the last "}" would have a negative length.
    const Case cases[] = {
        {R"(portal({"status": 3, "data": {"sid": "sid-77"}});)", true},
        {R"({"status": 3, "data": {"sid": "sid-77"}})", true},
        {R"(portal({"status": 1});)", false},
        {R"({"data": {"sid": "sid-77"}})", false},
        {"no object at all", false},
        {"} reversed {", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each row needs an app without the account the row before may have stored. The first pass
        // undoes the SetUp the test framework ran, and the framework's own TearDown undoes the
        // last one, so the calls stay paired.
        TearDown();
        SetUp();
        LumomeOAuth* portal = LumomeOAuth::create();
        // Has to come before the answer: the parse call gets the answer text alone, so the "ada_b"
        // stored by an accepted row can only come from here.
        portal->onLogin("ada_b", "Tr0ub4dor&3");
        portal->parseDataLogin(c.answer);
        EXPECT_EQ(defaults()->getStringForKey("lvx_username", ""), c.accepted ? "ada_b" : "");
        // The session id is the portal account's access token: stored, and the log-in starts over.
        EXPECT_EQ(defaults()->getStringForKey("key_accesstoken", ""), c.accepted ? "sid-77" : "");
        // Type 1 is the portal account; -1 means that no type was chosen since the fresh SetUp.
        EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.accepted ? 1 : -1);
        if (!c.accepted) {
            EXPECT_EQ(testing_support::shownMessageBox(),
                      testing_support::acceptOnlyBox(localizedText("thongbao"), localizedText("LOGIN_GUI_ERROR_1"),
                                                     localizedText("BACK")));
        }
        // Neither the session id, nor the password, nor its digest may reach the log. The digest
        // counts as a secret too, because it is what the form sends as the password.
        EXPECT_FALSE(log->contains("sid-77"));
        EXPECT_FALSE(log->contains("Tr0ub4dor"));
        EXPECT_FALSE(log->contains(LumomeOAuth::md5Hex("Tr0ub4dor&3")));
    }
}

TEST_F(PortalAndCityLogin, TheFormCarriesTheEncodedNameAndTheDigestOnly) {
    // The published digest of "abc" in lower-case hex checks md5Hex by itself, since the next
    // check uses md5Hex on both sides.
    EXPECT_EQ(LumomeOAuth::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // A raw "&" or "=" in the name would start a new field, so they become %26 and %3D, and the
    // space becomes %20 rather than "+". A hex digest has no character that needs this.
    EXPECT_EQ(LumomeOAuth::formBody("a&b=c d", LumomeOAuth::md5Hex("pw")),
              "username=a%26b%3Dc%20d&password=" + LumomeOAuth::md5Hex("pw"));
}

TEST_F(PortalAndCityLogin, RegistrationAnswers) {
    struct Case {
        const char* answer;
        const char* box; // localised key of the message shown
        const char* acceptLabel;
    };
    const Case cases[] = {
        {R"(x({"status": 3, "data": {"sid": "sid-new"}}))", "REGISTER_ALERT_DONE", "YES"},
        {R"({"status": 2})", "REGISTER_ALERT_FAIL_2", "BACK"},
        {R"({"status": 1005})", "REGISTER_ALERT_FAIL_1", "BACK"}, // a status without a text of its own
        {"garbage", "REGISTER_ALERT_FAIL_1", "BACK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TearDown();
        SetUp();
        LumomeOAuth* portal = LumomeOAuth::create();
        portal->onRegister("new_player", "secret1");
        // The portal's answer is the one handed over below: the request sent goes unanswered.
        engine::HttpClient::destroyInstance();
        portal->parseDataRegister(c.answer);
        runFor(0.3); // the box opens
        // Stops the test here if no box is open, since the tap below needs one.
        ASSERT_TRUE(testing_support::shownMessageBox().showing);
        EXPECT_EQ(testing_support::shownMessageBox(),
                  testing_support::acceptOnlyBox(localizedText("thongbao"), localizedText(c.box),
                                                 localizedText(c.acceptLabel)));
        ASSERT_TRUE(testing_support::tapMessageBoxAccept());
        runFor(0.5); // the box closes, then its action runs
        EXPECT_FALSE(testing_support::shownMessageBox().showing);
        // Accepting the done message logs the new account in with its session id.
        EXPECT_EQ(defaults()->getStringForKey("key_accesstoken", ""),
                  std::string(c.box) == "REGISTER_ALERT_DONE" ? "sid-new" : "");
    }
}

TEST_F(PortalAndCityLogin, APortalLogInWithoutAnAnswerSaysSoAndLeavesTheAccountAlone) {
    LumomeOAuth* portal = LumomeOAuth::create();
    portal->onLogin("ada_b", "Tr0ub4dor&3");
    engine::HttpClient::destroyInstance(); // the request sent goes unanswered: the failure comes below
    // Null for both arguments is the case of a request that ended without any response.
    portal->responeLogin(nullptr, nullptr);
    runFor(0.3);
    EXPECT_EQ(testing_support::shownMessageBox(),
              testing_support::acceptOnlyBox(localizedText("thongbao"), localizedText("LOGIN_LUMOME_FAIL"),
                                             localizedText("BACK")));
    ASSERT_TRUE(testing_support::tapMessageBoxAccept());
    runFor(0.5);
    EXPECT_FALSE(testing_support::shownMessageBox().showing);
    EXPECT_EQ(defaults()->getStringForKey("lvx_username", ""), "");
    EXPECT_EQ(defaults()->getStringForKey("key_accesstoken", ""), "");
    // A failed portal log-in must not go on to a game server log-in, so no command at all may have
    // been sent.
    EXPECT_TRUE(sent.empty());
}

TEST_F(PortalAndCityLogin, AfterTheLogInTheCityAsksForItsDataAndTheTimeEvery150Seconds) {
    defaults()->setStringForKey("session_key", "K");
    ServerCommunication::getInstance()->onFinishConnect(true); // on the preload screen: no log-in of its own
    CityMgr* city = CityMgr::getInstance();
    // Started first so that the log-in success has a pending time-out to cancel; otherwise the
    // check below would hold without proving anything.
    city->startTimeOutForLogin();
    city->onLoginSuccess();
    EXPECT_EQ(GameDataMgr::gameState, 0);
    EXPECT_FALSE(city->isLoginTimeOutPending()) << "a late time-out would open the account choice";
    EXPECT_NE(std::find(sent.begin(), sent.end(), player_cmd::GET_PLAYER_INFO), sent.end());
    EXPECT_EQ(std::find(sent.begin(), sent.end(), city_cmd::GET_BUILDING_INFO), sent.end())
        << "the player's request brings the city with it";
    EXPECT_TRUE(log->contains("send login chat request"));
    // Drops the commands of the log-in itself, so that the counts below belong to the timer.
    sent.clear();
    // The steps end at 149 s, 151 s and 301 s after the log-in, one second either side of the
    // first request at 150 s and one second after the second at 300 s. This shows that nothing is
    // asked at the start and that the timer repeats.
    runFor(149, 0.5f);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), player_cmd::GET_CUR_TIME), 0);
    runFor(2, 0.5f);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), player_cmd::GET_CUR_TIME), 1);
    runFor(150, 0.5f);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), player_cmd::GET_CUR_TIME), 2);
}

} // namespace
