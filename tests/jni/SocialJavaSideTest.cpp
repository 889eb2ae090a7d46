// The social wrappers over the Java side's classes, their failure results where a class has no
// such method, the portal session key's round trip, and the Facebook and messenger answers
// reaching the friend lists on the main thread whichever Java thread delivered them.
#include "support/Jvm.h"

#include "Engine/Utility/AppSettings.h"
#include "Game/Friends/FriendFacebookData.h"
#include "Game/Friends/FriendPontixData.h"
#include "Game/GameProviders.h"
#include "Game/Network/Social/FacebookUtility.h"
#include "Game/Network/Social/PontixUtility.h"
#include "Game/Network/Social/SocialWrappers.h"
#include "engine/base/Director.h"
#include "engine/http/HttpClient.h"
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

using jni_testing::JavaSide;
using jni_testing::Jvm;
using Args = std::vector<std::string>;

namespace {

// Exercises the native social code against a scripted Java side, in both directions. Outgoing
// calls are checked through the calls JavaSide records, with answers set beforehand. Incoming ones
// are made with callNative, or from a Java thread with callNativeOnThread, and where the result is
// due on the main thread the tests pump frames until it shows. SetUp brings up the JVM, resets the
// Java side, then makes the Director and installs the providers, so a test starts without
// another's answers. The delegate and list classes further down record what reaches the game.
class SocialJavaSide : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        JavaSide::reset();
        engine::Director::getInstance();
        installGameProviders();
    }
    static Args argsOf(const std::string& key) {
        // The first recorded call with this key wins, so a test that makes the same call twice has
        // to clear the record in between to see the second one.
        for (const auto& c : JavaSide::calls())
            if (c.key == key) return c.args;
        // A marker instead of an empty list: several wrappers pass no arguments, and an empty
        // result here would look the same as a correct call of theirs.
        return {"<not called>"};
    }
};

TEST_F(SocialJavaSide, EachWrapperCallsItsJavaMethod) {
    struct Row {
        const char* name;
        std::function<void()> call;
        const char* key;
        Args args;
    };
    // The SMS text ends in the bytes C3 BC, the UTF-8 form of ü, so that row also checks that text
    // beyond ASCII reaches Java unchanged.
    const Row rows[] = {
        {"login", [] { FacebookMgr::login(); }, "FacebookMgr.login", {}},
        {"logOut", [] { FacebookMgr::logOut(); }, "FacebookMgr.logOut", {}},
        {"inviteFriend", [] { FacebookMgr::inviteFriend(); }, "FacebookMgr.inviteFriend", {}},
        {"getFriend", [] { FacebookMgr::getFriend(); }, "FacebookMgr.getFriend", {}},
        {"sendSms", [] { SmsMgr::SendSMS("8088", "BRK R\xC3\xBC"); }, "SmsMgr.sendSms", {"8088", "BRK R\xC3\xBC"}},
        {"callHttpRequest",
         [] { SmsMgr::CallHttpRequest("http://h/?a=1&b"); },
         "SmsMgr.callHttpRequest",
         {"http://h/?a=1&b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The record is emptied for each row, so the count of 1 and the arguments read below
        // belong to this row's call alone.
        JavaSide::clearCalls();
        row.call();
        EXPECT_EQ(JavaSide::count(row.key), 1);
        EXPECT_EQ(argsOf(row.key), row.args);
    }
    EXPECT_TRUE(log->contains("======Facebook Get friend========"));
}

TEST_F(SocialJavaSide, ResultsComeFromJavaAndDefaultsWhereTheMethodsAreMissing) {
    // The answer is 0 because the wrapper returns 1 when the method is missing, as the bare world
    // below shows. An answer of 1 could not be told from that default.
    JavaSide::answer("FacebookMgr.checkSessionValid", {"0"});
    JavaSide::answer("FacebookMgr.getAccessToken", {"fb-token"});
    EXPECT_EQ(FacebookMgr::checkSessionValid(), 0);
    EXPECT_EQ(FacebookMgr::getAccessToken(), "fb-token");
    JavaSide::runInBareWorld([] {
        EXPECT_EQ(FacebookMgr::checkSessionValid(), 1);
        EXPECT_EQ(FacebookMgr::getAccessToken(), "");
        // These three return nothing to compare. They are run to show that a missing method lets
        // the caller carry on, the last one with a null third argument as well.
        FacebookMgr::login();
        SmsMgr::SendSMS("1", "2");
        SocialWrapperNS::getLumoSessionKey("u", "p", nullptr);
    });
    EXPECT_EQ(JavaSide::count("SmsMgr.sendSms"), 0);
}

TEST_F(SocialJavaSide, AnAttributionEventIsValidOnlyWhenItsJavaObjectSaysSo) {
    JNIEnv* env = Jvm::env();
    struct Row {
        const char* token;
        bool valid;
    };
    const Row rows[] = {{"abc123", true}, {"", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.token);
        // A new event for each row, so that the check before setEvent sees one that has never held
        // an object.
        AdjustTrackerEvent event;
        EXPECT_FALSE(event.isValid()) << "no object held";
        jclass cls = env->FindClass(AdjustTrackerEvent::kJavaClass);
        ASSERT_NE(cls, nullptr);
        jmethodID make = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
        jstring token = env->NewStringUTF(row.token);
        jobject object = env->NewObject(cls, make, token);
        event.setEvent(object);
        // The local references go before the event is asked anything, so the checks below hold
        // only if setEvent keeps a reference of its own.
        env->DeleteLocalRef(object);
        env->DeleteLocalRef(token);
        env->DeleteLocalRef(cls);
        // The event holds an object in both rows, also for the empty token. What differs in
        // isValid is therefore the object's own answer and not whether there is an object.
        EXPECT_NE(event.getEvent(), nullptr);
        EXPECT_EQ(event.isValid(), row.valid);
    }
    EXPECT_FALSE(AdjustTracker::isEnabled());
}

class RecordingDelegate : public LumoDelegate {
public:
    void onLumoSessionKey(const std::string& text, int code) override {
        // The code is stored as text beside the key, so one comparison covers both. The vector has
        // no lock; the test reads it only after joinDeliveries has waited for the answering
        // thread.
        answers.push_back({text, std::to_string(code)});
    }
    std::vector<Args> answers;
};

TEST_F(SocialJavaSide, ThePortalSessionKeyComesBackToTheDelegate) {
    RecordingDelegate delegate;
    CSocialObject::shared()->setLumoDelegate(&delegate);
    // The answer is set to come from a thread of its own, and its text and code are scripted under
    // the two suffixed keys. All of this has to be in place before the request is made.
    JavaSide::deliver("SocialManager.getLumoMeSessionKey", "thread");
    JavaSide::answer("SocialManager.getLumoMeSessionKey.text", {"session-K"});
    JavaSide::answer("SocialManager.getLumoMeSessionKey.code", {"3"});
    CSocialObject::shared()->performGetLumoSessionKey("player", "pa55word");
    JavaSide::joinDeliveries();
    ASSERT_EQ(delegate.answers.size(), 1u);
    EXPECT_EQ(delegate.answers[0], (Args{"session-K", "3"}));
    const Args sent = argsOf("SocialManager.getLumoMeSessionKey");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "player");
    // Zero would be no use as the number, since an answer that carries 0 reaches nobody, as the
    // loop below checks.
    EXPECT_NE(sent[2], "0") << "the callback travels as a number";

    // A number never handed out, and 0, call nothing.
    for (const char* number : {"0", "12345"}) {
        JavaSide::callNative("SocialManager.nativeLumoSessionRequestComplete", {number, "x", "1"});
        EXPECT_EQ(delegate.answers.size(), 1u) << number;
    }
    EXPECT_TRUE(log->contains("session key answer for an unknown callback, dropped"));
    // The delegate lives on this test's stack while the CSocialObject is shared, so the pointer is
    // taken back before the delegate goes out of scope.
    CSocialObject::shared()->setLumoDelegate(nullptr);
}

TEST_F(SocialJavaSide, TheConnectorsFriendListsMustBeOfEqualLength) {
    JavaSide::callNative("FacebookConnector.nativeLoadDataUserDone", {"Ann", "1", "http://a"});
    // Three lists are passed flat, each led by its length: 2 then 1, 2; 2 then A, B; 2 then u, v.
    // The log is checked right after this call, before the uneven one writes its line.
    JavaSide::callNative("FacebookConnector.nativeLoadDataFriendDone", {"2", "1", "2", "2", "A", "B", "2", "u", "v"});
    EXPECT_FALSE(log->contains("friend lists of unequal length"));
    // Read the same way, this is 2 then 1, 2; 1 then A; and 0 with nothing after it, which gives
    // the lengths 2, 1, 0 in the log line.
    JavaSide::callNative("FacebookConnector.nativeLoadDataFriendDone", {"2", "1", "2", "1", "A", "0"});
    EXPECT_TRUE(log->contains("friend lists of unequal length (2, 1, 0), dropped"));
}

// The Facebook list, noting on which thread each operation ran.
class WatchedFacebookList : public FriendFacebookData {
public:
    struct Arrival {
        std::string what;
        std::string json;
        std::thread::id thread;
    };
    void onGetFriendData(const std::string& json) override {
        arrivals.push_back({"data", json, std::this_thread::get_id()});
        // The base class still handles the data, and the friend checked after the loop comes from
        // there. The other overrides only take a note, so their usual work does not run in this
        // test.
        FriendFacebookData::onGetFriendData(json);
    }
    void onGetFriendListComplete(const std::string& json) override {
        arrivals.push_back({"complete", json, std::this_thread::get_id()});
    }
    void onGetFriendListFail() override { arrivals.push_back({"fail", "", std::this_thread::get_id()}); }
    void sendInvite() override { arrivals.push_back({"invite", "", std::this_thread::get_id()}); }
    std::vector<Arrival> arrivals;
};

TEST_F(SocialJavaSide, FacebookAnswersFromAJavaThreadReachTheFriendListOnTheMainThread) {
    const std::string json = R"({"data": [{"id": "1", "name": "Ann", "picture": {"data": {"url": "http://p"}}}]})";
    struct Row {
        const char* entry;
        Args args;
        const char* what;
        std::string json; // what the list gets
    };
    // The order of the rows matters. The complete entry passes no argument, yet the list gets the
    // JSON that the data entry brought one row earlier.
    const Row rows[] = {
        {"AndroidPlatform.responseGetFacebookFriends", {json}, "data", json},
        {"AndroidPlatform.responseGetFacebookFriendsComplete", {}, "complete", json},
        {"AndroidPlatform.responseGetFacebookFriendsFail", {}, "fail", ""},
        {"AndroidPlatform.sendInviteSuccess", {}, "invite", ""},
    };
    auto* list = FriendFacebookData::makeInstanceAs<WatchedFacebookList>();
    const std::thread::id main = std::this_thread::get_id();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        list->arrivals.clear();
        JavaSide::callNativeOnThread(row.entry, row.args);
        // The Java thread's call is over by now, but the list has heard nothing: the answer waits
        // for the main thread's next frame.
        EXPECT_TRUE(list->arrivals.empty()) << "nothing before a frame";
        ASSERT_TRUE(testing_support::pumpUntil([&] { return !list->arrivals.empty(); }));
        // Two more frames after the first arrival give a second delivery of the same answer the
        // chance to show up in the count.
        testing_support::pumpFrames(2);
        ASSERT_EQ(list->arrivals.size(), 1u) << "once";
        EXPECT_EQ(list->arrivals[0].what, row.what);
        EXPECT_EQ(list->arrivals[0].json, row.json);
        EXPECT_EQ(list->arrivals[0].thread, main);
    }
    ASSERT_EQ(list->getFriends().size(), 1u);
    EXPECT_EQ(list->getFriends()[0].picture, "http://p");

    // The watched list has no override that notes a failed invitation, so this one is followed
    // through the notice in the log.
    JavaSide::callNativeOnThread("AndroidPlatform.sendInviteFail", {});
    EXPECT_TRUE(testing_support::pumpUntil([&] { return log->contains("notice: L_Invite_Fail_Message"); }));
}

TEST_F(SocialJavaSide, TheMessengerFriendsRoadRunsFromTheJavaSideToTheLastPage) {
    const char* token = "messenger-T0k3n";
    testing_support::LoopbackServer server(
        "info_server.py", std::string(R"({"pontix": {"friends": 60, "codes": ["oauth-code-1"], "token": ")") + token +
                              R"(", "app_id": "4817", "app_secret": "sec-R3t"}})");
    ASSERT_TRUE(server.started());
    const std::string base = "http://127.0.0.1:" + std::to_string(server.port());
    AppSettings* settings = AppSettings::getInstance();
    // The port is known only once the server runs, so both hosts are pointed at it here, before
    // the Java side starts the road.
    settings->setString(AppSettings::kPontixOAuthHost, base);
    settings->setString(AppSettings::kPontixOpenApiHost, base);
    settings->setString(AppSettings::kPontixAppId, "4817");
    settings->setString(AppSettings::kPontixAppSecret, "sec-R3t");
    // What Java hands over is the OAuth code, not the access token. The client trades it at the
    // server for the token checked below.
    JavaSide::answer("AndroidPlatform.getPontixToken", {"oauth-code-1"});

    JavaSide::callNativeOnThread("AndroidPlatform.responseFriendPontixNative", {});
    ASSERT_TRUE(testing_support::pumpUntil([] { return FriendPontixData::getInstance()->isNativeLoaded(); }));
    // The native friends being loaded does not end the road. The token, the uid and the full list
    // are read only when no HTTP request is pending.
    ASSERT_TRUE(testing_support::pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    EXPECT_EQ(PontixUtility::getInstance()->accessToken, token);
    EXPECT_EQ(PontixUtility::getInstance()->uid, "7000000000001");
    EXPECT_EQ(FriendPontixData::getInstance()->getFriends().size(), 60u);
    server.sync();
    EXPECT_EQ(server.countLines("REQ GET /v2/access_token?app_id=4817&app_secret=***&code=***"), 1);
    // The 60 friends take two list requests, so the client has to go on after the first page and
    // stop after the second.
    EXPECT_EQ(server.countLines("REQ GET /query?act=lstfri"), 2);

    // The Java side's own friend list is parsed on the main thread, and the list starts again.
    JavaSide::callNativeOnThread("AndroidPlatform.responseGetPontixFriends",
                                 {"[{\"userId\":5,\"usingApp\":true},{\"userId\":6}]"});
    // Going from 60 friends to 2 shows that the new list replaces the old one; appending would
    // give 62.
    ASSERT_TRUE(testing_support::pumpUntil([] { return FriendPontixData::getInstance()->getFriends().size() == 2; }));
    EXPECT_TRUE(FriendPontixData::data.empty());
    ASSERT_EQ(FriendPontixData::getInstance()->getFriendsUsingApp().size(), 1u);
    // The id is the number 5 in the JSON and the text 5 in the list. Friend 6 has no usingApp
    // field and is not counted among those using the app.
    EXPECT_EQ(FriendPontixData::getInstance()->getFriendsUsingApp()[0].userId, "5");

    // Checked last, so that the lines of the whole road are covered: neither the token, the app
    // secret nor the OAuth code may appear in the log.
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("sec-R3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("oauth-code-1"), std::string::npos) << line;
    }
}

} // namespace
