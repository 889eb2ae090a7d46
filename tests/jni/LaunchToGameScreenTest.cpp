// The whole road from launch to the game screen, as on a phone: the real Java side in a JVM,
// the loopback information, game and chat servers, the application delegate driving the
// splash and preload screens, the information answer, the atlases, the configuration set, both
// connections and the automatic log-in, until screen 2 runs its logic. Once with a session key
// stored from an earlier run, once with a fresh key bought with the Java side's access token,
// and once through the portal account's log-in; none of them may log a secret.
#include "support/Jvm.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Login/LumomeOAuth.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/City/CityCommands.h"
#include "Game/Network/Player/PlayerCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/StartupServers.h"

#include <gtest/gtest.h>

#include <cstring>

using jni_testing::JavaSide;
using jni_testing::Jvm;
using testing_support::pumpUntil;
using testing_support::StartupServers;

namespace {

const char* kStoredKey = "stored-session-key-7f3a9c";
const char* kFreshKey = "dev-session-key-0001"; // the launch scenario's
const char* kAccessToken = "desktop-access-token-51d2";
const char* kPassword = "Tr0ub4dor&3";

std::string hex(const std::string& text) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

class LaunchToGameScreen : public testing_support::AppFixture {
protected:
    void SetUp() override {
        Jvm::env();
        JavaSide::reset();
        AppFixture::SetUp();
        // Like a phone, the Java side answers from threads of its own.
        JavaSide::deliver("Brakmoor.checkResource", "thread");
        JavaSide::deliver("AndroidPlatform.getAccessToken", "thread");
        JavaSide::answer("AndroidPlatform.getAccessToken.token", {kAccessToken});
    }
    void TearDown() override {
        JavaSide::joinDeliveries();
        delete app;
        app = nullptr;
        EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; }));
        AppFixture::TearDown();
        JavaSide::reset();
    }

    void launch(const StartupServers& servers) {
        servers.pointSettingsAtThem();
        app = new AppDelegate();
        ASSERT_TRUE(app->applicationDidFinishLaunching());
    }

    static bool onGameScreenWithLogic() {
        CityMgr* city = CityMgr::getCurInstance();
        return fr::GuiMgr::shared()->getCurrentScreenId() == 2 && city && city->getTickCount() > 0;
    }

    // What every road ends with: screen 2 running its logic, both servers logged in.
    void expectGameScreenReached(const StartupServers& servers, const std::string& key) {
        ASSERT_TRUE(pumpUntil(onGameScreenWithLogic, 30))
            << "stuck on screen " << fr::GuiMgr::shared()->getCurrentScreenId();
        const int ticks = CityMgr::getInstance()->getTickCount();
        testing_support::pumpFrames(10);
        EXPECT_GT(CityMgr::getInstance()->getTickCount(), ticks) << "the game screen's update runs";
        EXPECT_EQ(GameDataMgr::gameState, 0);
        ASSERT_NE(CityScreens::getInstance()->getLoadingGui(), nullptr);
        EXPECT_TRUE(CityScreens::getInstance()->getLoadingGui()->isOpen()) << "the curtain opens on the city";
        EXPECT_EQ(GameDataMgr::getInstance()->myInfo.userId, 4242);

        ServerChatCommunication* chat = ServerChatCommunication::getInstance();
        ASSERT_TRUE(pumpUntil([&] { return chat->isLoggedIn(); }, 10));
        EXPECT_TRUE(chat->isHandshakeOk());
        EXPECT_FALSE(CityMgr::getInstance()->isLoginTimeOutPending());

        // Both log-ins carry the key as their first field.
        const std::string keyField = hex(std::string(1, '\0') + static_cast<char>(key.size()) + key);
        const auto received = [](int command) { return "RECV 1 " + std::to_string(command) + " "; };
        EXPECT_EQ(servers.game->countLines(received(session_cmd::LOGIN) + keyField), 1);
        EXPECT_EQ(servers.chat->countLines(received(session_cmd::LOGIN) + keyField), 1);
        EXPECT_GE(servers.game->countLines(received(player_cmd::GET_PLAYER_INFO)), 1);
        // The player's request brings the city with it.
        EXPECT_EQ(servers.game->countLines(received(city_cmd::GET_BUILDING_INFO)), 0);
        EXPECT_EQ(servers.info->countLines("REQ GET /info/?platform=android&package_name=com.talvik.brakmoor&source=0"
                                           "&version_code=1.0.0&login_version=1&ref_code=&isHD=1"),
                  1);
        // Logging is off against a development endpoint, so the configuration set is fetched.
        EXPECT_EQ(servers.info->countLines("REQ GET /config/"), 1);
        EXPECT_NE(engine::UserDefault::getInstance()->getStringForKey("DecoDiscount.json", ""), "");
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("jsonVersion", ""), "1.0.1");
        EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("session_key", ""), key);
    }

    void expectNoSecretLogged(const std::vector<std::string>& secrets) {
        for (const std::string& line : log->lines())
            for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    AppDelegate* app = nullptr;
};

TEST_F(LaunchToGameScreen, WithAStoredSessionKeyNoKeyIsAskedFor) {
    StartupServers servers;
    ASSERT_TRUE(servers.started());
    engine::UserDefault::getInstance()->setStringForKey("session_key", kStoredKey);
    engine::UserDefault::getInstance()->setIntegerForKey("key_last_social", 0);
    launch(servers);
    expectGameScreenReached(servers, kStoredKey);
    EXPECT_EQ(JavaSide::count("Brakmoor.checkResource"), 1);
    EXPECT_EQ(JavaSide::count("AndroidPlatform.getAccessToken"), 0);
    EXPECT_EQ(servers.info->countLines("REQ POST /session/"), 0);
    expectNoSecretLogged({kStoredKey});
}

TEST_F(LaunchToGameScreen, WithoutAStoredKeyTheAccessTokenBuysAFreshOne) {
    StartupServers servers;
    ASSERT_TRUE(servers.started());
    launch(servers);
    expectGameScreenReached(servers, kFreshKey);
    EXPECT_EQ(JavaSide::count("AndroidPlatform.getAccessToken"), 1);
    // The form is encoded and holds the token; the server prints only names and lengths.
    EXPECT_EQ(servers.info->countLines("FORM /session/ gameId=3 clientInfo=10 social=6 accessToken=" +
                                       std::to_string(std::string(kAccessToken).size())),
              1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("key_last_social", -1), 0);
    expectNoSecretLogged({kFreshKey, kAccessToken});
}

// A stored key the server no longer takes (code 39): the stored keys are dropped, a fresh key is
// bought with the access token and the log-in goes on to the game screen.
TEST_F(LaunchToGameScreen, AnExpiredStoredKeyIsReplacedAndTheLogInGoesOn) {
    StartupServers servers;
    ASSERT_TRUE(servers.started());
    servers.game->control(R"({"op": "next", "command": 1, "actions": [{"command": 1, "error": 39}], "tag": "expire"})");
    ASSERT_TRUE(servers.game->waitForLines("ACK expire", 1));
    engine::UserDefault::getInstance()->setStringForKey("session_key", kStoredKey);
    engine::UserDefault::getInstance()->setIntegerForKey("key_last_social", 0);
    launch(servers);
    expectGameScreenReached(servers, kFreshKey);
    const std::string storedField = hex(std::string(1, '\0') + static_cast<char>(std::strlen(kStoredKey)) + kStoredKey);
    EXPECT_EQ(servers.game->countLines("RECV 1 1 " + storedField), 1) << "the expired key was tried once";
    EXPECT_EQ(JavaSide::count("AndroidPlatform.getAccessToken"), 1);
    EXPECT_EQ(servers.info->countLines("REQ POST /session/"), 1);
    expectNoSecretLogged({kStoredKey, kFreshKey, kAccessToken});
}

TEST_F(LaunchToGameScreen, ThePortalAccountLogsInWithItsPasswordDigest) {
    const std::string digest = LumomeOAuth::md5Hex(kPassword);
    StartupServers servers("{}", R"({"accounts": {"ada_b": ")" + digest + R"("}})");
    ASSERT_TRUE(servers.started());
    engine::UserDefault::getInstance()->setIntegerForKey("key_last_social", 1);
    launch(servers);
    // No access token is stored for the portal account: the log-in dialog asks.
    ASSERT_TRUE(pumpUntil([] { return LoginGui::getCurInstance() && LoginGui::getCurInstance()->isOpen(); }, 30));
    EXPECT_FALSE(CityMgr::getInstance()->isLoginTimeOutPending());
    LoginGui::getInstance()->loginLumoMe("ada_b", kPassword);
    expectGameScreenReached(servers, kFreshKey);
    EXPECT_EQ(servers.info->countLines("FORM /portal/login username=5 password=32"), 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("lvx_username", ""), "ada_b");
    const std::string sid = engine::UserDefault::getInstance()->getStringForKey("key_accesstoken", "");
    ASSERT_FALSE(sid.empty());
    expectNoSecretLogged({kFreshKey, kPassword, digest, sid});
}

} // namespace
