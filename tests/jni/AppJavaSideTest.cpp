// The application spine against the real Java side: restart after a minute away, screenshot sharing.
#include "support/Jvm.h"
#include "support/JavaFixture.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/Data/GameDataMgr.h"
#include "engine/base/SystemClock.h"
#include "support/AppFixture.h"

using jni_testing::JavaSide;
using jni_testing::Jvm;

namespace {

// Runs the application's own objects against a Java side whose answers are scripted and whose
// calls are counted, then compares those counts with what each situation should cause. The restart
// test moves the engine's clock between background and foreground. The sharing tests also watch
// the packets sent to the game server, through an observer installed for the length of a test. The
// account test changes the account on two different screens. Loops over cases rebuild the fixture
// on every pass, because the expected counts are per case.
class AppRestart : public jni_testing::JavaFixture {};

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
        // The framework has already run SetUp once and will run TearDown once more at the end, so
        // each pass tears down first to keep the pairs balanced. Without the rebuild the 61 s
        // cases would add up to 2 instead of 1 each.
        TearDown();
        SetUp();
        AppDelegate app;
        app.applicationDidFinishLaunching();
        GameDataMgr::getInstance()->reLogin = c.reLogin;
        app.applicationDidEnterBackground();
        // The time away passes on the engine's clock, so nothing really waits. It has to move
        // between the two calls: 60 gives no restart and 61 gives one, so the limit itself is
        // still allowed.
        engine::SystemClock::advance(c.away);
        app.applicationWillEnterForeground();
        EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), c.restarts);
    }
}

} // namespace

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "engine/files/FileUtils.h"

namespace {

// Adds a record of outgoing packets to the fixture. It keeps command, size and wait flag as plain
// values, so the checks don't depend on a packet still existing after the send.
class ScreenShare : public AppRestart {
protected:
    void SetUp() override {
        AppRestart::SetUp();
        // SetUp runs again on the same object inside a looping test, so packets from the previous
        // case must be dropped here.
        sent.clear();
        ServerCommunication::sendObserver = [this](const CPacket& p) {
            sent.push_back({p.getCommandId(), p.getSize(), p.isWaitForReply()});
        };
    }
    void TearDown() override {
        // The observer is static and holds this fixture's address. It has to go before the fixture
        // does, or a later send would write into a destroyed vector.
        ServerCommunication::sendObserver = nullptr;
        AppRestart::TearDown();
    }
    struct Sent {
        int command;
        int size;
        bool wait;
    };
    std::vector<Sent> sent;
};

TEST_F(ScreenShare, SavesTheScreenshotAndHandsItToTheJavaSide) {
    auto* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);

    // The refusal comes first because the accepted share leaves test.jpg behind, which would spoil
    // the check that no file was written.
    JavaSide::answer("Brakmoor.sharePhotoAble", {"false"});
    screen->shareScreen();
    EXPECT_TRUE(log->contains("NOTIFY_NEED_FB_APP"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writablePath() + "test.jpg"));
    EXPECT_EQ(JavaSide::count("Brakmoor.shareFBPhoto"), 0);

    JavaSide::answer("Brakmoor.sharePhotoAble", {"true"});
    screen->shareScreen();
    EXPECT_TRUE(log->contains("shot size: 800.000000 480.000000"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writablePath() + "test.jpg"));
    EXPECT_EQ(JavaSide::count("Brakmoor.shareFBPhoto"), 1);
}

TEST_F(ScreenShare, ASucceededShareIsReportedToTheGameServer) {
    const struct {
        const char* name;
        const char* result;
        size_t reports;
    } cases[] = {{"shared", "1", 1}, {"cancelled", "2", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* screen = GameScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        JavaSide::answer("Brakmoor.sharePhotoAble", {"true"});
        // "0" stands for no answer yet: three frames pass and nothing may be sent. When the answer
        // changes, later frames pick it up without another shareScreen call; "1" yields one packet
        // and "2" none.
        JavaSide::answer("Brakmoor.getSharedResult", {"0"});
        screen->shareScreen();
        step(1.0f / 30, 3);
        EXPECT_TRUE(sent.empty()) << "nothing before the Java side has an answer";
        JavaSide::answer("Brakmoor.getSharedResult", {c.result});
        step(1.0f / 30, 3);
        // A wrong count must end the test here, since sent[0] below would read past the end of an
        // empty vector.
        ASSERT_EQ(sent.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(sent[0].command, event_cmd::SHARE_PHOTO_FB);
            EXPECT_EQ(sent[0].size, 0);
            EXPECT_FALSE(sent[0].wait);
            EXPECT_TRUE(log->contains("send sendSharePhotoFBEvent"));
        }
    }
}

} // namespace

#include "Game/GameProviders.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/files/UserDefault.h"

namespace {

class AccountChange : public jni_testing::JavaFixture {};

TEST_F(AccountChange, OnThePreloadScreenTheLogInStartsOverElsewhereTheApplicationRestarts) {
    struct Case {
        const char* name;
        int screen;
        int restarts;
        int tokenRequests;
    };
    const Case cases[] = {
        {"preload screen", 1, 0, 1},
        {"game screen", 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        installGameProviders();
        AUTO_LOGIN = true;
        engine::UserDefault::getInstance()->setStringForKey("session_key", "old-key");
        // Both branches are cast to the base class because the conditional operator finds no
        // common type for pointers to two different screen classes.
        fr::GuiMgr::shared()->addScreen(c.screen == 1 ? static_cast<fr::Screen*>(PreloadScreen::create())
                                                      : static_cast<fr::Screen*>(GameScreen::create()),
                                        c.screen);
        fr::GuiMgr::shared()->viewScreenById(c.screen, -1, false);
        // The number set here must come back as the text "2" in the token request. On the game
        // screen no request is expected, so the loop over the calls then has nothing to compare.
        TokenMgr::getInstance()->setSocial(2);
        TokenMgr::getInstance()->doChangeAccount();
        EXPECT_EQ(JavaSide::count("Brakmoor.doReset"), c.restarts);
        EXPECT_EQ(JavaSide::count("AndroidPlatform.getAccessToken"), c.tokenRequests);
        for (const jni_testing::JavaCall& call : JavaSide::calls())
            if (call.key == "AndroidPlatform.getAccessToken") {
                EXPECT_EQ(call.args, std::vector<std::string>{"2"}) << "the account type chosen";
            }
    }
}

} // namespace
