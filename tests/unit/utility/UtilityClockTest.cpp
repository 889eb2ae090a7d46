#include "UtilityFixture.h"

namespace {

class UtilityClock : public UtilityFixture {};

TEST_F(UtilityClock, FollowsTheMonotonicClockBetweenSyncs) {
    engine::SystemClock::setWallSeconds(1465128000);
    Utility::setCurTime(1000);
    for (int i = 0; i < 3; ++i) {
        engine::SystemClock::advance(1);
        Utility::updateTime();
    }
    EXPECT_EQ(Utility::curTime, 1003);
    EXPECT_EQ(Utility::getCurTime(), 1003);

    // Fractions of a second are carried by the device reading, not lost.
    for (int i = 0; i < 4; ++i) {
        engine::SystemClock::advance(0.5);
        Utility::updateTime();
    }
    EXPECT_EQ(Utility::getCurTime(), 1005);

    // A change of the device's wall clock does not move game time.
    engine::SystemClock::jumpWall(3600);
    Utility::updateTime();
    EXPECT_EQ(Utility::getCurTime(), 1005);
    engine::SystemClock::jumpWall(-7200);
    Utility::updateTime();
    EXPECT_EQ(Utility::getCurTime(), 1005);

    // The next sync replaces it.
    Utility::setCurTime(5000);
    Utility::updateTime();
    EXPECT_EQ(Utility::getCurTime(), 5000);
}

struct Instant {
    long t;
    long offset;
    long date;
    const char *dayMonth, *year, *month;
    int weekDay;
};

TEST_F(UtilityClock, CalendarFormatsOverChosenInstants) {
    const long vn = 7 * 3600;
    const Instant cases[] = {
        {1464713999, vn, 20160531, "31-05", "31/5/2016", "31/5", 3},   // last second of May
        {1464715800, vn, 20160601, "01-06", "1/6/2016", "1/6", 4},     // first half hour of June
        {1451581199, vn, 20151231, "31-12", "31/12/2015", "31/12", 5}, // last second of the year
        {1451581200, vn, 20160101, "01-01", "1/1/2016", "1/1", 6},
        {1456678800, vn, 20160229, "29-02", "29/2/2016", "29/2", 2}, // leap day
        {1465081200, vn, 20160605, "05-06", "5/6/2016", "5/6", 1},   // Sunday
        {1465081200, 0, 20160604, "04-06", "4/6/2016", "4/6", 7},    // the same instant in UTC: Saturday
        {1465081200, -5 * 3600, 20160604, "04-06", "4/6/2016", "4/6", 7},
        {0, 0, 19700101, "01-01", "1/1/1970", "1/1", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t) + " at offset " + std::to_string(c.offset));
        engine::SystemClock::setUtcOffsetSeconds(c.offset);
        EXPECT_EQ(Utility::timeToTime(c.t), c.date);
        EXPECT_EQ(Utility::convertTimeStampToString(c.t), c.dayMonth);
        EXPECT_EQ(Utility::timeToYearString(c.t), c.year);
        EXPECT_EQ(Utility::timeToMonthString(c.t), c.month);
        Utility::curTime = static_cast<double>(c.t);
        EXPECT_EQ(Utility::getWeekDay(), c.weekDay);
        const std::tm* tm = Utility::longToTM(c.t);
        EXPECT_EQ((tm->tm_year + 1900) * 10000L + (tm->tm_mon + 1) * 100L + tm->tm_mday, c.date);
    }
    EXPECT_EQ(Utility::longToTM(0), Utility::longToTM(86400)); // one shared record
}

TEST_F(UtilityClock, DaysBetweenDates) {
    const struct {
        long a, b, days;
    } cases[] = {
        {20160601, 20160531, 1},   {20160531, 20160531, 0}, {20160531, 20160601, -1}, {20160301, 20160228, 2},
        {20170301, 20160301, 365}, {20160101, 20151231, 1}, {20161031, 20161029, 2}, // across a clock change
        {20160328, 20160326, 2},   {20160230, 20160301, 0}, // an overflowing day rolls over as the calendar does
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::getTimeRemain(c.a, c.b), c.days) << c.a << " - " << c.b;
}

TEST_F(UtilityClock, RemainingTextIsDaysOrTheRestOfToday) {
    engine::SystemClock::setUtcOffsetSeconds(7 * 3600);
    Utility::curTime = 1464708600; // 22:30:00 local on 31 May
    EXPECT_EQ(Utility::getTimeRemainString(20160601, 20160531), "1");
    EXPECT_EQ(Utility::getTimeRemainString(20160610, 20160531), "10");
    EXPECT_EQ(Utility::getTimeRemainString(20160531, 20160531), "1h29m");
    Utility::curTime = 1464713999; // 23:59:59 local
    EXPECT_EQ(Utility::getTimeRemainString(20160531, 20160531), "0s");
    Utility::curTime = 1464713999 - 86399; // 00:00:00 local
    EXPECT_EQ(Utility::getTimeRemainString(20160530, 20160531), "23h59m");
}

TEST_F(UtilityClock, ReadsDatesAndVersions) {
    struct Case {
        std::string text;
        int year, mon, day, hour, min, sec;
    };
    const Case cases[] = {
        {"2016-05-31 10:20:30", 116, 4, 31, 10, 20, 30},
        {"2016-05-31", 116, 4, 31, 0, 0, 0},
        {"2016/5/3T7:8:9", 116, 4, 3, 7, 8, 9},
        {"", -1900, -1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::tm tm = Utility::stringToTM(c.text);
        EXPECT_EQ(tm.tm_year, c.year);
        EXPECT_EQ(tm.tm_mon, c.mon);
        EXPECT_EQ(tm.tm_mday, c.day);
        EXPECT_EQ(tm.tm_hour, c.hour);
        EXPECT_EQ(tm.tm_min, c.min);
        EXPECT_EQ(tm.tm_sec, c.sec);
    }
    const std::pair<std::string, int> versions[] = {
        {"1.2.3", 10203},
        {"1.10", 11000},
        {"2", 20000},
        {"", 0},
        {"10.0.12", 100012},
        {"1.0.0", 10000},
        // Oversized versions hold at the largest int, still above every real one.
        {"214748.36.47", 2147483647},
        {"214748.36.48", 2147483647},
        {"300000.0.0", 2147483647},
        {"1.99999999999.0", 2147483647},
        {"9999999999", 2147483647},
    };
    for (const auto& v : versions) EXPECT_EQ(Utility::versionToNumber(v.first), v.second) << v.first;

    int value = -1;
    EXPECT_EQ(Utility::getNumberFrom(2, value, "ab12cd"), 4);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(Utility::getNumberFrom(0, value, "ab"), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Utility::getNumberFrom(9, value, "12"), 9);
    EXPECT_EQ(value, 0);
}

TEST_F(UtilityClock, DurationInLocalisedWords) {
    engine::UserDefault::getInstance()->setIntegerForKey("CUR_LA", LanguageManager::ENGLISH);
    const std::pair<int, std::string> cases[] = {
        {0, "0"},
        {59, "59 seconds"},
        {61, "1 minutes 1 seconds"},
        {3600, "1 hours "},
        {3661, "1 hours 1 minutes "},
        {86400, "1 days "},
        {86405, "1 days 5 seconds"},
        {90000, "1 days 1 hours "},
        {90061, "1 days 2 hours "},          // hours rounded up
        {86400 + 23 * 3600 + 60, "2 days "}, // 23 hours and a minute carry into the next day
        {2 * 86400 + 22 * 3600 + 59 * 60 + 59, "2 days 23 hours "},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::convertToStringTime2(c.first), c.second) << c.first;
}

} // namespace
