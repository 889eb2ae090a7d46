#include "engine/base/SystemClock.h"

#include "engine/base/InstanceRegistry.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {
struct ClockState {
    std::mutex mutex;
    bool fixedWall = false;
    double wall = 0;
    bool fixedMono = false;
    double mono = 0;
    bool fixedOffset = false;
    long offset = 0;
};
ClockState& state() {
    static ClockState s;
    return s;
}
const ResetStep resetClock("SystemClock", [] { SystemClock::reset(); });
double realWall() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}
double realMono() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}
// The calendar's reach: a wall time from a server may be any number, and one beyond time_t's
// range (or not a number) must not reach the cast. Held to years 1 to 9999; not a number is 0.
constexpr double kEarliestWall = -62135596800.0; // 0001-01-01 00:00:00 UTC
constexpr double kLatestWall = 253402300799.0;   // 9999-12-31 23:59:59 UTC
time_t calendarSeconds(double wall) {
    if (!(wall == wall)) return 0;
    return static_cast<time_t>(wall < kEarliestWall ? kEarliestWall : wall > kLatestWall ? kLatestWall : wall);
}
} // namespace

double SystemClock::wallSeconds() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixedWall ? s.wall : realWall();
}

double SystemClock::monotonicSeconds() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fixedMono ? s.mono : realMono();
}

long SystemClock::utcOffsetSeconds(double at) {
    auto& s = state();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.fixedOffset) return s.offset;
    }
    time_t t = calendarSeconds(at);
    std::tm tmv{};
    localtime_r(&t, &tmv);
    return tmv.tm_gmtoff;
}

std::tm SystemClock::localTime(double wall) {
    time_t t = calendarSeconds(wall) + utcOffsetSeconds(wall);
    std::tm tmv{};
    gmtime_r(&t, &tmv);
    return tmv;
}

void SystemClock::setWallSeconds(double t) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedWall = true;
    s.wall = t;
    if (!s.fixedMono) {
        s.fixedMono = true;
        s.mono = 1000.0;
    }
}

void SystemClock::setUtcOffsetSeconds(long offset) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedOffset = true;
    s.offset = offset;
}

void SystemClock::advance(double seconds) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.fixedWall) {
        s.fixedWall = true;
        s.wall = realWall();
    }
    if (!s.fixedMono) {
        s.fixedMono = true;
        s.mono = 1000.0;
    }
    s.wall += seconds;
    s.mono += seconds;
}

void SystemClock::jumpWall(double seconds) {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.fixedWall) {
        s.fixedWall = true;
        s.wall = realWall();
    }
    s.wall += seconds;
}

void SystemClock::reset() {
    auto& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.fixedWall = s.fixedMono = s.fixedOffset = false;
    s.wall = s.mono = 0;
    s.offset = 0;
}

} // namespace engine
