// The preload screen against the loopback information server: the information request of a
// table of launch values, the answer's variants and the screens they lead to, and the retry
// that every failed HTTP step offers.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/OrvoClient.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/ServerCommunication.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Director.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/MessageBoxProbe.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <memory>

using testing_support::LoopbackServer;
using testing_support::pumpFrames;
using testing_support::pumpUntil;
using testing_support::shownMessageBox;
using testing_support::tapMessageBoxAccept;

namespace {

class PreloadScreenLoopback : public testing_support::AppFixture {
protected:
    static void TearDownTestSuite() { shared.reset(); }
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
    }
    void TearDown() override {
        // A started game leaves two socket clients, which end once their readers let go.
        ServerCommunication::destroyInstance();
        ServerChatCommunication::destroyInstance();
        EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        server = nullptr;
        own.reset();
        AppFixture::TearDown();
    }

    // An information server answering the sample answer with these members replaced: the one
    // of this program, started on first use (its start is most of a case's time) and scripted
    // anew for each case.
    void serve(const std::string& infoOverrides, const std::string& scenarioOverrides = "{}") {
        const std::string scenario = testing_support::launchScenario(7001, 7002, infoOverrides, scenarioOverrides);
        if (!shared) shared = std::make_unique<LoopbackServer>("info_server.py", scenario, kSharedIdleSeconds);
        ASSERT_TRUE(shared->started());
        ASSERT_TRUE(testing_support::rescriptInfo(*shared, scenario));
        pointAt(*shared);
    }
    // A server of the case's own, for a case that counts on what a fresh one has not yet
    // handed out (accounts, session ids).
    void serveFresh(const std::string& infoOverrides, const std::string& scenarioOverrides = "{}") {
        own = std::make_unique<LoopbackServer>(
            "info_server.py", testing_support::launchScenario(7001, 7002, infoOverrides, scenarioOverrides));
        ASSERT_TRUE(own->started());
        pointAt(*own);
    }
    void pointAt(LoopbackServer& info) {
        server = &info;
        AppSettings::getInstance()->setString(AppSettings::kInfoEndpoint,
                                              "http://127.0.0.1:" + std::to_string(info.port()) + "/info/");
    }

    PreloadScreen* showPreload() {
        PreloadScreen* screen = PreloadScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 1);
        fr::GuiMgr::shared()->viewScreenById(1, -1, false);
        return screen;
    }

    // Sends the information request and waits for its answer to be applied or refused.
    void checkVersion(PreloadScreen* screen) {
        screen->beginCheckVer();
        ASSERT_TRUE(pumpUntil([&] { return screen->isConfigKnown() || shownMessageBox().showing; }));
    }

    // Idle between two cases of a whole-program run as well.
    static constexpr double kSharedIdleSeconds = 120;
    static inline std::unique_ptr<LoopbackServer> shared;
    std::unique_ptr<LoopbackServer> own;
    LoopbackServer* server = nullptr; // the one this case's requests go to
};

struct UrlCase {
    const char* name;
    int buildType;
    int store;
    const char* version;
    const char* ref;
    const char* expected;
};

TEST_F(PreloadScreenLoopback, TheInformationRequestCarriesTheLaunchValuesEncoded) {
    const UrlCase cases[] = {
        {"the sample build", 1, 0, "1.0.0", "",
         "?platform=android&package_name=&source=0&version_code=1.0.0&login_version=1&ref_code=&isHD=1"},
        {"a live build", 2, 14, "2.3.1", "partner7",
         "?platform=android&package_name=&source=14&live=1&version_code=2.3.1&login_version=1&ref_code=partner7&isHD=1"},
        {"texts that would break the query", 1, 101, "1.0 beta&x=1", "a/b c",
         "?platform=android&package_name=&source=101&version_code=1.0%20beta%26x%3D1&login_version=1"
         "&ref_code=a%2Fb%20c&isHD=1"},
    };
    serve("{}");
    const std::string endpoint = "http://127.0.0.1:" + std::to_string(server->port()) + "/info/";
    PreloadScreen* screen = showPreload();
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.name);
        DEVELOPER_MODE = c.buildType;
        SOURCE_CLIENT = c.store;
        CUR_VERSION = c.version;
        SOURCE_REF = c.ref;
        EXPECT_EQ(PreloadScreen::infoRequestUrl(), endpoint + c.expected);
    }
    // What is sent is what was built.
    DEVELOPER_MODE = 1;
    SOURCE_CLIENT = 0;
    CUR_VERSION = "1.0.0";
    SOURCE_REF = "";
    const std::string sent = std::string("REQ GET /info/") + cases[0].expected;
    const int before = server->countLines(sent);
    checkVersion(screen);
    EXPECT_EQ(server->countLines(sent), before + 1);
}

TEST_F(PreloadScreenLoopback, ANormalAnswerSetsTheLaunchConfiguration) {
    serve(R"({"chat_port": 0, "sms_type": 3, "default_login": 2, "writeReplay": "{self}/replay",
              "new_version": "1.2.0", "isOver": 1, "sea_payment": 4})");
    PreloadScreen* screen = showPreload();
    checkVersion(screen);
    ASSERT_TRUE(screen->isConfigKnown());
    EXPECT_FALSE(shownMessageBox().showing);
    const std::string self = "http://127.0.0.1:" + std::to_string(server->port());
    EXPECT_EQ(SERVER_IP, "127.0.0.1");
    EXPECT_EQ(SERVER_PORT, 7001);
    // Only the chat address falls back.
    EXPECT_EQ(SERVER_IP_CHAT, AppSettings::getInstance()->getString(AppSettings::kFallbackChatServer));
    EXPECT_EQ(SERVER_PORT_CHAT, 465);
    EXPECT_EQ(smsType, 3);
    EXPECT_EQ(cardType, 1);
    EXPECT_EQ(defaultLogin, 2);
    EXPECT_FALSE(PreloadScreen::enableTheme);
    EXPECT_EQ(TokenMgr::getInstance()->getSessionKeyUrl(), self + "/session/");
    EXPECT_EQ(TokenMgr::getInstance()->getLoginUrl(), self + "/portal/login");
    EXPECT_EQ(screen->getServerJsonVersion(), "1.0.1");
    EXPECT_EQ(GameDataMgr::versionServer, "1.0.0");
    EXPECT_EQ(GameDataMgr::writeReplayUrl, self + "/replay");
    EXPECT_TRUE(GameDataMgr::newUpdate);
    EXPECT_EQ(GameDataMgr::updateUrl, self + "/store/brakmoor");
    EXPECT_TRUE(GameDataMgr::isOver);
    EXPECT_EQ(PaymentSeaGUI::partner, 4);
    EXPECT_TRUE(screen->isDownloading());
    EXPECT_TRUE(screen->isReady()) << "no expansion file to fetch: straight on to the atlases";
}

struct AnswerCase {
    const char* name;
    const char* overrides;
    int testerId;        // stored "UID_TESTER", -1 for none
    bool proceeds;       // the answer is applied and the start-up goes on
    const char* boxText; // the message box shown instead (localised), or ""
    const char* acceptLabel;
    bool localised; // the box text is a localisation key (else the server's own text)
};

TEST_F(PreloadScreenLoopback, MaintenanceAndForcedUpdateStopTheStartUp) {
    const int tester = std::atoi(AppSettings::getInstance()->getString(AppSettings::kTesterIds).c_str());
    const AnswerCase cases[] = {
        {"maintenance", R"({"maintain": true, "msg": "Back at noon"})", -1, false, "Back at noon", "LABEL_QUIT", false},
        {"maintenance on a tester device", R"({"maintain": true, "msg": "Back at noon"})", tester, true, "", "", false},
        {"maintenance given as text is no maintenance", R"({"maintain": "true"})", -1, true, "", "", false},
        {"a client older than the lowest version", R"({"version": "1.0.1"})", -1, false, "FORCE_UPDATE_VER_NOTIFY",
         "LABEL_UPDATE", true},
        {"a client as new as the lowest version", R"({"version": "1.0.0"})", -1, true, "", "", false},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.testerId != -1) engine::UserDefault::getInstance()->setIntegerForKey("UID_TESTER", c.testerId);
        serve(c.overrides);
        PreloadScreen* screen = showPreload();
        checkVersion(screen);
        EXPECT_EQ(screen->isConfigKnown(), c.proceeds);
        EXPECT_EQ(screen->isDownloading(), c.proceeds);
        const testing_support::ShownMessageBox box = shownMessageBox();
        ASSERT_EQ(box.showing, !c.proceeds);
        if (c.proceeds) continue;
        EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
        EXPECT_EQ(box.text, c.localised ? localizedText(c.boxText) : c.boxText);
        EXPECT_EQ(box.acceptLabel, localizedText(c.acceptLabel));
        EXPECT_TRUE(box.onlyAccept);
        EXPECT_TRUE(SERVER_IP.empty()) << "nothing of the normal path is applied";
        ASSERT_TRUE(tapMessageBoxAccept());
        pumpFrames(30); // the box closes, then its action runs
        if (std::string(c.acceptLabel) == "LABEL_QUIT") {
            EXPECT_TRUE(engine::Director::getInstance()->isEnded());
        } else {
            // The store opens and the same message comes back: there is no way past it.
            ASSERT_TRUE(shownMessageBox().showing);
            EXPECT_EQ(shownMessageBox().text, c.localised ? localizedText(c.boxText) : c.boxText);
        }
    }
}

struct PaymentCountryCase {
    const char* name;
    const char* overrides;
    int storedLanguage; // "CUR_LA", -1 for none
    bool paymentOn;
    int country;
    int language;
    const char* mailSuffix;
};

TEST_F(PreloadScreenLoopback, PaymentSwitchCountryAndLanguage) {
    const PaymentCountryCase cases[] = {
        {"\"1\" leaves payments on; Thailand", R"({"payment_off": "1", "country": "th"})", -1, true, 520, 1, "th"},
        {"\"0\" turns them off; Indonesia", R"({"payment_off": "0", "country": "id"})", -1, false, 510, 2, "id"},
        {"a number is not the text \"1\"; Malaysia", R"({"payment_off": 1, "country": "my"})", -1, false, 502, 3, "en"},
        {"any other country", R"({"country": "vn"})", -1, true, 452, 0, "vn"},
        {"a stored language stays", R"({"country": "th"})", 3, true, 520, 3, "en"},
        {"no country: no language code", R"({"country": null})", -1, true, 510, 0, ""},
    };
    for (const PaymentCountryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.storedLanguage != -1) {
            engine::UserDefault::getInstance()->setIntegerForKey("CUR_LA", c.storedLanguage);
            LanguageManager::getInstance()->setLanguage(c.storedLanguage);
        }
        serve(c.overrides);
        PreloadScreen* screen = showPreload();
        checkVersion(screen);
        ASSERT_TRUE(screen->isConfigKnown());
        EXPECT_EQ(GameDataMgr::paymentOn, c.paymentOn);
        EXPECT_EQ(PaymentSeaGUI::country, c.country);
        EXPECT_EQ(LanguageManager::getInstance()->getCurrentLanguage(), c.language);
        const std::string mail = "http://127.0.0.1:" + std::to_string(server->port()) + "/mail/?lang=";
        EXPECT_EQ(URL_GET_MESSAGE, mail + c.mailSuffix);
    }
}

} // namespace

namespace {

struct RetryCase {
    const char* name;
    const char* path;    // the route that fails once
    const char* failure; // the route's failing answer
};

TEST_F(PreloadScreenLoopback, EveryFailedStepOffersItsRetry) {
    const RetryCase cases[] = {
        {"information request refused", "/info/", R"({"status": 500, "body": "down", "times": 1})"},
        {"information answer not JSON", "/info/", R"({"status": 200, "body": "<html>", "times": 1})"},
        {"connection closed on the information request", "/info/", R"({"close": true, "times": 1})"},
        {"configuration set refused", "/config/", R"({"status": 503, "body": "busy", "times": 1})"},
        {"configuration set with a member that is no file text", "/config/",
         R"({"status": 200, "body": "{\"TroopBase\": 5, \"DecoDiscount\": \"{}\"}", "times": 1})"},
    };
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        serve("{}", std::string(R"({"routes": {")") + c.path + R"(": )" + c.failure + "}}");
        const std::string request = std::string("REQ GET ") + c.path;
        const int before = server->countLines(request);
        PreloadScreen* screen = showPreload();
        screen->setReady(true); // the Java side's check is done
        screen->onEnterTransitionDidFinish();
        ASSERT_TRUE(pumpUntil([] { return shownMessageBox().showing; }));
        const testing_support::ShownMessageBox box = shownMessageBox();
        EXPECT_EQ(box.title, localizedText("NOTIFY_TITLE"));
        EXPECT_EQ(box.text, localizedText("NOTIFY_RETRY_CONNECT"));
        EXPECT_EQ(box.acceptLabel, localizedText("YES"));
        EXPECT_TRUE(box.onlyAccept);
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("jsonVersion", ""), "")
            << "a refused set stores nothing";
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("DecoDiscount.json", ""), "");
        // The server's line of the failed request may come after the client saw the failure.
        ASSERT_TRUE(server->waitForLines(request, before + 1));
        const int asked = server->countLines(request);
        ASSERT_TRUE(tapMessageBoxAccept());
        // The same step again, now answered: on to the game.
        ASSERT_TRUE(pumpUntil([&] { return server->countLines(request) > asked; }));
        ASSERT_TRUE(
            pumpUntil([] { return engine::UserDefault::getInstance()->getStringForKey("jsonVersion", "") != ""; }));
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("jsonVersion", ""), "1.0.1");
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("DecoDiscount.json", ""), R"({"discounts": []})");
        EXPECT_TRUE(screen->isConnectingShown());
        EXPECT_FALSE(shownMessageBox().showing);
    }
}

} // namespace

namespace {

TEST_F(PreloadScreenLoopback, APortOfZeroOrNoneFallsBackForThatServerOnly) {
    struct Case {
        const char* name;
        const char* overrides;
        bool gameFallback;
        bool chatFallback;
    };
    const Case cases[] = {
        {"game port 0", R"({"server_port": 0})", true, false},
        {"chat port 0", R"({"chat_port": 0})", false, true},
        {"no ports at all", R"({"server_port": null, "chat_port": null})", true, true},
        {"both given", "{}", false, false},
    };
    AppSettings* settings = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        settings = AppSettings::getInstance();
        serve(c.overrides);
        PreloadScreen* screen = showPreload();
        checkVersion(screen);
        ASSERT_TRUE(screen->isConfigKnown());
        EXPECT_EQ(SERVER_IP, c.gameFallback ? settings->getString(AppSettings::kFallbackGameServer) : "127.0.0.1");
        EXPECT_EQ(SERVER_PORT, c.gameFallback ? 443 : 7001);
        EXPECT_EQ(SERVER_IP_CHAT, c.chatFallback ? settings->getString(AppSettings::kFallbackChatServer) : "127.0.0.1");
        EXPECT_EQ(SERVER_PORT_CHAT, c.chatFallback ? 465 : 7002);
    }
}

} // namespace

#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Login/RegisterGui.h"
#include "engine/nodes/EditBox.h"

namespace {

TEST_F(PreloadScreenLoopback, ARegistrationReachesThePortalAndTheNewAccountLogsInWithIt) {
    // The session-key service is busy: the log-in stops there, silently.
    serveFresh("{}", R"({"routes": {"/session/": {"status": 503, "body": "busy"}}})");
    const std::string self = "http://127.0.0.1:" + std::to_string(server->port());
    TokenMgr* tokens = TokenMgr::getInstance();
    tokens->setRegisterUrl(self + "/portal/register");
    tokens->setLoginUrl(self + "/portal/login");
    tokens->setSessionKeyUrl(self + "/session/");
    AUTO_LOGIN = true;
    showPreload();

    struct Case {
        const char* name;
        const char* box;
        const char* acceptLabel;
    };
    const Case cases[] = {
        {"a new name", "REGISTER_ALERT_DONE", "YES"},
        {"the same name again", "REGISTER_ALERT_FAIL_2", "BACK"},
    };
    int registrations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterGui* dialog = RegisterGui::getInstance();
        dialog->getAccountBox()->setText("new_player");
        dialog->getPasswordBox()->setText("secret1");
        dialog->getPassword2Box()->setText("secret1");
        dialog->onButtonClick(nullptr, 2);
        ++registrations;
        ASSERT_TRUE(pumpUntil([] { return shownMessageBox().showing; }));
        EXPECT_EQ(shownMessageBox(), testing_support::acceptOnlyBox(localizedText("thongbao"), localizedText(c.box),
                                                                    localizedText(c.acceptLabel)));
        // The name and the password's digest, nothing else.
        EXPECT_EQ(server->countLines("REQ POST /portal/register"), registrations);
        EXPECT_EQ(server->countLines("FORM /portal/register username=10 password=32"), registrations);
        ASSERT_TRUE(tapMessageBoxAccept());
        pumpFrames(30);
    }
    // Accepting the first message logged the new account in as a portal account.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", ""), "sid-new-1");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("lvx_username", ""), "new_player");
    EXPECT_EQ(tokens->getSocialType(), 1);
    EXPECT_TRUE(server->waitForLines("REQ POST /session/", 1));

    // The portal took the digest the log-in sends for that password.
    LoginGui::getInstance()->loginLumoMe("new_player", "secret1");
    ASSERT_TRUE(pumpUntil(
        [] { return engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", "") != "sid-new-1"; }));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", "").rfind("sid-", 0), 0u);
    EXPECT_FALSE(shownMessageBox().showing);
}

} // namespace
