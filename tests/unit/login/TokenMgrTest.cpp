// The token manager's decisions: which social type logs in, the session-key service's answers,
// the stored keys, and the expired-key retry of the log-in reply.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GameHooks.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerErrorMessages.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks how the token manager gets from stored values or a service answer to a game server
// log-in. A stored session key is sent at once; without one, a portal account gets the log-in
// dialog and another account type asks the Java side for a token. The fixture's send observer
// reads the session key out of each log-in packet into `sentKeys`, so the tests see which key was
// really used. The user defaults are filled after SetUp and before the call that reads them.
class TokenMgrTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameHooks();
        // Tests that call SetUp again per row keep the same fixture object, so keys sent by an
        // earlier row would otherwise still be here.
        sentKeys.clear();
        AUTO_LOGIN = true;
        // The session key is the first text of the log-in request's body.
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            // Other commands have bodies of their own layout, so reading a text from them would
            // give nonsense.
            if (p.getCommandId() != session_cmd::LOGIN) return;
            MessageBuffer body(p.getData(), p.getSize());
            sentKeys.push_back(body.getString());
        };
        fr::GuiMgr::shared()->addScreen(PreloadScreen::create(), 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it must not outlive the test; a later
        // packet would write into a destroyed object.
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    engine::UserDefault* defaults() { return engine::UserDefault::getInstance(); }
    std::vector<std::string> sentKeys;
};

TEST_F(TokenMgrTest, SocialTypesAndTheirNames) {
    struct Case {
        int type;
        const char* sent;   // the name set for the session-key service
        const char* stored; // the name of the stored type
    };
    // Type 1 is the one with two names: "lacc" goes to the session-key service while "lumome" is
    // the name of the stored type. Mixing up the two getters would show in that row alone.
    const Case cases[] = {{0, "google", "google"}, {1, "lacc", "lumome"},           {2, "facebook", "facebook"},
                          {3, "lpp", "lpp"},       {4, "gamecenter", "gamecenter"}, {5, "local", "local"},
                          {6, "pontix", "pontix"}};
    TokenMgr* tokens = TokenMgr::getInstance();
    for (const Case& c : cases) {
        tokens->setSocial(c.type);
        tokens->saveLastSocial(c.type);
        EXPECT_EQ(tokens->getSocialNameField(), c.sent);
        EXPECT_EQ(tokens->getSocialName(), c.stored);
    }
    tokens->setSocial(9); // unknown: the type is kept, the name is not changed
    tokens->saveLastSocial(9);
    EXPECT_EQ(tokens->getSocialType(), 9);
    // "pontix" is left over from the table's last row, type 6, so this expectation changes if a
    // row is added after it.
    EXPECT_EQ(tokens->getSocialNameField(), "pontix");
    // The stored type has no name to fall back on: its name is looked up from the number, and 9
    // has none.
    EXPECT_EQ(tokens->getSocialName(), "");
}

TEST_F(TokenMgrTest, TheAutomaticLogInRoads) {
    struct Case {
        const char* name;
        int lastSocial;
        const char* storedKey;
        const char* storedToken;
        // Takes effect where no type is stored: the second row has -1 stored and ends up with type
        // 6, while the first keeps its stored 2.
        int defaultType;
        int sent;         // log-in requests sent at once
        bool loginDialog; // the portal log-in dialog opened
        int expectedType;
    };
    const Case cases[] = {
        {"a stored key logs in at once", 2, "K1", "", 0, 1, false, 2},
        {"no stored type takes the default", -1, "K2", "", 6, 1, false, 6},
        {"a portal account without a token asks", 1, "", "", 0, 0, true, 1},
        {"another account asks the Java side", 0, "", "", 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        defaults()->setIntegerForKey("key_last_social", c.lastSocial);
        defaults()->setStringForKey("session_key", c.storedKey);
        defaults()->setStringForKey("key_accesstoken", c.storedToken);
        defaultLogin = c.defaultType;
        TokenMgr::getInstance()->autoLogin();
        EXPECT_EQ(static_cast<int>(sentKeys.size()), c.sent);
        if (c.sent) {
            // Read only when a request was expected, because the vector is empty on the other
            // roads.
            EXPECT_EQ(sentKeys[0], c.storedKey);
        }
        // The dialog may never have been created in this row, so the instance is tested for null
        // before it is asked.
        EXPECT_EQ(LoginGui::getCurInstance() != nullptr && LoginGui::getCurInstance()->isOpen(), c.loginDialog);
        // The time-out runs while the game waits for a server or the Java side. With the dialog
        // open it waits for the player, who may take any length of time.
        EXPECT_EQ(CityMgr::getInstance()->isLoginTimeOutPending(), !c.loginDialog);
        EXPECT_EQ(TokenMgr::getInstance()->getSocialType(), c.expectedType);
    }
}

TEST_F(TokenMgrTest, SessionKeyAnswers) {
    struct Case {
        const char* answer;
        bool accepted;
    };
    // Acceptance needs both a text session key and an error of 0. A missing error does not count
    // as 0, and the number 12 is not turned into a text.
    const Case cases[] = {
        {R"({"sessionKey": "fresh-1", "error": 0})", true},
        {R"({"sessionKey": "fresh-1", "error": 1})", false},
        {R"({"sessionKey": "fresh-1"})", false},
        {R"({"error": 0})", false},
        {R"({"sessionKey": 12, "error": 0})", false},
        {"not json", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        TearDown();
        SetUp();
        // Set before the answer, because an accepted answer stores the current type as the last
        // one, which is the 2 expected below.
        TokenMgr::getInstance()->setSocial(2);
        TokenMgr::getInstance()->parseDataLogin(c.answer);
        EXPECT_EQ(sentKeys, c.accepted ? std::vector<std::string>{"fresh-1"} : std::vector<std::string>{});
        EXPECT_EQ(defaults()->getStringForKey("session_key", ""), c.accepted ? "fresh-1" : "");
        EXPECT_EQ(defaults()->getIntegerForKey("key_last_social", -1), c.accepted ? 2 : -1);
        EXPECT_EQ(LoginErrorGui::getCurInstance() != nullptr && LoginErrorGui::getCurInstance()->isOpen(), !c.accepted);
        EXPECT_FALSE(log->contains("fresh-1"));
    }
}

TEST_F(TokenMgrTest, AnExpiredKeyIsForgottenAndTheLogInRunsAgain) {
    defaults()->setIntegerForKey("key_last_social", 0);
    defaults()->setStringForKey("session_key", "old-key");
    defaults()->setStringForKey("key_accesstoken", "old-token");
    TokenMgr::getInstance()->autoLogin();
    // Proves that the first log-in went out with the old key, so the request count of 1 below
    // means that no second one followed.
    ASSERT_EQ(sentKeys, std::vector<std::string>{"old-key"});
    ServerErrorMessages::handle(1, 39);
    // The fallback "x" differs from the expected empty text, so a value that is stored empty can
    // be told from one that is absent.
    EXPECT_EQ(defaults()->getStringForKey("session_key", "x"), "");
    EXPECT_EQ(defaults()->getStringForKey("key_accesstoken", "x"), "");
    // With no key left the Java side is asked for a token of the same account type.
    EXPECT_EQ(sentKeys.size(), 1u);
    EXPECT_TRUE(log->contains("request accesstoken with google"));
    EXPECT_FALSE(log->contains("old-key"));
}

TEST_F(TokenMgrTest, TheSessionKeyFormIsEncoded) {
    TokenMgr::getInstance()->setSocial(0);
    // The token holds the characters that would break the form: "+", "/", "=" and "&" become %2B,
    // %2F, %3D and %26. A raw "&" would cut the token short and start another field.
    EXPECT_EQ(TokenMgr::getInstance()->sessionKeyForm("a+b/c=d&e"),
              "gameId=102&clientInfo=tarnmobile&social=google&accessToken=a%2Bb%2Fc%3Dd%26e&distribution=orvo"
              "&deviceId=&partnerId=ykn");
    SOURCE_CLIENT = 101;
    // Twelve characters are "gameId=" and five digits, so just the field that depends on the
    // client source is compared.
    EXPECT_EQ(TokenMgr::getInstance()->sessionKeyForm("t").substr(0, 12), "gameId=50004");
}

} // namespace
