// What the city controller asks of the Java side around the log-in: the store's key and the
// transaction observer, the messenger service's friends or id, the tracker's log-in and the
// messenger service's user.
#include "support/Jvm.h"

#include "Engine/Utility/AppSettings.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Social/PontixUtility.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using jni_testing::JavaCall;
using jni_testing::JavaSide;
using jni_testing::Jvm;

namespace {

// Calls the city controller's log-in and profile handlers directly and checks which Java methods
// they reach and with what arguments. SetUp clears the Java side after the application fixture has
// started, so calls made during that start are not counted. Within a test the fixture is not
// rebuilt; each case clears the recorded calls and sets again the values it depends on.
class CityLoginJavaSide : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        JavaSide::reset();
        ServerCommunication::sendObserver = [](const CPacket&) {};
    }
    void TearDown() override {
        ServerCommunication::sendObserver = nullptr;
        AppFixture::TearDown();
    }
    // Returns the arguments of the first matching call. The placeholder makes a missing call show
    // up as a readable mismatch instead of an empty list.
    static std::vector<std::string> argsOf(const std::string& key) {
        for (const JavaCall& c : JavaSide::calls())
            if (c.key == key) return c.args;
        return {"(not called)"};
    }
};

TEST_F(CityLoginJavaSide, TheLogInHandsTheStoreItsKeyAndAsksForTheMessengerFriendsWithoutAnId) {
    struct Case {
        const char* name;
        std::string token, uid;
        int friendCalls;
    };
    const Case cases[] = {
        {"no messenger token", "", "", 0},
        {"a token without an id", "T0k", "", 1},
        {"a token and an id: the id goes to the server", "T0k", "1234", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JavaSide::clearCalls();
        AppSettings::getInstance()->setString(AppSettings::kStorePublicKey, "KEY-FROM-SETTINGS");
        // Token and id are both set in every case, even when empty, because they would otherwise
        // carry over from the case before. Friends are asked for only with a token and no id.
        PontixUtility::getInstance()->accessToken = c.token;
        PontixUtility::getInstance()->uid = c.uid;
        CityMgr::getInstance()->onLoginSuccess();
        EXPECT_EQ(argsOf("AndroidPlatform.initIapHelper"), std::vector<std::string>{"KEY-FROM-SETTINGS"});
        EXPECT_EQ(JavaSide::count("AndroidPlatform.getFriendByNative"), c.friendCalls);
    }
}

TEST_F(CityLoginJavaSide, TheOwnProfileSubmitsTheUserToTheMessengerService) {
    struct Case {
        int state;
        int submits;
    };
    const Case cases[] = {{0, 1}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        JavaSide::clearCalls();
        GameDataMgr::getInstance();
        GameDataMgr::gameState = c.state;
        // The reply is built without any data and its fields are filled by hand, so the handler is
        // tested apart from the parsing.
        CmdReceiveGetPlayerInfo reply(nullptr, 0);
        reply.info.userId = 4242;
        reply.info.socialId = "soc-9";
        CityMgr::getInstance()->onGetPlayerInfo(&reply);
        EXPECT_EQ(JavaSide::count("AndroidPlatform.submitAppUserPontix"), c.submits);
        if (c.submits) {
            const std::vector<std::string> args = argsOf("AndroidPlatform.submitAppUserPontix");
            // The placeholder for a missing call has one element, so this check must stop the test
            // before args[2] is read.
            ASSERT_EQ(args.size(), 4u);
            EXPECT_EQ(args[0], "soc-9");
            EXPECT_EQ(args[2], "ORVO");
        }
    }
}

} // namespace
