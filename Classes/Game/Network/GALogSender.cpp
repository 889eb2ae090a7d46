/*
 * Builds JSON bodies for design, business and user events and POSTs them to the analytics service.
 * The send functions fill in a body and pass it to sendBody, which records it and calls sendData;
 * that signs the body and hands it to the HTTP client. Purchase prices first become whole dollars
 * in dollarValue, and the area may get a level appended by fixArea. The answer comes back to
 * onRequestCompleted, which only logs it. The session id is set once, when the object is made, so
 * its events share it.
 */
#include "Game/Network/GALogSender.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/Utility.h"
#include "Game/Events/EventConfig.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/LaunchConfig.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Social/SocialWrappers.h"
#include "engine/base/Log.h"
#include "engine/base/Md5.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

#include <cstdio>
#include <vector>

namespace {

// The live key set goes with this build type.
constexpr int kLiveBuildType = 2;
// Prices below this are SMS purchases; exactly this is one when the last purchase was by SMS.
constexpr float kSmsPriceLimit = 100.f;
// SMS prices (surcharge taken off) up to each limit are worth that many dollars; above the last,
// kSmsTopDollars.
struct SmsTier {
    // The limit belongs to its tier: exactly 25 after the surcharge is taken off is still worth 5
    // dollars.
    double upTo;
    int dollars;
};
// Must stay in ascending order, because dollarValue takes the first tier whose limit is not
// exceeded.
constexpr SmsTier kSmsTiers[] = {{25.0, 5}, {50.0, 10}};
constexpr int kSmsTopDollars = 15;
// Other prices are in tenths of a dollar.
constexpr double kPricePerDollar = 10.0;
// A dollar value is never above this (a price from a bad configuration stays a number).
constexpr double kMaxDollars = 1000000.0;
// Above this map scale the event id names the large layout.
constexpr double kLargeLayoutScale = 0.6;

// A text put between quotes of a JSON body: quotes, backslashes and control characters escaped,
// so that a device name from the Java side cannot break the body.
std::string jsonText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 text, are not negative and do
    // not fall into the control character branch.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Nested calls build longer ids: joined(joined("a", "b"), "c") gives "a:b:c".
std::string joined(const std::string& a, const std::string& b) { return a + ":" + b; }

// The price without a surcharge or a promotion of `rate` percent; a rate of -100 or less (a
// configuration out of range) takes nothing off.
double withoutRate(double price, int rate) {
    // At -100 the division below would be by zero, and below that the price would turn negative.
    if (rate <= -100) {
        engine::log("analytics: rate %d out of range, not applied", rate);
        return price;
    }
    // Undoes a percentage that was added to the price: 110 at a rate of 10 gives 110 * 100 / 110 =
    // 100.
    return price * 100.0 / (rate + 100);
}

} // namespace

GALogSender::GALogSender() : startTime(static_cast<int>(engine::SystemClock::wallSeconds())) {}

// Chooses by the same condition as secretKey. The two must stay in step, since one request carries
// the game key in its URL and a digest made with the secret.
std::string GALogSender::gameKey() {
    return AppSettings::getInstance()->getString(DEVELOPER_MODE == kLiveBuildType ? AppSettings::kAnalyticsLiveGameKey
                                                                                  : AppSettings::kAnalyticsGameKey);
}

std::string GALogSender::secretKey() {
    return AppSettings::getInstance()->getString(DEVELOPER_MODE == kLiveBuildType ? AppSettings::kAnalyticsLiveSecretKey
                                                                                  : AppSettings::kAnalyticsSecretKey);
}

std::string GALogSender::endpoint(const std::string& category) {
    // The game key is URL-escaped because it becomes a path segment; the category is added as it
    // stands.
    return AppSettings::getInstance()->getString(AppSettings::kAnalyticsHost) + "/1/" + Utility::UrlEncode(gameKey()) +
           "/" + category;
}

// The digest covers the body first and the secret second. It must be made from exactly the bytes
// that are sent, so the body may not change after this call.
std::string GALogSender::authorization(const std::string& body, const std::string& secret) {
    return engine::md5Hex(body + secret);
}

// Small prices go through the SMS tiers, others through the card rate. An SMS price of 22 at a
// rate of 10 is 20 without the surcharge, so 5 dollars. A card price of 250 during a promotion of
// 25 percent is 200 without it, so 20 dollars.
int GALogSender::dollarValue(float price) {
    if (!(price > 0)) return 0; // nothing paid, or a price that is no number
    const bool smsLast = engine::UserDefault::getInstance()->getBoolForKey("SMSLast", false);
    double dollars;
    // At exactly 100 the stored flag decides. With both rates 0, the SMS branch gives 15 dollars,
    // as 100 is above the last tier, and the card branch gives 100 / 10 = 10.
    if (price < kSmsPriceLimit || (smsLast && price == kSmsPriceLimit)) {
        const double paid = withoutRate(price, EventConfig::smsRate);
        // Stays in force when no tier below matches.
        dollars = kSmsTopDollars;
        for (const SmsTier& tier : kSmsTiers)
            if (paid <= tier.upTo) {
                dollars = tier.dollars;
                break;
            }
    } else {
        double paid = price;
        // Both ends of the promotion count as inside it. Outside it the price is used unchanged.
        if (Utility::curTime >= EventConfig::cardStart && Utility::curTime <= EventConfig::cardEnd)
            paid = withoutRate(paid, EventConfig::cardRate);
        dollars = paid / kPricePerDollar;
    }
    if (!(dollars > 0)) return 0;
    // Limited before the cast, because converting a double too large for an int is undefined. The
    // cast drops the fraction: 12.9 becomes 12.
    return static_cast<int>(dollars < kMaxDollars ? dollars : kMaxDollars);
}

// Only an exact match with one of the two area constants gets a level: at player level 7,
// "AREA_LEVEL_" becomes "AREA_LEVEL_7". Other areas come back unchanged.
std::string GALogSender::fixArea(const std::string& area, bool playerLevelWithoutHall) {
    GameDataMgr* data = GameDataMgr::getInstance();
    if (area == kAreaLevel) return area + std::to_string(data->myInfo.level);
    if (area != kAreaTownHallLevel) return area;
    if (MapObject* hall = data->getBuilding("TOW_1")) return area + std::to_string(hall->level);
    // Reached only without a town hall. Design events pass false and keep the bare
    // "AREA_TH_LEVEL_"; business events pass true and append the player's level.
    return playerLevelWithoutHall ? area + std::to_string(data->myInfo.level) : area;
}

void GALogSender::sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                  float value, const std::string& area, float x, float y, float z) {
    const std::string eventId = joined(joined(part1, part2), part3);
    // The arguments must keep the order and types of the placeholders. Text that goes between
    // quotes passes through jsonText, while the numbers need no escaping.
    const std::string body = engine::formatText(
        "{\"user_id\" : \"%s\",\"session_id\" : \"%d\",\"build\" : \"%s\",\"event_id\" : \"%s\",\"value\" : "
        "%f,\"area\" : \"%s\",\"x\" : %f,\"y\" : %f,\"z\" : %f}",
        std::to_string(GameDataMgr::getInstance()->myInfo.userId).c_str(), startTime, jsonText(CUR_VERSION).c_str(),
        jsonText(eventId).c_str(), static_cast<double>(value), jsonText(fixArea(area, false)).c_str(),
        static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
    sendBody(body, "design");
}

void GALogSender::sendDesignEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                  const std::string& part4, float value, const std::string& area, float x, float y,
                                  float z) {
    // Folds the last two parts into one, so "a", "b", "c", "d" gives the event id "a:b:c:d".
    sendDesignEvent(part1, part2, joined(part3, part4), value, area, x, y, z);
}

void GALogSender::sendBusinessEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                    float price, const std::string& area, float x, float y, float z) {
    // Worked out once and used for the purchase event, the body and the tracker, so the three
    // report the same value.
    const int dollars = dollarValue(price);
    PlatformUtil::sendAppsFlyerPurchaseEvent(dollars);
    // A business id ends in a fourth part that names the layout, chosen by the map scale at the
    // time of the purchase.
    const std::string eventId = joined(joined(joined(part1, part2), part3),
                                       MapMgr::scale > kLargeLayoutScale ? "800_480" : "320_340");
    // The amount is in hundredths of the currency: 5 dollars are sent as 500.
    const std::string body = engine::formatText(
        "{\"user_id\" : \"%s\",\"session_id\" : \"%d\",\"build\" : \"%s\",\"event_id\" : \"%s\",\"currency\" "
        ": \"%s\",\"amount\" : %f,\"area\" : \"%s\",\"x\" : %f,\"y\" : %f,\"z\" : %f}",
        std::to_string(GameDataMgr::getInstance()->myInfo.userId).c_str(), startTime, jsonText(CUR_VERSION).c_str(),
        jsonText(eventId).c_str(), kCurrency, dollars * 100.0, jsonText(fixArea(area, true)).c_str(),
        static_cast<double>(x), static_cast<double>(y), static_cast<double>(z));
    // NEED_LOG holds back only the POST inside sendData. The purchase event above and the tracker
    // event below go out whatever it says.
    sendBody(body, "business");
    // The tracker's revenue carries the same currency as the body.
    AdjustTrackerEvent purchase;
    purchase.initEvent(AppSettings::getInstance()->getString(AppSettings::kAdjustPurchaseToken));
    purchase.setRevenue(dollars, kCurrency);
    AdjustTracker::trackEvent(&purchase);
}

void GALogSender::sendBusinessEvent(const std::string& part1, const std::string& part2, const std::string& part3,
                                    const std::string& part4, float price, const std::string& area, float x, float y,
                                    float z) {
    sendBusinessEvent(part1, part2, joined(part3, part4), price, area, x, y, z);
}

// Describes the device instead of something the player did, so it has no event id, value, area or
// position.
void GALogSender::sendUserEvent() {
    const std::string body = engine::formatText(
        "{\"user_id\" : \"%s\",\"session_id\" : \"%d\",\"build\" : \"%s\",\"platform\" : \"%s\",\"device\" : "
        "\"%s\",\"os_major\" : \"%s\",\"install_publisher\" : \"%s\"}",
        std::to_string(GameDataMgr::getInstance()->myInfo.userId).c_str(), startTime, jsonText(CUR_VERSION).c_str(),
        "Android", jsonText(PlatformUtil::getDeviceModel()).c_str(), jsonText(PlatformUtil::getOSver()).c_str(),
        jsonText(PlatformUtil::getInstallSource()).c_str());
    sendBody(body, "user");
}

void GALogSender::sendErrorEvent(const std::string& message, const std::string& severity) {
    // Each call replaces the previous message and severity; no list is kept.
    lastError_ = message;
    lastErrorSeverity_ = severity;
}

// Records before sending, so getLastBody and getLastCategory are up to date even when NEED_LOG is
// off. A direct call of sendData leaves both as they were.
void GALogSender::sendBody(const std::string& body, const std::string& category) {
    lastBody_ = body;
    lastCategory_ = category;
    sendData(body, category);
}

void GALogSender::sendData(const std::string& body, const std::string& category) {
    if (!NEED_LOG) return;
    auto* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(endpoint(category));
    request->setTag("analytics " + category);
    // Signs the same string that is set as request data on the next line. Altering the body
    // between the two would make the digest wrong.
    request->setHeaders({"Authorization: " + authorization(body, secretKey())});
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(this, httpresponse_selector(GALogSender::onRequestCompleted));
    // Logs the category and size only, which keeps the body, the URL with the game key and the
    // digest out of the log.
    engine::log("analytics %s event, %zu bytes", category.c_str(), body.size());
    engine::HttpClient::getInstance()->send(request);
}

void GALogSender::onRequestCompleted(engine::Ref*, engine::Ref* object) {
    engine::log("onRequestCompleted 0");
    // The cast gives null for a missing object as well as for one of another type, and both end
    // here as a failed response.
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (response == nullptr) {
        engine::log("response failed");
        return;
    }
    engine::log("response code: %d", response->getResponseCode());
    if (response->isSucceed()) {
        engine::log("onRequestCompleted 1");
    } else {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer().c_str());
    }
}
