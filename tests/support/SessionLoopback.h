#pragma once
// A clean process whose game-server session connects to a loopback server: server logging is
// on, and the connection is made on the preload screen, as the game makes it (the screen logs in
// itself, so the session's connect does not; loggedIn() does); afterwards the session is gone and
// no socket client outlives it.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/AppSettings.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace testing_support {

// The loopback game server's sample scenario (the host's own city).
inline std::string sampleScenario() {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/host/servers/scenarios/sample.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SessionLoopback : public AppFixture {
protected:
    static constexpr int kPreloadScreenId = 1;

    void SetUp() override {
        AppFixture::SetUp();
        NEED_LOG = true;
        // Server logging sends analytics too: to nothing on this machine, never off it.
        AppSettings::getInstance()->setString(AppSettings::kAnalyticsHost, "http://127.0.0.1:9");
        fr::GuiMgr::shared()->addScreen(fr::Screen::create(), kPreloadScreenId);
        fr::GuiMgr::shared()->viewScreenById(kPreloadScreenId, -1, false);
    }

    void TearDown() override {
        NEED_LOG = false;
        ServerCommunication::destroyInstance();
        EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; })) << "no client outlives the session";
        AppFixture::TearDown();
    }

    // A running scene to draw the city on, and the player state for the own city (made first:
    // making it sets the state to -1).
    static void stageOwnCity() {
        engine::Director* director = engine::Director::getInstance();
        if (!director->getRunningScene()) director->runWithScene(engine::Scene::create());
        GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
    }

    // Connects and asks for the player and the city, as the log-in does, until `loaded` holds.
    ServerCommunication* loadCityFrom(const LoopbackServer& server, const std::function<bool()>& loaded) {
        ServerCommunication* s = connectTo(server);
        EXPECT_TRUE(pumpUntil([s] { return s->isConnected(); }));
        s->getUserInfo();
        s->getBuildingInfo();
        EXPECT_TRUE(pumpUntil(loaded));
        return s;
    }

    // Points the launch configuration at the server and connects.
    ServerCommunication* connectTo(const LoopbackServer& server) {
        SERVER_IP = "127.0.0.1";
        SERVER_PORT = server.port();
        ServerCommunication* s = ServerCommunication::getInstance();
        s->connectServer();
        return s;
    }

    // Connected and handshaken, then the player asked for (the answer brings the city) until
    // `shown` holds; without a log-in nothing else asks for the city meanwhile. nullptr when a
    // step does not come.
    ServerCommunication* askForCity(const LoopbackServer& server, const std::function<bool()>& shown) {
        ServerCommunication* s = connectTo(server);
        if (!pumpUntil([&] { return s->isHandshakeDone(); })) return nullptr;
        s->getUserInfo();
        if (!pumpUntil(shown)) return nullptr;
        return s;
    }

    // The server started, connected, the handshake done and logged in as "K", with the troop
    // list the log-in brings; nullptr (and the step that failed) otherwise.
    ServerCommunication* loggedIn(const LoopbackServer& server) {
        if (!server.started()) {
            ADD_FAILURE() << "the loopback server did not start";
            return nullptr;
        }
        ServerCommunication* s = connectTo(server);
        if (!pumpUntil([&] { return s->isHandshakeDone(); })) {
            ADD_FAILURE() << "no handshake";
            return nullptr;
        }
        s->login("K");
        GameDataMgr* data = GameDataMgr::getInstance();
        if (!pumpUntil([&] { return !data->troopList.empty(); })) {
            ADD_FAILURE() << "no troop list after the log-in";
            return nullptr;
        }
        return s;
    }
};

} // namespace testing_support
