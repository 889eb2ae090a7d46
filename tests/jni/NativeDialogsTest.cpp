// Platform dialogs, local notifications and the support request, through the real Java side.
#include "support/Jvm.h"
#include "support/CityData.h"
#include "support/JavaFixture.h"

#include "AppDelegate/AppDelegate.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Base64.h"
#include "Engine/Utility/CDialog.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/SupportRequest.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Md5.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "support/AppFixture.h"

#include <memory>
#include <string>
#include <vector>

using jni_testing::JavaCall;
using jni_testing::JavaSide;
using jni_testing::Jvm;

namespace {

// Sends reminders, dialogs and a support link from the engine to the Java side and checks what
// arrived there. Calls are read back from the recorded list, scheduled reminders from the Java
// helper's own list. The reminder tests build a city against two clocks 100 s apart, put the
// application in the background and compare due times. The dialog tests take the callback id out
// of the last recorded call, answer with it through the native entry point and run one frame
// before looking at the effect. Singletons and recorded calls are shared state, so tests with
// several cases reset them in between.
std::vector<std::string> shownNotifications() {
    JNIEnv* env = Jvm::env();
    jclass c = env->FindClass("com/orvo/quenby/UtilityHelper");
    jmethodID m = env->GetStaticMethodID(c, "shown", "()[Ljava/lang/String;");
    auto list = static_cast<jobjectArray>(env->CallStaticObjectMethod(c, m));
    std::vector<std::string> out;
    // A null array gives an empty result here; GetArrayLength must not be called with null.
    for (jsize i = 0; list && i < env->GetArrayLength(list); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(list, i));
        out.push_back(engine::JniHelper::jstring2string(env, s));
        // Each element takes a local reference of its own, and these pile up until native code
        // returns to Java, so they are released one by one.
        env->DeleteLocalRef(s);
    }
    Jvm::check(env, "UtilityHelper.shown");
    env->DeleteLocalRef(list);
    env->DeleteLocalRef(c);
    return out;
}

// Keeps the order of the calls and matches by prefix: "UtilityHelper.show" finds showYesNoDialog
// and showOkDialog, but showNotify and both toasts as well. A test that wants a single method has
// to pass its full name.
std::vector<JavaCall> callsOf(const std::string& prefix) {
    std::vector<JavaCall> out;
    for (auto& c : JavaSide::calls())
        if (c.key.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
    return out;
}

class JavaFixture : public jni_testing::JavaFixture {
protected:
    // The expected texts in these tests are the English ones, so the language is set once the base
    // fixture is up. Tests that switch to their own resources set it again afterwards.
    void SetUp() override {
        jni_testing::JavaFixture::SetUp();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    }
    // Dialogs are purged before the application goes down, so that one left unanswered does not
    // count as open in the next test or case.
    void TearDown() override {
        CDialog::purge();
        AppFixture::TearDown();
    }
};

// ---- local notifications ----

// Device clock 2026-01-01 00:00 UTC; the server clock runs 100 s ahead of it.
constexpr long long kDeviceNow = 1767225600;
// Jobs and the shield end on the server clock, while reminders are due on the device clock, so the
// time left has to be carried over. A shield ending at kServerNow + 7200 is expected at kDeviceNow
// + 7200; passing the end time on as it is would make the reminder 100 s late.
constexpr long long kServerNow = kDeviceNow + 100;

// Returns a raw pointer that buildCity passes on to setCity. start is on the server clock and
// duration in seconds, so the job ends at start + duration.
MapObject* object(const char* type, int state, int level, long long start, long long duration) {
    auto* o = new MapObject();
    o->type = type;
    o->state = state;
    o->level = level;
    o->startTime = start;
    o->duration = duration;
    return o;
}

// Owns the application delegate, which is created on the first trip to the background and kept for
// later ones, so a test can go back and forth with the same instance.
class LocalNotifications : public JavaFixture {
protected:
    // A city in the middle of its day: two jobs that notify and several that must not.
    void buildCity() {
        Utility::curTime = static_cast<double>(kServerNow);
        GameDataMgr* data = GameDataMgr::getInstance();
        std::vector<MapObject*> city;
        city.push_back(object("TOW_1", 3, 4, kServerNow - 600, 3600)); // upgrade to 5, 3000 s left
        city.push_back(object("GOL_1", 1, 0, kServerNow - 10, 70));    // construction, 60 s left
        city.push_back(object("OBS_2", 1, 0, kServerNow, 500));        // obstacle being removed
        city.push_back(object("ROS_1", 3, 1, kServerNow, 500));        // rose
        // Started 900 s ago for 800 s, so it ended 100 s ago. That moment is exactly kDeviceNow,
        // which is why a check against the wrong clock could take it for a job ending just now.
        city.push_back(object("BAR_1", 3, 2, kServerNow - 900, 800));  // ended on the server clock
        city.push_back(object("GOL_1", 3, 2, kServerNow, 0));          // no job duration
        city.push_back(object("TOW_1", 2, 5, kServerNow - 5, 500));    // normal state
        auto* barrack = new BarrackObject();
        barrack->type = "BAR_1";
        // Twelve troops of 20 s, the first started now: 240 s of training left.
        barrack->realQueue = {TroopStruct("ARM_1", 12, 1)};
        barrack->startTime = kServerNow;
        city.push_back(barrack);
        testing_support::setCity(std::move(city));
        // 50 places with 20 taken leave 30, enough for the twelve troops of one place each. The
        // troop reminder depends on this free room.
        testing_support::giveHousing(50, 20);
        testing_support::useConfig({{"TroopBase.json", R"({"ARM_1": {"housingSpace": 1, "trainingTime": 20}})"}});
        data->myInfo.shieldEndTime = kServerNow + 7200;
    }

    // Call buildCity first, as the reminders are worked out from the city at the moment of the
    // switch. The delegate is launched just once; later calls only repeat the switch.
    void goToTheBackground() {
        if (!app) {
            app = std::make_unique<AppDelegate>();
            app->applicationDidFinishLaunching();
            CityMgr::getInstance()->init();
        }
        // Set on each call, after the launch, because the reminders under test belong to the
        // player's own city, which is state 0.
        GameDataMgr::gameState = 0;
        app->applicationDidEnterBackground();
    }
    // The delegate is destroyed while the fixture's singletons still exist, hence before the base
    // teardown.
    void TearDown() override {
        app.reset();
        JavaFixture::TearDown();
    }
    std::unique_ptr<AppDelegate> app;
};

TEST_F(LocalNotifications, TheOwnCityGoingToTheBackgroundSchedulesItsRunningJobs) {
    buildCity();
    goToTheBackground();

    std::vector<std::string> keys;
    for (const auto& c : callsOf("UtilityHelper.")) keys.push_back(c.key);
    // Old reminders are cancelled before the first new one is added, and showNotify comes once,
    // after the last. Cancelling later would wipe the reminders just added.
    const std::vector<std::string> order = {"UtilityHelper.cancelAllNotification",
                                            "UtilityHelper.addNotify",
                                            "UtilityHelper.addNotify",
                                            "UtilityHelper.addNotify",
                                            "UtilityHelper.addNotify",
                                            "UtilityHelper.addNotify",
                                            "UtilityHelper.showNotify"};
    EXPECT_EQ(keys, order);
    // Two jobs, the troops, the shield and a call to come back after two days (172800 s) make
    // five. The Town Hall is at level 4 while upgrading, so its text names level 5.
    const std::vector<std::string> expected = {
        std::to_string(kDeviceNow + 3000) + " Town Hall has reached level 5!",
        std::to_string(kDeviceNow + 60) + " Gold Mine is built!",
        std::to_string(kDeviceNow + 240) + " Your troops are ready for battle.",
        std::to_string(kDeviceNow + 7200) + " Your shield is gone.",
        std::to_string(kDeviceNow + 172800) + " Your village misses you.",
    };
    EXPECT_EQ(shownNotifications(), expected);
    EXPECT_TRUE(log->contains("runing notify................"));
}

// The setting stops the scheduling but not the cancelling, so reminders from an earlier trip
// disappear too. The trip still counts as started.
TEST_F(LocalNotifications, NothingIsScheduledWithTheSettingOffButTheOldOnesAreCancelled) {
    buildCity();
    engine::UserDefault::getInstance()->setBoolForKey("SETTING_NOTIFY", false);
    goToTheBackground();
    EXPECT_EQ(JavaSide::count("UtilityHelper.cancelAllNotification"), 1);
    EXPECT_EQ(JavaSide::count("UtilityHelper.addNotify"), 0);
    EXPECT_EQ(JavaSide::count("UtilityHelper.showNotify"), 0);
    EXPECT_TRUE(CNotification::shared()->isStarted());
}

// The started flag lets one trip schedule once, and returning to the foreground clears it. Two
// trips add 5 + 5 = 10 reminders, yet 5 are left to show because the second trip cancels those of
// the first.
TEST_F(LocalNotifications, EachTripToTheBackgroundSchedulesAfreshOnce) {
    buildCity();
    goToTheBackground();
    CNotification::shared()->startNotification(); // already started: nothing more
    EXPECT_EQ(JavaSide::count("UtilityHelper.showNotify"), 1);
    app->applicationWillEnterForeground();
    goToTheBackground();
    EXPECT_EQ(JavaSide::count("UtilityHelper.cancelAllNotification"), 2);
    EXPECT_EQ(JavaSide::count("UtilityHelper.addNotify"), 10);
    EXPECT_EQ(shownNotifications().size(), 5u);
}

// Of the usual five, the troop and shield reminders drop out, which leaves the two building jobs
// and the call to come back. Housing is given again as 50 of 50, and the shield ended one second
// ago on the server clock.
TEST_F(LocalNotifications, NoTroopReminderWithoutFreeHousingAndNoShieldReminderOnceItPassed) {
    buildCity();
    GameDataMgr::getInstance()->removeBuilding(GameDataMgr::getInstance()->getBuilding(-10));
    testing_support::giveHousing(50, 50);
    GameDataMgr::getInstance()->myInfo.shieldEndTime = kServerNow - 1;
    goToTheBackground();
    EXPECT_EQ(JavaSide::count("UtilityHelper.addNotify"), 3);
}

// The month's log-in gifts: days 1, 2 and 31 give premium currency (type 0), day 4 gives none
// of it, the others give items.
std::string monthGifts() {
    std::string list = "[";
    for (int day = 1; day <= 31; ++day) {
        const int type = day == 1 || day == 2 || day == 4 || day == 31 ? 0 : 1;
        // Day 4 has the currency's type but a count of 0, so a check of the type alone would
        // wrongly remind of it.
        const int count = day == 2 ? 50 : day == 31 ? 80 : day == 4 ? 0 : 3;
        list += std::string(day > 1 ? "," : "") + "{\"type\":" + std::to_string(type) +
                ",\"level\":1,\"number\":" + std::to_string(count) + "}";
    }
    return list + "]";
}

// Calls getNextTimeBonusG directly, without a city or a trip to the background, so the recorded
// addNotify calls are the gift reminders alone.
class LogInGiftReminders : public JavaFixture {
protected:
    // The due times and texts handed to addNotify.
    std::vector<std::pair<long long, std::string>> added() {
        // addNotify gets the text first and the due time second, as a string; the pair turns them
        // round so that the time leads.
        std::vector<std::pair<long long, std::string>> out;
        for (const JavaCall& c : callsOf("UtilityHelper.addNotify")) out.emplace_back(std::stoll(c.args[1]), c.args[0]);
        return out;
    }
};

TEST_F(LogInGiftReminders, EachComingDayOfTheMonthWithPremiumCurrencyGetsOneAtEightLocalTime) {
    // The device runs 7 hours ahead of UTC: 08:00 local is 01:00 UTC.
    constexpr long long kDay = 86400;
    const std::string g50 = "Log in today and collect 50 G!";
    const std::string g80 = "Log in today and collect 80 G!";
    struct Case {
        const char* name;
        long long now;
        std::vector<std::pair<long long, std::string>> due;
    };
    // Day 2 at 01:00 UTC is one day and one hour after kDeviceNow, day 31 thirty days and one
    // hour. In the last case it is 03:00 on 1 February on the device, so the next gift is on 2
    // February, 32 days after 1 January, and day 31 does not occur. Today never counts, even at
    // 07:00 with eight o'clock still ahead.
    const std::vector<Case> cases = {
        {"07:00 on the 1st: today is not a coming day",
         kDeviceNow,
         {{kDeviceNow + kDay + 3600, g50}, {kDeviceNow + 30 * kDay + 3600, g80}}},
        {"23:30 on the 1st",
         kDeviceNow + 16 * 3600 + 1800,
         {{kDeviceNow + kDay + 3600, g50}, {kDeviceNow + 30 * kDay + 3600, g80}}},
        {"on the 2nd", kDeviceNow + kDay, {{kDeviceNow + 30 * kDay + 3600, g80}}},
        {"the last day of January has no coming day", kDeviceNow + 30 * kDay, {}},
        // 20:00 UTC on 31 January is already 1 February on the device: February has 28 days.
        {"1 February, local time", kDeviceNow + 30 * kDay + 20 * 3600, {{kDeviceNow + 32 * kDay + 3600, g50}}},
    };
    useOwnResources();
    copySampleResource("common");
    writeResource("json/MonthyGift.json", monthGifts());
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the calls of the case before; otherwise added() would return those too.
        JavaSide::reset();
        engine::SystemClock::setWallSeconds(static_cast<double>(c.now));
        CNotification::shared()->getNextTimeBonusG();
        EXPECT_EQ(added(), c.due);
    }
}

// A bad entry is skipped and logged by its day number, and the days after it are still read. The
// clock stands on the 1st, so the valid first entry gives no reminder, and days past the fourth
// entry have no gift to announce.
TEST_F(LogInGiftReminders, AMissingShortOrMalformedListSchedulesWhatItCanAndSaysWhy) {
    useOwnResources();
    copySampleResource("common");
    LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
    CNotification::shared()->getNextTimeBonusG();
    EXPECT_TRUE(added().empty());
    EXPECT_TRUE(log->contains("json/MonthyGift.json is missing or not a list"));

    // Day 2 is not a gift, day 3 lacks its count, day 4 is the last entry.
    writeResource("json/MonthyGift.json", R"([{"type":0,"number":5}, "gift", {"type":0},
                                              {"type":0,"level":1,"number":7}])");
    log->clear();
    CNotification::shared()->getNextTimeBonusG();
    EXPECT_EQ(added(), (std::vector<std::pair<long long, std::string>>{
                           {kDeviceNow + 3 * 86400 + 3600, "Log in today and collect 7 G!"}}));
    EXPECT_TRUE(log->contains("month gift 2 of json/MonthyGift.json is malformed"));
    EXPECT_TRUE(log->contains("month gift 3 of json/MonthyGift.json is malformed"));
}

// ---- platform dialogs ----

class NativeDialogs : public JavaFixture {
protected:
    // The callback id the Java side was handed with the last dialog.
    std::string lastCallbackId() {
        // The prefix also matches toasts and showNotify, whose last argument is no callback id, so
        // ask for the id straight after showing a dialog.
        auto calls = callsOf("UtilityHelper.show");
        if (calls.empty()) return "";
        return calls.back().args.back();
    }
    // Answers the way Java does, with every value as text, then runs one frame so that the action
    // has taken place before the test checks it.
    void press(const std::string& callbackId, int dialog, int button) {
        JavaSide::callNative("UtilityHelper.nativeOnFinishDialog",
                             {callbackId, std::to_string(dialog), std::to_string(button)});
        engine::Director::getInstance()->mainLoop(1.f / 60);
    }
    bool quit() { return engine::Director::getInstance()->isEnded(); }
};

// The callback id is the last argument and goes up with each dialog, here from 1 to 2. The dialog
// with a single button passes one label fewer. Both dialogs stay open because neither has been
// answered.
TEST_F(NativeDialogs, DialogsShowTheirLocalisedTextsAndHandAFreshCallbackIdToJava) {
    CDialog::shared()->showDialogUpdateVersion();
    auto calls = callsOf("UtilityHelper.showYesNoDialog");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"", "A new version is out.", "Update", "Exit", "1"}));
    EXPECT_TRUE(log->contains("+++++++++++++CDialog::showYesNoDialog++++++++++++"));
    EXPECT_TRUE(log->contains("----------------CDialog::showYesNoDialog-------------"));
    CDialog::shared()->showDialogMaintain("Back at noon");
    auto ok = callsOf("UtilityHelper.showOkDialog");
    ASSERT_EQ(ok.size(), 1u);
    EXPECT_EQ(ok[0].args, (std::vector<std::string>{"", "Back at noon", "OK", "2"}));
    EXPECT_EQ(CDialog::shared()->openDialogCount(), 2u);

    CDialog::shared()->showToastWithLongTime("long");
    CDialog::shared()->showToastWithShortTime("short");
    EXPECT_EQ(JavaSide::count("UtilityHelper.showLongToast"), 1);
    EXPECT_EQ(JavaSide::count("UtilityHelper.showShortToast"), 1);
}

// dialog is the number Java sends back for the kind of dialog, 0 to 3 in the order of the switch
// below. button is 1 for the first button and 0 for the second, so the numbers run against the
// order on screen.
struct ButtonCase {
    const char* name;
    int dialog;
    int button;
    bool quits;
    bool opensLink;
};

TEST_F(NativeDialogs, EachAnswerRunsTheActionOfItsDialogAndButton) {
    const ButtonCase cases[] = {
        {"connection error, second button quits", 0, 0, true, false},
        {"connection error, first button does nothing", 0, 1, false, false},
        {"exit, first button quits", 1, 1, true, false},
        {"exit, second button stays", 1, 0, false, false},
        {"new version, second button quits", 2, 0, true, false},
        {"new version, first button opens the download link", 2, 1, false, true},
        {"maintenance quits", 3, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that quits leaves the director ended, and links opened earlier stay recorded, so
        // each case gets a new fixture. The framework's own TearDown then closes the last one.
        TearDown();
        SetUp();
        GameConfig::shared()->setLink("https://store.example/brakmoor");
        switch (c.dialog) {
        case 0: CDialog::shared()->showDialogConnectionError(); break;
        case 1: CDialog::shared()->showDialogExitGame(); break;
        case 2: CDialog::shared()->showDialogUpdateVersion(); break;
        default: CDialog::shared()->showDialogMaintain("soon"); break;
        }
        press(lastCallbackId(), c.dialog, c.button);
        EXPECT_EQ(quit(), c.quits);
        auto links = callsOf("UtilityHelper.openLink");
        // Stops the test before links[0] is read from an empty list.
        ASSERT_EQ(links.size(), c.opensLink ? 1u : 0u);
        if (c.opensLink) {
            EXPECT_EQ(links[0].args[0], "https://store.example/brakmoor");
        }
        EXPECT_EQ(CDialog::shared()->openDialogCount(), 0u);
    }
}

// An id is good for one answer. Button 1 of the exit dialog would quit, so the game still running
// shows that both the unknown id and the used one were turned down.
TEST_F(NativeDialogs, AnswersWithoutALiveCallbackIdAreIgnored) {
    CDialog::shared()->showDialogExitGame();
    const std::string id = lastCallbackId();
    press("987654321", 1, 1); // never given out
    EXPECT_FALSE(quit());
    EXPECT_TRUE(log->contains("answer for no open dialog"));
    press(id, 1, 0); // stays in the game
    press(id, 1, 1); // the same dialog answered twice: the second answer is stale
    EXPECT_FALSE(quit());
}

// When the call into Java fails there is nobody to answer, so the dialog must not stay registered
// as open.
TEST_F(NativeDialogs, WithoutTheJavaMethodNoDialogIsWaitedFor) {
    JavaSide::runInBareWorld([] { CDialog::shared()->showDialogExitGame(); });
    EXPECT_EQ(CDialog::shared()->openDialogCount(), 0u);
}

// ---- support request ----

TEST_F(NativeDialogs, TheSupportRequestIsSignedWithTheSaltSettingAndOpenedInTheWebView) {
    AppSettings::getInstance()->setString(AppSettings::kSupportSigningSalt, "0123456789abcdef");
    AppSettings::getInstance()->setString(AppSettings::kSupportRequestPage,
                                          "https://help.example/gui-yeu-cau-trong-game.html");
    callNewSupport(42, "my gold is gone");
    auto links = callsOf("AndroidPlatform.openLink");
    ASSERT_EQ(links.size(), 1u);
    const std::string link = links[0].args[0];
    const std::string prefix = "https://help.example/gui-yeu-cau-trong-game.html?param=";
    // Has to hold before the substr calls below, which throw if the link is shorter than the
    // prefix.
    ASSERT_EQ(link.compare(0, prefix.size(), prefix), 0) << link;

    auto b64 = [](const std::string& s) {
        return base64_encode(reinterpret_cast<const unsigned char*>(s.data()), static_cast<int>(s.size()));
    };
    const std::string body = b64("my gold is gone");
    // The signature covers user id 42, product 283, the encoded message, the source and the salt,
    // joined without separators. The message goes in as base64, just as it stands in the query,
    // and the salt itself is never part of the link.
    const std::string sig = engine::md5Hex("42283" + body + "mobile0123456789abcdef");
    const std::string query = "User=42&Productid=283&Content=" + body + "&Source=mobile&Sig=" + sig;
    // The whole query is base64 encoded once more and then URL encoded, since base64 can hold +, /
    // and =, which have a meaning of their own in a link.
    EXPECT_EQ(link.substr(prefix.size()), Utility::UrlEncode(b64(query)));
    // The signed link is not written to the log.
    EXPECT_FALSE(log->contains(sig));
    // The signature is hidden inside the encoded parameter, so a search for its plain text would
    // miss a logged link; the encoded form is searched for as well.
    EXPECT_FALSE(log->contains(link.substr(prefix.size())));
}

} // namespace
