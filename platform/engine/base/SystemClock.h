#pragma once
// The one system clock of the process: wall time, a monotonic clock and the local time zone.
// Tests fix all three; the host runs on the real ones.
#include <ctime>

namespace engine {

class SystemClock {
public:
    // Seconds since the Unix epoch.
    static double wallSeconds();
    // Seconds from an arbitrary origin; never goes back, unaffected by wall-clock changes.
    static double monotonicSeconds();
    // Local time zone offset from UTC, in seconds, at the given wall time.
    static long utcOffsetSeconds(double atWallSeconds);
    static long utcOffsetSeconds() { return utcOffsetSeconds(wallSeconds()); }
    // Broken-down local time (using utcOffsetSeconds) of a wall time.
    static std::tm localTime(double wallSeconds);

    // Test control: once set, the clock stands still until advanced.
    static void setWallSeconds(double t);
    static void setUtcOffsetSeconds(long offset);
    // Moves both the fixed wall clock and the fixed monotonic clock forward.
    static void advance(double seconds);
    // Moves only the wall clock (a device clock change).
    static void jumpWall(double seconds);
    static void reset();
};

} // namespace engine
