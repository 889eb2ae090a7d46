#pragma once
// A clean process whose game-server session connects to a loopback server: the session hooks are
// cleared and server logging is on; afterwards the session is gone and no socket client outlives
// it.
#include "Engine/Network/OrvoClient.h"
#include "Engine/Utility/PlatformGameHooks.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/ServerSessionHooks.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"

#include <string>

namespace testing_support {

class SessionLoopback : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        PlatformGameHooks::needLog = [] { return true; };
    }

    void TearDown() override {
        ServerSessionHooks::clear();
        PlatformGameHooks::needLog = nullptr;
        ServerCommunication::destroyInstance();
        EXPECT_TRUE(pumpUntil([] { return OrvoClient::liveCount() == 0; })) << "no client outlives the session";
        AppFixture::TearDown();
    }

    // Points the launch configuration at the server and connects.
    ServerCommunication* connectTo(const LoopbackServer& server) {
        const int port = server.port();
        ServerSessionHooks::launchServerIp = [] { return std::string("127.0.0.1"); };
        ServerSessionHooks::launchServerPort = [port] { return port; };
        ServerCommunication* s = ServerCommunication::getInstance();
        s->connectServer();
        return s;
    }
};

} // namespace testing_support
