// What the log-in road reports to the analytics sender: the user event when the own player's
// information arrives (not a visited player's), and the last step when the log-in times out.
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "support/AnalyticsRecorder.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class LoginAnalytics : public testing_support::AppFixture {};

TEST_F(LoginAnalytics, TheOwnPlayersInformationSendsTheUserEvent) {
    struct Case {
        int gameState;
        bool userEvent;
    };
    const Case cases[] = {{0, true}, {2, false}, {1, false}, {12, false}};
    for (const Case& c : cases) {
        testing_support::AnalyticsRecorder* sender = testing_support::AnalyticsRecorder::install();
        GameDataMgr::getInstance(); // made first: making it sets the state
        GameDataMgr::gameState = c.gameState;
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = 31337;
        CityMgr::getInstance()->onGetPlayerInfo(&reply);
        ASSERT_EQ(sender->userEvents.size(), c.userEvent ? 1u : 0u) << "state " << c.gameState;
        if (c.userEvent)
            EXPECT_NE(sender->userEvents[0].find("\"user_id\" : \"31337\""), std::string::npos)
                << sender->userEvents[0];
        GALogSender::destroyInstance();
    }
}

TEST_F(LoginAnalytics, ALogInTimeOutReportsTheLastStep) {
    testing_support::AnalyticsRecorder* sender = testing_support::AnalyticsRecorder::install();
    sender->lastStep = "send login";
    CityMgr::getInstance()->startTimeOutForLogin();
    runFor(59, 0.5f);
    EXPECT_TRUE(sender->errorEvents.empty());
    runFor(2, 0.5f);
    EXPECT_EQ(sender->errorEvents, std::vector<std::string>{"send login/critical"});
}

} // namespace
