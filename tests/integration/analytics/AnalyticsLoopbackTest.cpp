// The analytics sender against the loopback information server's analytics endpoint, through
// real sockets: each event arrives with the body the sender made and a digest the server
// accepts; a wrong secret or game key is refused and the sender logs the failure.
#include "Engine/Utility/AppSettings.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/GALogSender.h"
#include "engine/http/HttpClient.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using testing_support::LoopbackServer;

namespace {

// The tests send events through the GALogSender singleton to a server that the fixture starts and
// points the settings at. Each send is checked from two sides: the lines the server prints show
// what arrived, and the client's log shows how the answer was taken. The order matters: a test
// waits for the server's lines first, then delivers the answers by stepping frames, and reads the
// log only after that.
constexpr const char* kGameKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kSecret = "fedcba9876543210fedcba9876543210fedcba98";

// Repeats kGameKey and kSecret, since a raw literal cannot refer to them. Change both places
// together, or events meant to be accepted are refused.
const char* kScenario = R"({
  "analytics": {"game_key": "0123456789abcdef0123456789abcdef",
                "secret_key": "fedcba9876543210fedcba9876543210fedcba98"}
})";

class AnalyticsLoopback : public testing_support::AppFixture {
protected:
    // The server has to be running before the settings are written, because the host setting needs
    // its port. A failed ASSERT here leaves only SetUp; gtest then skips the test body but still
    // runs TearDown.
    void SetUp() override {
        AppFixture::SetUp();
        server = std::make_unique<LoopbackServer>("info_server.py", kScenario);
        ASSERT_TRUE(server->started());
        AppSettings* settings = AppSettings::getInstance();
        settings->setString(AppSettings::kAnalyticsHost, "http://127.0.0.1:" + std::to_string(server->port()));
        settings->setString(AppSettings::kAnalyticsGameKey, kGameKey);
        settings->setString(AppSettings::kAnalyticsSecretKey, kSecret);
        NEED_LOG = true;
        CUR_VERSION = "2.0.1";
        GameDataMgr::getInstance()->myInfo.userId = 777;
        GameDataMgr::getInstance()->myInfo.level = 9;
    }
    void TearDown() override {
        server.reset();
        AppFixture::TearDown();
    }
    // Waits for the `count` unanswered transfers to end, then delivers their answers, one a frame.
    bool deliverAnswers(size_t count) {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        if (!client->waitForFinished(count, 10)) return false;
        // One frame more than there are answers: four events step five frames.
        step(1.f / 60, static_cast<int>(count) + 1);
        return client->pendingCount() == 0;
    }

    std::unique_ptr<LoopbackServer> server;
};

TEST_F(AnalyticsLoopback, EachEventReachesTheEndpointAsSent) {
    GALogSender* sender = GALogSender::getInstance();
    // The sends are wrapped in lambdas so that the loop below can look at the sender after each
    // one. The two design entries call different overloads, without and with an action.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"design",
         [&] { sender->sendDesignEvent("PLAYER", "PLAYER_INFO", "EVENT_TH_UP", 1.f, "AREA_LEVEL_", 0, 0, 0); }},
        {"design",
         [&] {
             sender->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_USE", "ACTION_UPGRADE_BUILDING",
                                     2500.f, "AREA_TH_LEVEL_", 0, 0, 0);
         }},
        {"business", [&] { sender->sendBusinessEvent("G", "PACK", "CARD", 200.f, "AREA_TH_LEVEL_", 0, 0, 0); }},
        {"user", [&] { sender->sendUserEvent(); }},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        c.second();
        ASSERT_EQ(sender->getLastCategory(), c.first);
        // Taken straight after the send, because the next event replaces the last body.
        expected.push_back(std::string("ANALYTICS ") + c.first + " " + sender->getLastBody());
    }
    ASSERT_TRUE(server->waitForLines("ANALYTICS ", static_cast<int>(expected.size())));
    // Whole lines are compared as a list, so a changed body, a missing or extra event and a
    // swapped order all fail. The space that ends the prefix keeps ANALYTICS-REFUSED lines out.
    std::vector<std::string> received;
    for (const std::string& line : server->lines())
        if (line.rfind("ANALYTICS ", 0) == 0) received.push_back(line);
    // One transfer after another: they arrive in the order sent.
    EXPECT_EQ(received, expected);
    ASSERT_TRUE(deliverAnswers(expected.size()));
    EXPECT_EQ(log->count("onRequestCompleted 1"), static_cast<int>(expected.size()));
    EXPECT_EQ(log->count("response failed"), 0);
    EXPECT_EQ(server->countLines("ANALYTICS-REFUSED"), 0);
}

TEST_F(AnalyticsLoopback, TheEndpointRefusesWhatItCannotCheck) {
    struct Case {
        const char* name;
        const char* gameKey;
        const char* secret;
        const char* refusal;
        int code;
    };
    // The first two cases keep the right game key and spoil the secret, which gives 401; the
    // shortened one has 39 characters instead of 40. The last keeps the secret and names an
    // unknown game, which gives 404.
    const Case cases[] = {
        {"another secret", kGameKey, "0000000000000000000000000000000000000000", "ANALYTICS-REFUSED design 401", 401},
        {"the secret cut short", kGameKey, "fedcba9876543210fedcba9876543210fedcba9", "ANALYTICS-REFUSED design 401",
         401},
        {"another game", "ffffffffffffffffffffffffffffffff", kSecret, "ANALYTICS-REFUSED design 404", 404},
    };
    AppSettings* settings = AppSettings::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a failure logged by the previous case would satisfy the checks of this
        // one.
        log->clear();
        settings->setString(AppSettings::kAnalyticsGameKey, c.gameKey);
        settings->setString(AppSettings::kAnalyticsSecretKey, c.secret);
        // The server's lines pile up over the whole test, and the first two cases expect the same
        // text. The second therefore starts from a count of 1 and waits for 2; waiting for 1 would
        // succeed at once on the old line.
        const int refusedBefore = server->countLines(c.refusal);
        GALogSender::getInstance()->sendDesignEvent("A", "B", "C", 1.f, "AREA", 0, 0, 0);
        ASSERT_TRUE(server->waitForLines(c.refusal, refusedBefore + 1));
        ASSERT_TRUE(deliverAnswers(1));
        EXPECT_TRUE(log->contains("response code: " + std::to_string(c.code)));
        EXPECT_TRUE(log->contains("response failed"));
        EXPECT_EQ(log->count("onRequestCompleted 1"), 0);
    }
    EXPECT_EQ(server->countLines("ANALYTICS design"), 0) << "nothing refused is recorded";
    // The server's output names no key and no digest.
    for (const std::string& line : server->lines()) {
        EXPECT_EQ(line.find(kGameKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    }
}

} // namespace
