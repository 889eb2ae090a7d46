// The platform bridge against the real Java side: every call reaches its Java method by a real
// look-up with its arguments, every answer comes back, and a Java side without the methods
// gives the failure results.
#include "support/Jvm.h"

#include "Engine/Utility/CheckShared.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using jni_testing::JavaCall;
using jni_testing::JavaSide;
using jni_testing::Jvm;
using Args = std::vector<std::string>;

namespace {

// Renders calls for a failure message, as in "Brakmoor.openFB(brakmoor|1234567890) ". A call
// without arguments shows as "Brakmoor.doReset() ".
std::string keysOf(const std::vector<JavaCall>& calls) {
    std::string out;
    for (const auto& c : calls) {
        out += c.key + "(";
        for (size_t i = 0; i < c.args.size(); ++i) out += (i ? "|" : "") + c.args[i];
        out += ") ";
    }
    return out;
}

} // namespace

// Calls PlatformUtil while JavaSide records what reached Java and supplies scripted answers. The
// launch configuration is left alone unless a test calls loggingOn().
class PlatformBridge : public testing_support::AppFixture {
protected:
    // The launch configuration with logging on.
    struct LoggingOn : GameFacts {
        bool needLog() const override { return true; }
    };

    void SetUp() override {
        AppFixture::SetUp();
        Jvm::env();
        JavaSide::reset();
    }

    void TearDown() override { AppFixture::TearDown(); }

    // Tests opt in, because the tracking calls stay silent without the flag and one test checks
    // just that. The installed object is a member, so the fixture keeps owning it.
    void loggingOn() { GameFacts::install(&loggingOn_); }
    LoggingOn loggingOn_;

    void frame(float dt = 1.0f / 60) { step(dt); }
};

// ---- calls into Java ----

TEST_F(PlatformBridge, EachCallReachesItsJavaMethodWithItsArguments) {
    // Without this the Google, AppsFlyer and ORVO rows would record no call at all.
    loggingOn();
    struct Row {
        const char* what;
        std::function<void()> call;
        // Empty when no call is expected. The third field of a call is left blank in the table and
        // not compared.
        std::vector<JavaCall> expected;
    };
    // Holds two-byte characters and a four-byte one. JNI's own string functions use modified
    // UTF-8, which writes the four-byte one as two three-byte surrogates, so a plain hand-over
    // would not bring it through intact.
    const std::string utf8 = "gr\xC3\xBC\xC3\x9F \xF0\x9F\x98\x80";
    // Some rows are more than a plain pass-through: sendSms joins number and text as "8079:PAY
    // 12", setPaymentLiveStatus(true) calls nothing, the purchase event puts "purchase" before the
    // amount, and shareFBPhoto drops its path and sends five empty strings. Numbers arrive as
    // decimal text, negative ones included.
    const Row rows[] = {
        {"getAccessToken", [] { PlatformUtil::getAccessToken(3); }, {{"AndroidPlatform.getAccessToken", {"3"}, ""}}},
        {"sendSms",
         [] { PlatformUtil::sendSms("8079", "PAY 12"); },
         {{"AndroidPlatform.sendSMS", {"8079:PAY 12"}, ""}}},
        {"call", [&] { PlatformUtil::call(utf8); }, {{"AndroidPlatform.call", {utf8}, ""}}},
        {"makeToast", [] { PlatformUtil::makeToast("hello"); }, {{"AndroidPlatform.makeToast", {"hello"}, ""}}},
        {"showRequestBilling",
         [] { PlatformUtil::showRequestBilling("9", "4521", "app", "x"); },
         {{"AndroidPlatform.showDirectBillingGui", {"9", "4521", "app", "x"}, ""}}},
        {"resetApp", [] { PlatformUtil::resetApp(); }, {{"Brakmoor.doReset", {}, ""}}},
        {"openURL",
         [&] { PlatformUtil::openURL("https://example.com/" + utf8); },
         {{"Brakmoor.openURL", {"https://example.com/" + utf8}, ""}}},
        {"openFB",
         [] { PlatformUtil::openFB("brakmoor", "1234567890"); },
         {{"Brakmoor.openFB", {"brakmoor", "1234567890"}, ""}}},
        {"checkDownloadResource", [] { PlatformUtil::checkDownloadResource(); }, {{"Brakmoor.checkResource", {}, ""}}},
        {"checkDownloadResourceNative",
         [] { PlatformUtil::checkDownloadResourceNative(); },
         {{"Brakmoor.checkDownloadResourceNative", {}, ""}}},
        {"setPaymentLiveStatus(false)",
         [] { PlatformUtil::setPaymentLiveStatus(false); },
         {{"Brakmoor.turnOnPmDev", {}, ""}}},
        {"setPaymentLiveStatus(true)", [] { PlatformUtil::setPaymentLiveStatus(true); }, {}},
        {"initOrvoTracker", [] { PlatformUtil::initOrvoTracker("th"); }, {{"Brakmoor.initOrvoTracker", {"th"}, ""}}},
        {"sendGoogleEvent",
         [] { PlatformUtil::sendGoogleEvent("cat", "act", "lab", -5); },
         {{"Brakmoor.sendGoogleEvent", {"cat", "act", "lab", "-5"}, ""}}},
        {"sendAppsFlyerPurchaseEvent",
         [] { PlatformUtil::sendAppsFlyerPurchaseEvent(99); },
         {{"Brakmoor.sendAppsflyerEvent", {"purchase", "99"}, ""}}},
        {"sendORVOTrackerLogin",
         [] { PlatformUtil::sendORVOTrackerLogin("a", "b", "c", "d"); },
         {{"Brakmoor.sendORVOTrackerLogin", {"a", "b", "c", "d"}, ""}}},
        {"shareFBPhoto",
         [] { PlatformUtil::shareFBPhoto("/ignored/path.jpg", nullptr); },
         {{"Brakmoor.shareFBPhoto", {"", "", "", "", ""}, ""}}},
        {"sendSmsPontix",
         [] { PlatformUtil::sendSmsPontix(20000, 77, "partner"); },
         {{"AndroidPlatform.sendSmsPontix", {"20000", "77", "partner"}, ""}}},
        {"submitAppUserPontix",
         [] { PlatformUtil::submitAppUserPontix("1", "2", "3", "4"); },
         {{"AndroidPlatform.submitAppUserPontix", {"1", "2", "3", "4"}, ""}}},
        {"sendPontixPayment",
         [] { PlatformUtil::sendPontixPayment(50000, 77, 3, "THEME_2"); },
         {{"AndroidPlatform.sendPontixPm", {"50000", "77", "3", "THEME_2"}, ""}}},
        {"sendWalletPontixPayment",
         [] { PlatformUtil::sendWalletPontixPayment(1999, -77, "gem_1", "tag"); },
         {{"AndroidPlatform.sendWalletPontixPm", {"1999", "-77", "gem_1", "tag"}, ""}}},
        {"getPontixFriends", [] { PlatformUtil::getPontixFriends(); }, {{"AndroidPlatform.getFriendByNative", {}, ""}}},
        {"logoutPontix", [] { PlatformUtil::logoutPontix(); }, {{"AndroidPlatform.logoutPontix", {}, ""}}},
        {"getFacebookFriend",
         [] { PlatformUtil::getFacebookFriend(); },
         {{"AndroidPlatform.getFacebookFriend", {}, ""}}},
        {"sendFacebookInvite",
         [] {
             // The ids reach Java as one string joined by commas, "1,22,333", with no comma at the
             // end.
             PlatformUtil::sendFacebookInvite("come", {"1", "22", "333"});
         },
         {{"AndroidPlatform.sendInviteFacebookFriend", {"come", "1,22,333"}, ""}}},
        {"initIapHelper",
         [] { PlatformUtil::initIapHelper("MIIBIjAN"); },
         {{"AndroidPlatform.initIapHelper", {"MIIBIjAN"}, ""}}},
        {"purchaseAnItem",
         [] { PlatformUtil::purchaseAnItem("gem_pack_1"); },
         {{"AndroidPlatform.purchaseAnItem", {"gem_pack_1"}, ""}}},
        {"consumePurchase",
         [] { PlatformUtil::consumePurchase("token", "sku"); },
         {{"AndroidPlatform.consumePurchase", {"token", "sku"}, ""}}},
    };
    for (const auto& row : rows) {
        JavaSide::clearCalls();
        row.call();
        auto calls = JavaSide::calls();
        // A fatal check, because the loop below uses the same index for both lists and would run
        // past the expected one if there were more calls.
        ASSERT_EQ(calls.size(), row.expected.size()) << row.what << ": " << keysOf(calls);
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].key, row.expected[i].key) << row.what;
            EXPECT_EQ(calls[i].args, row.expected[i].args) << row.what;
        }
    }
}

TEST_F(PlatformBridge, EachGetterReturnsWhatJavaAnswered) {
    struct Row {
        const char* key;
        std::function<std::string()> get;
    };
    // Pairs a Java method with the getter that should reach it; the names often differ, as with
    // getIMEI and getDeviceID.
    const Row rows[] = {
        {"Brakmoor.getOSVersion", PlatformUtil::getOSver},
        {"Brakmoor.getDeviceModel", PlatformUtil::getDeviceModel},
        {"Brakmoor.getInstallSource", PlatformUtil::getInstallSource},
        {"Brakmoor.getIMEI", PlatformUtil::getDeviceID},
        {"Brakmoor.getAvailableMemory", PlatformUtil::getMemoryInfo},
        {"Brakmoor.getTotalMemory", PlatformUtil::getTotalMemory},
        {"Brakmoor.getGPUInfo", PlatformUtil::getGPUInfo},
        {"Brakmoor.getCpuInfo", PlatformUtil::getCPUInfo},
        {"Brakmoor.getOpenGLInfo", PlatformUtil::getOpenGLInfo},
        {"Brakmoor.getMACAddress", PlatformUtil::getMACAddress},
        {"Brakmoor.getPackName", PlatformUtil::getPacketName},
        {"Brakmoor.getExternalStorageDirectory", PlatformUtil::getExternalStorageDirectory},
        {"Brakmoor.getExternalStorageDirectory2", PlatformUtil::getExternalStorageDirectory2},
        {"AndroidPlatform.getSimOperator", PlatformUtil::getSimOperator},
        {"AndroidPlatform.getPontixToken", PlatformUtil::getPontixToken},
        {"LumoPlayReferrer.getFullReferrer", PlatformUtil::getReferrerKey},
    };
    for (const auto& row : rows) {
        // The answer contains the method's own key, so a getter wired to the wrong Java method
        // cannot pass. The added characters test the conversion on the way back.
        const std::string answer = std::string(row.key) + " \xC3\xA9\xF0\x9F\x98\x80";
        JavaSide::answer(row.key, {answer});
        JavaSide::clearCalls();
        EXPECT_EQ(row.get(), answer) << row.key;
        EXPECT_EQ(JavaSide::count(row.key), 1) << row.key;
    }
    // An empty answer is passed on as it is.
    JavaSide::answer("Brakmoor.getIMEI", {""});
    EXPECT_EQ(PlatformUtil::getDeviceID(), "");

    JavaSide::answer("AndroidPlatform.getNetworkConnection", {"7"});
    EXPECT_EQ(PlatformUtil::getNetworkConnection(), 7);
    JavaSide::answer("Brakmoor.getSharedResult", {"2"});
    EXPECT_EQ(PlatformUtil::getShareFBResult(), 2);
    // Both answers are tried because false is also the result of a failed call; only true proves
    // that Java's answer gets through.
    JavaSide::answer("Brakmoor.sharePhotoAble", {"true"});
    EXPECT_TRUE(PlatformUtil::sharePhotoAble());
    JavaSide::answer("Brakmoor.sharePhotoAble", {"false"});
    EXPECT_FALSE(PlatformUtil::sharePhotoAble());
}

// Nothing is scripted here, so these are the answers the desktop Java side gives by itself.
TEST_F(PlatformBridge, TheDesktopJavaSideGivesSensibleFacts) {
    EXPECT_FALSE(PlatformUtil::getOSver().empty());
    EXPECT_FALSE(PlatformUtil::getDeviceID().empty());
    EXPECT_EQ(PlatformUtil::getPacketName(), "com.talvik.brakmoor");
    std::string storage = PlatformUtil::getExternalStorageDirectory();
    ASSERT_FALSE(storage.empty());
    // Code that builds a path appends the file name directly, as cacheFile() does in the picture
    // tests, so the slash has to be part of the answer.
    EXPECT_EQ(storage.back(), '/');
    PlatformUtil::createResFolder();
    EXPECT_TRUE(std::filesystem::is_directory(storage));
    EXPECT_EQ(PlatformUtil::getCarrier(), -1);
}

TEST_F(PlatformBridge, TrackersWaitForTheLoggingFlagAndTheTrackingSwitch) {
    PlatformUtil::sendGoogleEvent("c", "a", "l", 1);
    PlatformUtil::sendAppsFlyerPurchaseEvent(5);
    PlatformUtil::sendORVOTrackerLogin("a", "b", "c", "d");
    EXPECT_EQ(JavaSide::calls().size(), 0u) << "NEED_LOG is off at start";

    loggingOn();
    // The login event needs both the logging flag and this switch. Logging is already on, so a
    // missing call can be put down to the switch.
    PlatformUtil::setEnableORVOTrackingSource(false);
    PlatformUtil::sendORVOTrackerLogin("a", "b", "c", "d");
    EXPECT_EQ(JavaSide::count("Brakmoor.sendORVOTrackerLogin"), 0);
    PlatformUtil::setEnableORVOTrackingSource(true);
    PlatformUtil::sendORVOTrackerLogin("a", "b", "c", "d");
    // The count runs on from the start of the test, so 1 also shows that the earlier attempts were
    // dropped and not sent late.
    EXPECT_EQ(JavaSide::count("Brakmoor.sendORVOTrackerLogin"), 1);
}

TEST_F(PlatformBridge, LinksWithStoreOrFacebookWordsOpenOutsideTheGame) {
    struct Row {
        const char* url;
        const char* key;
    };
    // The choice depends on words in the address: "webfbox" contains "fb" and goes to openURL,
    // while "FACEBOOK.COM" matches nothing and goes to openLink. An empty address is still handed
    // on.
    const Row rows[] = {
        {"market://details?id=com.talvik.brakmoor", "Brakmoor.openURL"},
        {"https://www.facebook.com/brakmoor", "Brakmoor.openURL"},
        {"https://fb.me/brakmoor", "Brakmoor.openURL"},
        // "fb" counts anywhere, even inside a longer word.
        {"https://example.com/webfbox", "Brakmoor.openURL"},
        {"https://example.com/support?id=1", "AndroidPlatform.openLink"},
        // The tests are case-sensitive.
        {"https://FACEBOOK.COM/page", "AndroidPlatform.openLink"},
        {"", "AndroidPlatform.openLink"},
    };
    for (const auto& row : rows) {
        JavaSide::clearCalls();
        PlatformUtil::openWebview(row.url);
        auto calls = JavaSide::calls();
        ASSERT_EQ(calls.size(), 1u) << row.url;
        EXPECT_EQ(calls[0].key, row.key) << row.url;
        // The address must arrive unchanged whichever method is chosen.
        EXPECT_EQ(calls[0].args, Args{row.url});
    }
}

TEST_F(PlatformBridge, CarrierNamesMapToTheirNumbers) {
    struct Row {
        const char* name;
        int carrier;
    };
    // Names match by a part of their text, in mixed case, and the order of the tests decides when
    // several fit. "viettel mobifone" gives 0, so Viettel comes before Mobi; "vinamobi" gives 1,
    // so Mobi comes before Vina. "Vietnamobile" gives 1 through the "mobi" inside it. No match
    // gives -1.
    const Row rows[] = {
        {"Viettel", 0},  {"VINAPHONE", 2}, {"MobiFone", 1}, {"viettel mobifone", 0},
        {"vinamobi", 1}, {"", -1},         {"UNKNOW", -1},  {"Vietnamobile", 1},
    };
    for (const auto& row : rows) {
        JavaSide::answer("AndroidPlatform.getCarrier", {row.name});
        EXPECT_EQ(PlatformUtil::getCarrier(), row.carrier) << row.name;
    }
}

TEST_F(PlatformBridge, StorageFoldersAreAskedOnceAndKept) {
    // The second answer is a trap: a repeated request to Java would return "/other/", so reading
    // the first folder twice shows that it was kept.
    JavaSide::answer("Brakmoor.getExternalStorageDirectory", {"/sd/brakmoor/", "/other/"});
    JavaSide::answer("Brakmoor.getExternalStorageDirectory2", {"/sd2/"});
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "/sd/brakmoor/");
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "/sd/brakmoor/");
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory2(), "/sd2/");
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory2(), "/sd2/");
    EXPECT_EQ(JavaSide::count("Brakmoor.getExternalStorageDirectory"), 1);
    EXPECT_EQ(JavaSide::count("Brakmoor.getExternalStorageDirectory2"), 1);
}

TEST_F(PlatformBridge, AnEmptyStorageAnswerIsAskedAgain) {
    // The answers are used up in order. Only a non-empty folder is kept, so the second read must
    // go back to Java and get "/sd/".
    JavaSide::answer("Brakmoor.getExternalStorageDirectory", {"", "/sd/"});
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "");
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "/sd/");
    EXPECT_EQ(JavaSide::count("Brakmoor.getExternalStorageDirectory"), 2);
}

TEST_F(PlatformBridge, ResourceFoldersAreCreatedOncePerProcessSecondFirst) {
    // One request creates both folders, the second folder first. The two requests after it,
    // including the direct one for the second folder, must not reach Java again.
    PlatformUtil::createResFolder();
    PlatformUtil::createResFolder();
    PlatformUtil::createResFolder2();
    auto calls = JavaSide::calls();
    ASSERT_EQ(calls.size(), 2u) << keysOf(calls);
    EXPECT_EQ(calls[0].key, "Brakmoor.createResFolder2");
    EXPECT_EQ(calls[1].key, "Brakmoor.createResFolder");
}

TEST_F(PlatformBridge, AJavaErrorGivesTheFailureResult) {
    JNIEnv* env = Jvm::env();
    // The scripted failures are Java exceptions. One from each kind of getter is made to fail:
    // text, number, truth value, kept folder and carrier.
    JavaSide::fail("Brakmoor.getOSVersion", true);
    JavaSide::fail("Brakmoor.getSharedResult", true);
    JavaSide::fail("Brakmoor.sharePhotoAble", true);
    JavaSide::fail("Brakmoor.getExternalStorageDirectory", true);
    JavaSide::fail("AndroidPlatform.getCarrier", true);
    testing_support::LogCapture log;
    EXPECT_EQ(PlatformUtil::getOSver(), "");
    // 0 is also the code the photo share tests use for a share that has not finished yet.
    EXPECT_EQ(PlatformUtil::getShareFBResult(), 0);
    EXPECT_FALSE(PlatformUtil::sharePhotoAble());
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "");
    EXPECT_EQ(PlatformUtil::getCarrier(), -1);
    // A pending exception must be cleared by the bridge, because JNI permits very few calls while
    // one is waiting.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("scripted failure of Brakmoor.getOSVersion"));
    // The folder was not kept, so it is asked again once Java answers.
    JavaSide::fail("Brakmoor.getExternalStorageDirectory", false);
    JavaSide::answer("Brakmoor.getExternalStorageDirectory", {"/sd/"});
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "/sd/");
}

// ---- a Java side without the methods ----

TEST_F(PlatformBridge, WithTheMethodsMissingNothingIsCalledAndGettersGiveTheFailureResults) {
    // With logging off, sendGoogleEvent would stop at the flag and its look-up would not be tried.
    loggingOn();
    testing_support::LogCapture log;
    // Runs the calls against a Java side that lacks the methods. The world applies only to the
    // lambda, so the checks further down see the real Java side again.
    JavaSide::runInBareWorld([] {
        EXPECT_EQ(PlatformUtil::getOSver(), "");
        EXPECT_EQ(PlatformUtil::getDeviceModel(), "");
        EXPECT_EQ(PlatformUtil::getDeviceID(), "");
        EXPECT_EQ(PlatformUtil::getPacketName(), "");
        EXPECT_EQ(PlatformUtil::getSimOperator(), "");
        EXPECT_EQ(PlatformUtil::getPontixToken(), "");
        EXPECT_EQ(PlatformUtil::getReferrerKey(), "");
        EXPECT_EQ(PlatformUtil::getNetworkConnection(), 0);
        EXPECT_EQ(PlatformUtil::getShareFBResult(), 0);
        EXPECT_FALSE(PlatformUtil::sharePhotoAble());
        EXPECT_EQ(PlatformUtil::getCarrier(), -1);
        EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "");
        EXPECT_EQ(PlatformUtil::getExternalStorageDirectory2(), "");
        PlatformUtil::resetApp();
        // The two addresses take different routes, openURL and openLink, so both look-ups are
        // tried.
        PlatformUtil::openWebview("market://x");
        PlatformUtil::openWebview("https://example.com");
        PlatformUtil::getAccessToken(2);
        PlatformUtil::sendSms("1", "2");
        PlatformUtil::purchaseAnItem("gem");
        PlatformUtil::sendGoogleEvent("c", "a", "l", 1);
        PlatformUtil::sendFacebookInvite("m", {"1"});
        PlatformUtil::createResFolder();
        // A failed JNI look-up leaves an error such as NoSuchMethodError pending. It has to be
        // checked in here, before the bare world is left.
        EXPECT_FALSE(Jvm::env()->ExceptionCheck());
    });
    EXPECT_EQ(JavaSide::calls().size(), 0u);
    // The look-ups really ran and failed: the class is absent, the methods are absent.
    EXPECT_TRUE(log.contains("class com/talvik/brakmoor/LumoPlayReferrer not found"));
    // JNI finds a method by name and signature together, so the message gives both; this one takes
    // nothing and returns a string.
    EXPECT_TRUE(log.contains("static method com/talvik/brakmoor/Brakmoor.getOSVersion()Ljava/lang/String; not found"));
    EXPECT_TRUE(log.contains("static method com/platform/AndroidPlatform.openLink(Ljava/lang/String;)V "
                             "not found"));

    // Nothing was kept: with the real Java side the folders are asked and created now.
    JavaSide::answer("Brakmoor.getExternalStorageDirectory", {"/sd/"});
    EXPECT_EQ(PlatformUtil::getExternalStorageDirectory(), "/sd/");
    PlatformUtil::createResFolder();
    // One call creates both folders, hence a count for each. A failed attempt that was remembered
    // as done would leave both at 0.
    EXPECT_EQ(JavaSide::count("Brakmoor.createResFolder2"), 1);
    EXPECT_EQ(JavaSide::count("Brakmoor.createResFolder"), 1);
}

// ---- the photo share ----

class PhotoShare : public PlatformBridge {
protected:
    // Scripts the result codes that polling will read, one for each read, then starts a share
    // whose callback counts its runs.
    void share(const std::vector<std::string>& results) {
        JavaSide::answer("Brakmoor.getSharedResult", results);
        auto* callback = engine::CallFunc::create([this] { ++callbacks_; });
        PlatformUtil::shareFBPhoto("", callback);
    }
    // Each frame is 0.05 s, so polls(2) covers 0.1 s of game time and polls(8) covers 0.4 s.
    void polls(int frames) {
        for (int i = 0; i < frames; ++i) frame(0.05f);
    }
    int callbacks_ = 0;
};

TEST_F(PhotoShare, ASuccessfulShareRunsTheCallbackOnceAndStopsPolling) {
    testing_support::LogCapture log;
    // 0 means keep waiting and 1 means shared, so the third read ends the polling.
    share({"0", "0", "1"});
    size_t timersWhilePolling = 0;
    polls(2);
    // Taken while polling is under way, to be compared with the count after it ends. Comparing the
    // two leaves out timers that have nothing to do with the share.
    timersWhilePolling = engine::Director::getInstance()->getScheduler()->timerCount();
    EXPECT_EQ(callbacks_, 0);
    polls(6);
    EXPECT_EQ(callbacks_, 1);
    // Eight frames pass in total, but the reads stop at three: none follows the one that returned
    // 1.
    EXPECT_EQ(JavaSide::count("Brakmoor.getSharedResult"), 3);
    EXPECT_GE(timersWhilePolling, 1u);
    EXPECT_EQ(engine::Director::getInstance()->getScheduler()->timerCount(), timersWhilePolling - 1);
    EXPECT_TRUE(log.contains("check share, result code 0"));
    EXPECT_TRUE(log.contains("finish check share, result code 1"));
}

TEST_F(PhotoShare, AFailedShareStopsPollingWithoutTheCallback) {
    testing_support::LogCapture log;
    // 2 ends the polling as 1 does, but must not run the callback.
    share({"0", "2"});
    polls(8);
    EXPECT_EQ(callbacks_, 0);
    EXPECT_EQ(JavaSide::count("Brakmoor.getSharedResult"), 2);
    EXPECT_TRUE(log.contains("finish check share, result code 2"));
}

TEST_F(PhotoShare, WithoutTheJavaMethodNoShareIsWaitedFor) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The baseline is taken before the share, so an unchanged count means that no polling was
    // started.
    size_t timers = scheduler->timerCount();
    JavaSide::runInBareWorld(
        [this] { PlatformUtil::shareFBPhoto("", engine::CallFunc::create([this] { ++callbacks_; })); });
    EXPECT_EQ(scheduler->timerCount(), timers);
    // The real Java side is back by now, so polling started by mistake would have something to
    // read and could show itself.
    polls(3);
    EXPECT_EQ(callbacks_, 0);
}

TEST_F(PhotoShare, TheNodeDropsItsCallbackWhenDestroyed) {
    auto* callback = engine::CallFunc::create([] {});
    callback->retain();
    CheckShared* checker = CheckShared::create(callback);
    // Keeps the node alive when the pool drains; otherwise the frame below would destroy it and
    // the count would already drop to 1 there.
    checker->retain();
    EXPECT_EQ(callback->retainCount(), 3u); // ours, the pool's and the node's
    frame();                                // drains the pool
    EXPECT_EQ(callback->retainCount(), 2u);
    // This is the node's last reference, so the node is destroyed and gives back the callback: 2
    // becomes 1, the test's own.
    checker->release();
    EXPECT_EQ(callback->retainCount(), 1u);
    callback->release();
}

TEST_F(PhotoShare, TheOtherShareRunsItsCallbackAtOnceWithoutJava) {
    int runs = 0;
    // The callback must run inside this call, since no frame follows, and it may therefore refer
    // to a local variable.
    PlatformUtil::shareFB("t", "c", "d", "l", "p", engine::CallFunc::create([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(JavaSide::calls().size(), 0u);
}
