// The native entry points as Java calls them: each answer reaches its receiver in the game, and
// only on the main thread during a frame, whichever Java thread delivered it.
#include "support/Jvm.h"

#include "Engine/Utility/PlatformReceiver.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using jni_testing::JavaSide;
using jni_testing::Jvm;
using Args = std::vector<std::string>;

// Plays the game's side. A test calls an entry point through JavaSide, frame() runs the main loop
// once, and receiver_ writes what arrived to arrivals_.
class EntryPoints : public testing_support::AppFixture {
protected:
    // Takes every answer the entry points hand to the game, noting it.
    class Receiver : public PlatformReceiver {
    public:
        explicit Receiver(EntryPoints& test) : test(test) {}
        // The number is turned into text so that every answer can be compared as one list of
        // strings, such as {"tok-1", "0"}.
        bool tokenResponseAccessToken(const std::string& t, int e) override {
            return test.got("token", {t, std::to_string(e)});
        }
        bool tokenSetAccountName(const std::string& n) override { return test.got("accountName", {n}); }
        bool tokenSetReferrer(const std::string& r) override { return test.got("referrer", {r}); }
        bool pontixGetTokenPontixNative() override { return test.got("pontixGetTokenPontixNative", {}); }
        bool pontixOnGetFriend(const std::string& j) override { return test.got("pontixOnGetFriend", {j}); }
        bool pontixOnGetProfile(const std::string& j) override { return test.got("pontixOnGetProfile", {j}); }
        bool facebookOnGetFriend(const std::string& j) override { return test.got("facebookOnGetFriend", {j}); }
        bool facebookOnGetFriendComplete() override { return test.got("facebookOnGetFriendComplete", {}); }
        bool facebookOnGetFriendFail() override { return test.got("facebookOnGetFriendFail", {}); }
        bool facebookSendInviteSuccess() override { return test.got("facebookSendInviteSuccess", {}); }
        bool facebookSendInviteFail() override { return test.got("facebookSendInviteFail", {}); }
        bool cityValidateGoogleIap(const std::string& d, const std::string& s) override {
            return test.got("cityValidateGoogleIap", {d, s});
        }
        EntryPoints& test;
    };

    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        // JavaSide is used through static calls, so what an earlier test scripted or recorded is
        // cleared before the first entry point is called.
        JavaSide::reset();
        // The thread running SetUp() also runs the frames, so its id is what a correct delivery
        // must match.
        main_ = std::this_thread::get_id();
        // The director is made on the main thread, before any Java thread hands anything over.
        engine::Director::getInstance();
        // The address of a member is passed, so the receiver stays owned by the fixture.
        PlatformReceiver::install(&receiver_);
    }

    void TearDown() override { AppFixture::TearDown(); }

    struct Arrival {
        std::string what;
        Args args;
        bool onMainThread;
    };

    // The thread is compared here, during the receiver's call. Later, when the test reads the
    // record, it could no longer tell which thread delivered the answer.
    bool got(const std::string& what, const Args& args) {
        arrivals_.push_back({what, args, std::this_thread::get_id() == main_});
        return true;
    }

    // A single step has to be enough: the tests expect an answer handed over before it to have
    // arrived when it returns.
    void frame() { step(1.0f / 60); }

    std::vector<Arrival> arrivals_;
    std::thread::id main_;
    // The receiver stores just a reference to the fixture, which is why it can be made while the
    // fixture is still being constructed.
    Receiver receiver_{*this};
};

TEST_F(EntryPoints, EachAnswerReachesItsReceiverDuringTheNextFrame) {
    struct Row {
        const char* entry;
        Args args;
        const char* receiver;
        Args received;
    };
    // The name holds a two-byte UTF-8 character, so the text must survive the way through a Java
    // string unchanged.
    const std::string json = "{\"data\":[{\"id\":\"1\",\"name\":\"R\xC3\xBC\"}]}";
    const Row rows[] = {
        {"AndroidPlatform.responseAccessToken", {"tok-1", "0"}, "token", {"tok-1", "0"}},
        {"AndroidPlatform.responseAccessToken", {"", "1"}, "token", {"", "1"}},
        {"AndroidPlatform.responseGetPontixFriends", {"[1,2]"}, "pontixOnGetFriend", {"[1,2]"}},
        {"AndroidPlatform.responseGetPontixProfile", {"{\"userId\":5}"}, "pontixOnGetProfile", {"{\"userId\":5}"}},
        {"AndroidPlatform.responseFriendPontixNative", {}, "pontixGetTokenPontixNative", {}},
        {"AndroidPlatform.responseGetFacebookFriends", {json}, "facebookOnGetFriend", {json}},
        {"AndroidPlatform.responseGetFacebookFriendsComplete", {}, "facebookOnGetFriendComplete", {}},
        {"AndroidPlatform.responseGetFacebookFriendsFail", {}, "facebookOnGetFriendFail", {}},
        {"AndroidPlatform.sendInviteSuccess", {}, "facebookSendInviteSuccess", {}},
        {"AndroidPlatform.sendInviteFail", {}, "facebookSendInviteFail", {}},
        {"Brakmoor.onPurchaseSuccess",
         {"{\"orderId\":\"GPA.1\"}", "c2ln"},
         "cityValidateGoogleIap",
         {"{\"orderId\":\"GPA.1\"}", "c2ln"}},
        {"AndroidPlatform.responseGetAccountName", {"player@example.com"}, "accountName", {"player"}},
        {"AndroidPlatform.responseReferrerDownloadSource", {"utm_source=portal"}, "referrer", {"utm_source=portal"}},
    };
    for (const auto& row : rows) {
        arrivals_.clear();
        JavaSide::callNative(row.entry, row.args);
        // Checked between the call and the frame, the one moment at which a direct delivery can be
        // told from a queued one.
        EXPECT_TRUE(arrivals_.empty()) << row.entry << " reached the game outside a frame";
        frame();
        ASSERT_EQ(arrivals_.size(), 1u) << row.entry;
        EXPECT_EQ(arrivals_[0].what, row.receiver);
        EXPECT_EQ(arrivals_[0].args, row.received) << row.entry;
        EXPECT_TRUE(arrivals_[0].onMainThread);
    }
}

TEST_F(EntryPoints, TheEntryPointsLogWhatTheyReceived) {
    testing_support::LogCapture log;
    JavaSide::callNative("AndroidPlatform.responseGetFacebookFriends", {"{}"});
    JavaSide::callNative("Brakmoor.onPurchaseSuccess", {"data", "sig"});
    JavaSide::callNative("AndroidPlatform.responseGetAccountName", {"a@b"});
    frame();
    // The text is matched as the log spells it, without the second "s" of the entry point's name.
    EXPECT_TRUE(log.contains("responeGetFacebookFriend"));
    EXPECT_TRUE(log.contains("Java_com_talvik_brakmoor_Brakmoor_onPurchaseSuccess"));
    // The log holds the name as Java sent it; the cut at the "@" shows only in what the receiver
    // gets.
    EXPECT_TRUE(log.contains("PlatformUtil::responseGetAccountName a@b"));
    // The purchase's data and signature are not written to the log.
    EXPECT_FALSE(log.contains("sig"));
}

TEST_F(EntryPoints, AnAnswerFromAnotherJavaThreadReachesTheGameOnlyOnTheMainThread) {
    std::string javaThread = JavaSide::callNativeOnThread("Brakmoor.onPurchaseSuccess", {"purchase", "signature"});
    // The thread's name shows that the entry point really ran off the main thread; without it the
    // checks below would say little about crossing threads.
    EXPECT_EQ(javaThread, "java-side Brakmoor.onPurchaseSuccess");
    // The Java thread has finished; the game has not seen the purchase yet.
    EXPECT_TRUE(arrivals_.empty());
    frame();
    ASSERT_EQ(arrivals_.size(), 1u);
    EXPECT_EQ(arrivals_[0].args, (Args{"purchase", "signature"}));
    EXPECT_TRUE(arrivals_[0].onMainThread);
}

TEST_F(EntryPoints, AStorePurchaseRoundTripsThroughAJavaThread) {
    // Makes the Java side answer the purchase from a thread of its own, with the data and
    // signature scripted below, so request and answer are tested as one round trip.
    JavaSide::deliver("AndroidPlatform.purchaseAnItem", "thread");
    JavaSide::answer("AndroidPlatform.purchaseAnItem.data", {"{\"productId\":\"gem_1\"}"});
    JavaSide::answer("AndroidPlatform.purchaseAnItem.signature", {"U0lH"});
    PlatformUtil::purchaseAnItem("gem_1");
    // Without the join, an empty list could just mean that the Java thread had not run yet, and
    // the frame below might come too early for its answer.
    JavaSide::joinDeliveries();
    EXPECT_TRUE(arrivals_.empty());
    frame();
    ASSERT_EQ(arrivals_.size(), 1u);
    EXPECT_EQ(arrivals_[0].what, "cityValidateGoogleIap");
    EXPECT_EQ(arrivals_[0].args, (Args{"{\"productId\":\"gem_1\"}", "U0lH"}));
    EXPECT_TRUE(arrivals_[0].onMainThread);
}

TEST_F(EntryPoints, AccountNamesAreCutAtTheFirstAt) {
    // Covers a name without "@", which stays whole, one starting with it, which becomes empty, and
    // "a@b@c", where the first "@" decides.
    const std::pair<const char*, const char*> rows[] = {
        {"player@example.com", "player"}, {"@example.com", ""}, {"plain", "plain"}, {"a@b@c", "a"}, {"", ""},
    };
    for (const auto& row : rows) {
        arrivals_.clear();
        JavaSide::callNative("AndroidPlatform.responseGetAccountName", {row.first});
        frame();
        // An empty name still has to arrive, as one empty string and not as silence.
        ASSERT_EQ(arrivals_.size(), 1u);
        EXPECT_EQ(arrivals_[0].args, Args{row.second}) << row.first;
    }
}

TEST_F(EntryPoints, TheReferrerIsStoredInTheUserDefaults) {
    JavaSide::callNative("AndroidPlatform.responseReferrerDownloadSource", {"ref=abc"});
    frame();
    // The test's receiver only notes the referrer, so the stored value must have been written
    // before or beside that call.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("referrer"), "ref=abc");
}

TEST_F(EntryPoints, AnAnswerWithoutAReceiverIsLoggedAndDropped) {
    // Takes away the receiver that SetUp() installed. The frame below must cope with both answers,
    // each leaving its own message.
    PlatformReceiver::install(nullptr);
    testing_support::LogCapture log;
    JavaSide::callNative("AndroidPlatform.responseAccessToken", {"t", "0"});
    JavaSide::callNative("AndroidPlatform.sendInviteFail", {});
    frame();
    EXPECT_TRUE(log.contains("no receiver yet for the access token"));
    EXPECT_TRUE(log.contains("no receiver yet for the failed invitation"));
}
