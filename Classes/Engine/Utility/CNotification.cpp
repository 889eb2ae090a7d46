#include "Engine/Utility/CNotification.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/GameFacts.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

using engine::JniHelper;

namespace {
const char* const kClass = "com/orvo/quenby/UtilityHelper";
constexpr long long kReLoginReminder = 172800;
constexpr long long kIslandHarvest = 13500;
const char* const kMonthGiftFile = "json/MonthyGift.json";
constexpr int kPremiumItemType = 0;         // a month gift of this type is premium currency
constexpr long long kBonusReminderHour = 8; // local hour of the log-in gift reminders
constexpr long long kDay = 86400;

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) { // month 0..11
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && leapYear(year) ? 29 : days[month];
}

// The device time of `hour`:00 local time, `days` days after the local day of `now`. The zone's
// offset is asked at the result, so a daylight-saving change in between keeps the local hour.
long long localHourAfter(long long now, int days, long long hour) {
    const long long offsetNow = engine::SystemClock::utcOffsetSeconds(static_cast<double>(now));
    const long long localNow = now + offsetNow;
    const long long localMidnight = localNow - ((localNow % kDay) + kDay) % kDay;
    const long long localDue = localMidnight + days * kDay + hour * 3600;
    const long long guess = localDue - offsetNow;
    return localDue - engine::SystemClock::utcOffsetSeconds(static_cast<double>(guess));
}

// Fills a localised text's printf-style conversions in order: %s takes the next text, %d and %i
// the next number, %% is a percent sign. The texts come from files, so they are never handed to
// printf: a conversion that does not fit the arguments is left as it stands and logged.
struct FormatArg {
    bool isText;
    std::string text;
    long long number;
};

std::string fill(const std::string& format, const std::vector<FormatArg>& args) {
    std::string out;
    size_t next = 0;
    bool mismatch = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        char conv = format[i + 1];
        if (conv == '%') {
            out.push_back('%');
            ++i;
        } else if (conv == 's' && next < args.size() && args[next].isText) {
            out += args[next++].text;
            ++i;
        } else if ((conv == 'd' || conv == 'i') && next < args.size() && !args[next].isText) {
            out += std::to_string(args[next++].number);
            ++i;
        } else {
            mismatch = true;
            out.push_back(c);
        }
    }
    if (mismatch) engine::log("CNotification: a notification text does not fit its values: %s", format.c_str());
    return out;
}

FormatArg text(const std::string& t) { return {true, t, 0}; }
FormatArg number(long long n) { return {false, std::string(), n}; }
} // namespace

CNotification* CNotification::shared() { return getInstance(); }

void CNotification::purge() { destroyInstance(); }

long long CNotification::getCurrentTime() {
    return static_cast<long long>(std::floor(engine::SystemClock::wallSeconds()));
}

long long CNotification::serverToDevice(long long serverTime) {
    return serverTime - static_cast<long long>(Utility::curTime) + getCurrentTime();
}

void CNotification::addNotify(const std::string& text, long long when) {
    if (when <= getCurrentTime()) return;
    JniHelper::callStaticVoidMethod(kClass, "addNotify", "(Ljava/lang/String;J)V", text, when);
}

void CNotification::showNotify() { JniHelper::callStaticVoidMethod(kClass, "showNotify", "()V"); }

void CNotification::cancelAll() {
    JniHelper::callStaticVoidMethod(kClass, "cancelAllNotification", "()V");
    started = false;
}

void CNotification::startNotification() {
    if (started) return;
    pendingBuildingTexts.clear();
    started = true;
    if (!engine::UserDefault::getInstance()->getBoolForKey("SETTING_NOTIFY", true)) return;

    const GameFacts& facts = GameFacts::get();
    for (const GameFacts::BuildingJob& job : facts.buildingJobs()) {
        const std::string prefix = Utility::getObjectType(job.type);
        if (prefix == "OBS" || prefix == "ROS" || job.duration == 0) continue;
        std::string message;
        if (job.upgrading) {
            message = fill(localizedText("SYSTEM_NOTIFY_FINISH_UPGRADE"),
                           {text(localizedText(job.type)), number(job.level + 1)});
        } else {
            message = fill(localizedText("SYSTEM_NOTIFY_FINISH_BUILDING"), {text(localizedText(job.type))});
        }
        addNotify(message, serverToDevice(job.startTime + job.duration));
    }

    const std::vector<long long> barracks = facts.barrackTrainTimes();
    if (!barracks.empty() && facts.freeTroopSpace() > 0) {
        long long longest = 0;
        for (long long left : barracks) longest = std::max(longest, left);
        if (longest > 0) addNotify(localizedText("SYSTEM_NOTIFY_FINISH_TROOP"), getCurrentTime() + longest);
    }

    addNotify(localizedText("SYSTEM_NOTIFY_OUT_OF_SHEILD"), serverToDevice(facts.shieldEndTime()));
    addNotify(localizedText("SYSTEM_NOTIFY_RELOGIN"), getCurrentTime() + kReLoginReminder);
    showNotify();
    engine::log("runing notify................");
}

void CNotification::addNotifyHavertIsland() {
    const std::string key = GameFacts::get().keyForUser("OWNER_ISLAND");
    double island = engine::UserDefault::getInstance()->getDoubleForKey(key.c_str(), 0);
    if (island <= 0) return;
    addNotify(localizedText("NOTIFY_HAVERT_ISLAND"), serverToDevice(static_cast<long long>(island) + kIslandHarvest));
}

void CNotification::getNextTimeBonusG() {
    std::unique_ptr<rapidjson::Document> gifts = jsonfile::load(kMonthGiftFile);
    if (!gifts || !gifts->IsArray()) {
        engine::log("CNotification: %s is missing or not a list, no log-in gift reminders", kMonthGiftFile);
        return;
    }
    const long long now = getCurrentTime();
    const std::tm today = engine::SystemClock::localTime(static_cast<double>(now));
    const int lastDay = daysInMonth(today.tm_year + 1900, today.tm_mon);
    const std::string format = localizedText("SYSTEM_NOTIFY_LOGIN_FOR_G");
    for (int day = today.tm_mday + 1; day <= lastDay; ++day) {
        const rapidjson::SizeType index = static_cast<rapidjson::SizeType>(day - 1);
        if (index >= gifts->Size()) break;
        const rapidjson::Value& gift = (*gifts)[index];
        if (!gift.IsObject() || !gift.HasMember("type") || !gift["type"].IsInt() || !gift.HasMember("number") ||
            !gift["number"].IsInt()) {
            engine::log("CNotification: month gift %d of %s is malformed, skipped", day, kMonthGiftFile);
            continue;
        }
        if (gift["type"].GetInt() != kPremiumItemType || gift["number"].GetInt() <= 0) continue;
        addNotify(fill(format, {number(gift["number"].GetInt())}),
                  localHourAfter(now, day - today.tm_mday, kBonusReminderHour));
    }
}

void CNotification::insertBuildingTime(long long duration, const std::string& key) {
    if (pendingBuildingTexts.count(key)) return;
    std::string message = localizedText("text_notification_building_contruction_ready");
    CStringUtils::replaceAll(message, "%NAME%", localizedText(key + "_name"));
    pendingBuildingTexts.emplace(key, std::make_pair(message, getCurrentTime() + duration));
}
