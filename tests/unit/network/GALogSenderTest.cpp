// The analytics sender: the exact bodies of each event kind, the digest header, the dollar value
// of a purchase, the key set DEVELOPER_MODE chooses, nothing sent with NEED_LOG off, and no key,
// secret or digest in the log.
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/EventConfig.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/Network/GALogSender.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "support/CityData.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Both body builders and two literal bodies below spell this number out as the text "1700000123",
// so a change here has to be made there too.
constexpr int kSession = 1700000123;

class GALogSenderTest : public testing_support::AppFixture {
protected:
    // Everything set here reappears in the expected bodies: the version as "build", 4242 as
    // "user_id" and the start time as "session_id". Level 17 ends up in area names such as
    // AREA_LEVEL_17.
    void SetUp() override {
        AppFixture::SetUp();
        CUR_VERSION = "1.4.2";
        GameDataMgr* data = GameDataMgr::getInstance();
        data->myInfo.userId = 4242;
        data->myInfo.level = 17;
        sender()->startTime = kSession;
    }
    static GALogSender* sender() { return GALogSender::getInstance(); }
    // Makes a city that holds nothing but one hall of the given level, which is where the sender
    // finds the number it appends to AREA_TH_LEVEL_.
    static void townHallAt(int level) {
        auto* hall = new TownHallObject();
        hall->type = "TOW_1";
        hall->level = level;
        testing_support::setCity({hall});
    }
    // Sends every kind of event once.
    static void sendEveryKind() {
        // These are five calls: the three-part and four-part forms of design and of business, then
        // one user event. Tests below rely on the total of five and on the user event coming last.
        // Error events are left out because they never become requests.
        sender()->sendDesignEvent("PLAYER", "PLAYER_INFO", "EVENT_TH_UP", 1.f, "AREA_TH_LEVEL_", 0, 0, 0);
        sender()->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_GET", "ACTION_BUY_RESOURCE", 150.f,
                                  "AREA_LEVEL_", 0, 0, 0);
        sender()->sendBusinessEvent("G", "PACK", "CARD", 200.f, "AREA_TH_LEVEL_", 0, 0, 0);
        sender()->sendBusinessEvent("G", "PACK", "SMS", "VIETTEL", 20.f, "SHOP", 0, 0, 0);
        sender()->sendUserEvent();
    }
};

// A design body as the service wants it, with the common fields of the fixture.
std::string designBody(const std::string& eventId, const std::string& value, const std::string& area,
                       const std::string& xyz = "\"x\" : 0.000000,\"y\" : 0.000000,\"z\" : 0.000000") {
    // The comparison is by exact text, so the spaces around the colons, the order of the fields
    // and the six decimals all count. The user and session ids are quoted strings, while value and
    // the coordinates are bare numbers.
    return "{\"user_id\" : \"4242\",\"session_id\" : \"1700000123\",\"build\" : \"1.4.2\",\"event_id\" : \"" + eventId +
           "\",\"value\" : " + value + ",\"area\" : \"" + area + "\"," + xyz + "}";
}

std::string businessBody(const std::string& eventId, const std::string& amount, const std::string& area) {
    // The amount is in hundredths of a dollar, passed in as text. A price of 200 is worth 20
    // dollars and so appears as 2000.000000.
    return "{\"user_id\" : \"4242\",\"session_id\" : \"1700000123\",\"build\" : \"1.4.2\",\"event_id\" : \"" + eventId +
           "\",\"currency\" : \"USD\",\"amount\" : " + amount + ",\"area\" : \"" + area +
           "\",\"x\" : 0.000000,\"y\" : 0.000000,\"z\" : 0.000000}";
}

TEST_F(GALogSenderTest, EachEventKindHasItsExactBody) {
    struct Case {
        const char* name;
        int townHall; // 0: none
        double mapScale;
        std::function<void()> send;
        std::string category;
        std::string body;
    };
    // The two event kinds treat a missing town hall differently: design leaves AREA_TH_LEVEL_
    // without a number, while business appends the player's level, 17. Business ids also end in a
    // layout suffix, 800_480 at map scale 1.0 and 320_340 at 0.6. Amounts follow the dollar value:
    // 20 is worth 5 dollars and gives 500.000000, and 500 is worth 50 and gives 5000.000000.
    const Case cases[] = {
        {"design, three parts, town-hall area", 5, 1.0,
         [] { sender()->sendDesignEvent("PLAYER", "PLAYER_INFO", "EVENT_TH_UP", 1.f, "AREA_TH_LEVEL_", 0, 0, 0); },
         "design", designBody("PLAYER:PLAYER_INFO:EVENT_TH_UP", "1.000000", "AREA_TH_LEVEL_5")},
        {"design, four parts joined, player-level area", 5, 1.0,
         [] {
             sender()->sendDesignEvent("RESOURCE", "RESOURCE_GOLD", "EVENT_RESOURCE_GET", "ACTION_BUY_RESOURCE", 150.5f,
                                       "AREA_LEVEL_", 1.25f, -2.f, 3.f);
         },
         "design",
         designBody("RESOURCE:RESOURCE_GOLD:EVENT_RESOURCE_GET:ACTION_BUY_RESOURCE", "150.500000", "AREA_LEVEL_17",
                    "\"x\" : 1.250000,\"y\" : -2.000000,\"z\" : 3.000000")},
        {"design without a town hall keeps the area", 0, 1.0,
         [] {
             sender()->sendDesignEvent("BATTLE", "SINGLE_MATCH", "EVENT_SINGLE_MATCH", 1.f, "AREA_TH_LEVEL_", 0, 0, 0);
         },
         "design", designBody("BATTLE:SINGLE_MATCH:EVENT_SINGLE_MATCH", "1.000000", "AREA_TH_LEVEL_")},
        {"design, any other area unchanged", 5, 1.0,
         [] { sender()->sendDesignEvent("A", "B", "C", 2.f, "AREA_SHOP", 0, 0, 0); }, "design",
         designBody("A:B:C", "2.000000", "AREA_SHOP")},
        {"business on the large layout, town-hall area", 7, 1.0,
         [] { sender()->sendBusinessEvent("G", "PACK", "CARD", 200.f, "AREA_TH_LEVEL_", 0, 0, 0); }, "business",
         businessBody("G:PACK:CARD:800_480", "2000.000000", "AREA_TH_LEVEL_7")},
        {"business on the small layout, four parts", 7, 0.6,
         [] { sender()->sendBusinessEvent("G", "PACK", "SMS", "VIETTEL", 20.f, "SHOP", 0, 0, 0); }, "business",
         businessBody("G:PACK:SMS:VIETTEL:320_340", "500.000000", "SHOP")},
        {"business without a town hall takes the player's level", 0, 1.0,
         [] { sender()->sendBusinessEvent("G", "PACK", "CARD", 500.f, "AREA_TH_LEVEL_", 0, 0, 0); }, "business",
         businessBody("G:PACK:CARD:800_480", "5000.000000", "AREA_TH_LEVEL_17")},
        // No Java side here: the device facts are empty.
        {"user", 5, 1.0, [] { sender()->sendUserEvent(); }, "user",
         "{\"user_id\" : \"4242\",\"session_id\" : \"1700000123\",\"build\" : \"1.4.2\",\"platform\" : "
         "\"Android\",\"device\" : \"\",\"os_major\" : \"\",\"install_publisher\" : \"\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The city is emptied before each case; otherwise a case with townHall 0 would still see
        // the hall of the case before it.
        testing_support::setCity({});
        if (c.townHall) townHallAt(c.townHall);
        MapMgr::scale = c.mapScale;
        c.send();
        // The sender keeps the category and body of its latest event, so the text can be checked
        // here without any server.
        EXPECT_EQ(sender()->getLastCategory(), c.category);
        EXPECT_EQ(sender()->getLastBody(), c.body);
    }
}

TEST_F(GALogSenderTest, TextsThatWouldBreakTheBodyAreEscaped) {
    // The version carries a quote and a backslash, the event id a quote and the area a line feed,
    // so three different fields have to go through the escaping.
    CUR_VERSION = "1.0\"beta\\2";
    sender()->sendDesignEvent("A\"B", "C", "D", 1.f, "AREA\n", 0, 0, 0);
    EXPECT_EQ(sender()->getLastBody(), "{\"user_id\" : \"4242\",\"session_id\" : \"1700000123\",\"build\" : "
                                       "\"1.0\\\"beta\\\\2\",\"event_id\" : \"A\\\"B:C:D\",\"value\" : "
                                       "1.000000,\"area\" : \"AREA\\u000a\",\"x\" : 0.000000,\"y\" : 0.000000,\"z\" : "
                                       "0.000000}");
}

TEST_F(GALogSenderTest, AuthorizationIsTheDigestOfTheBodyThenTheSecret) {
    struct Case {
        std::string body;
        std::string secret;
        std::string header;
    };
    // Digests worked out independently of this code.
    const Case cases[] = {
        {"", "k", "8ce4b16b22b58894aa86c421e8759df3"},
        {"{}", "secret", "27379da7f7695766ec671430f41a8955"},
        {"{\"a\" : 1}", "8e3b1f6a0d9c47e2b5a81f3c6d0e9b72a4c5f1d8", "1665c177e5713c99712f59ec58ff457f"},
    };
    // The function is static and takes both texts as arguments, so neither the stored keys nor an
    // earlier event affects the result.
    for (const Case& c : cases) EXPECT_EQ(GALogSender::authorization(c.body, c.secret), c.header) << c.body;
    // One byte of the body changed: another header.
    EXPECT_NE(GALogSender::authorization("{\"a\" : 2}", cases[2].secret), cases[2].header);
}

TEST_F(GALogSenderTest, APriceIsWorthWholeDollars) {
    struct Case {
        float price;
        bool smsLast;
        int smsRate;
        int cardRate;
        bool inPromotion;
        int dollars;
    };
    // Below 100 the value goes in steps: up to 25 is worth 5 dollars, up to 50 is worth 10, and
    // from 51 to 99 it is 15. From 100 on, these cases give a tenth of the price rounded down, so
    // 155 gives 15; the exception is 100 with SMSLast set, which gives 15 instead of 10. Rates
    // come off first: 30 with an SMS rate of 20 is 30 / 1.2 = 25, worth 5, and 500 in a promotion
    // of 25 is 500 / 1.25 = 400, worth 40.
    const Case cases[] = {
        {20.f, false, 0, 0, false, 5},    {25.f, false, 0, 0, false, 5},
        {26.f, false, 0, 0, false, 10},   {40.f, false, 0, 0, false, 10},
        {50.f, false, 0, 0, false, 10},   {51.f, false, 0, 0, false, 15},
        {60.f, false, 0, 0, false, 15},   {99.f, false, 0, 0, false, 15},
        {60.f, false, 20, 0, false, 10}, // 50 once the surcharge is off
        {30.f, false, 20, 0, false, 5},   {100.f, true, 0, 0, false, 15},
        {100.f, false, 0, 0, false, 10},  {200.f, true, 0, 0, false, 20},
        {200.f, false, 0, 100, true, 10}, {200.f, false, 0, 100, false, 20},
        {155.f, false, 0, 0, false, 15},  {500.f, false, 0, 25, true, 40},
    };
    const double now = 1000.0;
    for (const Case& c : cases) {
        // SMSLast is a stored preference, so it is written for every case, false included; a true
        // left by an earlier case would change the value of 100.
        engine::UserDefault::getInstance()->setBoolForKey("SMSLast", c.smsLast);
        EventConfig::smsRate = c.smsRate;
        EventConfig::cardRate = c.cardRate;
        // The clock stands at 1000, the last second of the 900 to 1000 window. Outside a promotion
        // the window is 0 to 0, so the card rate of 100 in one such case must have no effect and
        // 200 stays at 20 dollars.
        EventConfig::cardStart = c.inPromotion ? 900 : 0;
        EventConfig::cardEnd = c.inPromotion ? 1000 : 0;
        Utility::curTime = now;
        EXPECT_EQ(GALogSender::dollarValue(c.price), c.dollars)
            << c.price << " sms last " << c.smsLast << " sms rate " << c.smsRate << " card rate " << c.cardRate
            << " promotion " << c.inPromotion;
    }
}

TEST_F(GALogSenderTest, PricesAndRatesOutOfRangeStayWholeNumbers) {
    struct Case {
        float price;
        int smsRate;
        int cardRate;
        int dollars;
    };
    // A price is divided by 1 + rate / 100, which is zero at a rate of -100 and negative below it.
    // Such a rate is ignored, so 20 is still worth 5 and 200 is still worth 20. A huge price stops
    // at 1000000 dollars, because 3.0e38 would not fit an int, and NaN gives 0.
    const Case cases[] = {
        {20.f, -100, 0, 5},   // no division by zero: the surcharge is not applied
        {200.f, 0, -150, 20}, // nor a promotion rate below -100
        {-50.f, 0, 0, 0},     // nothing paid is worth nothing
        {0.f, 0, 0, 0},       {3.0e38f, 0, 0, 1000000}, {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    // The window from 0 to 2000 contains the clock's 1000, so the promotion is running and it is
    // the rate of -150 itself that has to be turned down.
    EventConfig::cardStart = 0;
    EventConfig::cardEnd = 2000;
    Utility::curTime = 1000.0;
    for (const Case& c : cases) {
        EventConfig::smsRate = c.smsRate;
        EventConfig::cardRate = c.cardRate;
        EXPECT_EQ(GALogSender::dollarValue(c.price), c.dollars) << c.price;
    }
}

TEST_F(GALogSenderTest, ThePromotionWindowIncludesBothEnds) {
    EventConfig::cardRate = 100;
    EventConfig::cardStart = 900;
    EventConfig::cardEnd = 1000;
    // At a rate of 100 the price of 200 counts as 100 and is worth 10 dollars; outside the window
    // it is worth 20. One second before the start and one after the end already give 20.
    const std::pair<double, int> cases[] = {{899.0, 20}, {900.0, 10}, {1000.0, 10}, {1001.0, 20}};
    for (const auto& c : cases) {
        Utility::curTime = c.first;
        EXPECT_EQ(GALogSender::dollarValue(200.f), c.second) << c.first;
    }
}

TEST_F(GALogSenderTest, DeveloperModeChoosesTheKeySet) {
    // The two key sets get clearly different values, so a game key paired with the secret of the
    // other set would show at once.
    AppSettings* settings = AppSettings::getInstance();
    settings->setString(AppSettings::kAnalyticsHost, "http://127.0.0.1:9");
    settings->setString(AppSettings::kAnalyticsGameKey, "11111111111111111111111111111111");
    settings->setString(AppSettings::kAnalyticsSecretKey, "aaaa");
    settings->setString(AppSettings::kAnalyticsLiveGameKey, "22222222222222222222222222222222");
    settings->setString(AppSettings::kAnalyticsLiveSecretKey, "bbbb");
    struct Case {
        int mode;
        const char* gameKey;
        const char* secret;
    };
    // Mode 2 is the one that selects the live pair. The other modes tried, including 3, use the
    // first pair.
    const Case cases[] = {
        {0, "11111111111111111111111111111111", "aaaa"},
        {1, "11111111111111111111111111111111", "aaaa"},
        {2, "22222222222222222222222222222222", "bbbb"},
        {3, "11111111111111111111111111111111", "aaaa"},
    };
    for (const Case& c : cases) {
        DEVELOPER_MODE = c.mode;
        EXPECT_EQ(GALogSender::gameKey(), c.gameKey) << c.mode;
        EXPECT_EQ(GALogSender::secretKey(), c.secret) << c.mode;
        // The address is the host, "/1/", the game key and then the event category, so it has to
        // change with the mode as well.
        EXPECT_EQ(GALogSender::endpoint("user"), std::string("http://127.0.0.1:9/1/") + c.gameKey + "/user") << c.mode;
    }
}

TEST_F(GALogSenderTest, BuiltInKeysAreSettingsOfTheirLengths) {
    AppSettings* settings = AppSettings::getInstance();
    // No setting is written in this test, so the values read are the built-in ones. The checks
    // cover length and lowercase hex digits, and a failure names the setting by its identifier.
    const std::pair<const char*, size_t> keys[] = {{AppSettings::kAnalyticsGameKey, 32},
                                                   {AppSettings::kAnalyticsSecretKey, 40},
                                                   {AppSettings::kAnalyticsLiveGameKey, 32},
                                                   {AppSettings::kAnalyticsLiveSecretKey, 40}};
    for (const auto& k : keys) {
        const std::string value = settings->getString(k.first);
        EXPECT_EQ(value.size(), k.second) << k.first;
        EXPECT_EQ(value.find_first_not_of("0123456789abcdef"), std::string::npos) << k.first;
    }
    // The shipped host is reached over TLS.
    EXPECT_EQ(settings->getString(AppSettings::kAnalyticsHost).rfind("https://", 0), 0u);
}

TEST_F(GALogSenderTest, WithNeedLogOffNothingIsRequested) {
    NEED_LOG = false;
    // The host is pointed at the local machine before any event is made, because the second half
    // of the test really does queue requests.
    AppSettings::getInstance()->setString(AppSettings::kAnalyticsHost, "http://127.0.0.1:9");
    townHallAt(3);
    sendEveryKind();
    // The switch stops the request, not the building of the event: the last category is still
    // updated, which shows that the calls did their work before the queue is found empty.
    EXPECT_EQ(sender()->getLastCategory(), "user") << "the events were made";
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
    EXPECT_FALSE(log->contains("analytics"));

    NEED_LOG = true; // the same events do go out once it is on
    sendEveryKind();
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 5u);
}

TEST_F(GALogSenderTest, ErrorEventsAreKeptAndNeverSent) {
    // Logging is on, so the empty queue below comes from the kind of event and not from the
    // switch.
    NEED_LOG = true;
    sender()->sendErrorEvent("connect fail", "error");
    // An error event leaves its text and severity in fields of their own, where they can be read
    // back.
    EXPECT_EQ(sender()->getLastError(), "connect fail");
    EXPECT_EQ(sender()->getLastErrorSeverity(), "error");
    EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(GALogSenderTest, TheLogNamesTheEventNeverTheKeysOrTheDigest) {
    NEED_LOG = true;
    // The keys are copied before any event is sent, so the log can be searched for the exact
    // values the sender used.
    const std::string gameKey = GALogSender::gameKey();
    const std::string secret = GALogSender::secretKey();
    // Nothing listens there: every request fails and is logged as failed.
    AppSettings::getInstance()->setString(AppSettings::kAnalyticsHost, "http://127.0.0.1:9");
    townHallAt(3);
    sendEveryKind();
    std::vector<std::string> digests;
    // The log must name each category first. Without this, the searches below would pass on an
    // empty log and prove nothing.
    for (const char* category : {"design", "business", "user"}) {
        ASSERT_TRUE(log->contains(std::string("analytics ") + category + " event")) << category;
    }
    // The sender keeps one body, that of its latest event, so the digest searched for is the one
    // sent with the user event.
    digests.push_back(GALogSender::authorization(sender()->getLastBody(), secret));
    // All five requests have to finish first; the frames stepped afterwards let their results
    // reach the sender, which writes the lines counted next.
    ASSERT_TRUE(engine::HttpClient::getInstance()->waitForFinished(5, 10));
    step(1.f / 60, 5);
    // Each failed request writes one completion line with 0, one failure line and one error buffer
    // line, so five requests give five of each and no completion with 1.
    EXPECT_EQ(log->count("onRequestCompleted 0"), 5);
    EXPECT_EQ(log->count("response failed"), 5);
    EXPECT_EQ(log->count("error buffer: "), 5);
    EXPECT_EQ(log->count("onRequestCompleted 1"), 0);
    // Every captured line is searched, including those written for the failures, where a request's
    // address or header could easily be printed along with the error.
    for (const std::string& line : log->lines()) {
        EXPECT_EQ(line.find(gameKey), std::string::npos) << line;
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& d : digests) EXPECT_EQ(line.find(d), std::string::npos) << line;
    }
}

} // namespace
