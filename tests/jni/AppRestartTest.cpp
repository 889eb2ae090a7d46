// Coming back from the background after more than a minute asks the real Java side to restart.
#include "support/Jvm.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/GameData/GameDataMgr.h"
#include "engine/SystemClock.h"
#include "support/AppFixture.h"

using jni_testing::JavaSide;
using jni_testing::Jvm;

namespace {

// Sends the application to the background, moves the engine's clock and brings it back, then
// counts the restart requests that reached the Java side. SetUp clears the Java side and the
// process state before the application fixture starts, and the test repeats it for each case.
class AppRestart : public testing_support::AppFixture {
protected:
    void SetUp() override {
        Jvm::env();
        JavaSide::reset();
        PlatformUtil::resetProcessState();
        AppFixture::SetUp();
    }
};

struct Case {
    const char* name;
    double away;
    bool reLogin;
    int restarts;
};

TEST_F(AppRestart, OnlyMoreThanSixtySecondsAwayRestarts) {
    const Case cases[] = {
        {"exactly 60 s", 60, false, 0},
        {"61 s", 61, false, 1},
        {"re-login first, then the restart", 61, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Tearing down first balances the SetUp already run by the framework; the fresh start lets
        // both 61 s cases expect exactly 1.
        TearDown();
        SetUp();
        AppDelegate app;
        app.applicationDidFinishLaunching();
        GameDataMgr::getInstance()->reLogin = c.reLogin;
        app.applicationDidEnterBackground();
        engine::SystemClock::advance(c.away);
        app.applicationWillEnterForeground();
        EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), c.restarts);
    }
}

} // namespace
