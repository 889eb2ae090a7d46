#pragma once
// The clan tournament's calendar and the phases it gives an instant. Every test takes the instant
// (whole seconds of the synchronised clock), so a table of instants can check them.
#include <array>
#include <ctime>
#include <vector>

struct TournamentCalendar {
    static constexpr int kRounds = 6; // the rounds of 64, 32, 16, 8, 4 and 2
    long long start = 0;
    long long end = 0;
    // By round index (0 the round of 64): the preparation's start and the battles' start.
    std::array<long long, kRounds> ready{};
    std::array<long long, kRounds> attack{};

    // The times "json/ClanTournamentTime.json" gave the event configuration.
    static TournamentCalendar fromEventConfig();

    // The round's battles run up to the next round's preparation; the final's up to the end.
    long long battleEnd(int round) const { return round + 1 < kRounds ? ready[round + 1] : end; }

    // [start, ready of the round of 64).
    bool isRegisterTime(long long now) const;
    // [ready, attack) of some round.
    bool isPrepareTime(long long now) const;
    // [attack, the next round's ready) of some round, [attack, end) for the final.
    bool isBattleTime(long long now) const;
    // [start, end]: the tournament is running; never for a calendar without an end (none set up).
    bool isRunning(long long now) const { return end > 0 && start <= now && now <= end; }
    // The last second of the phase now is in (registration, a preparation, battles), 0 outside.
    long long resetTime(long long now) const;
    // The round index at now: -1 outside the rounds; at the end itself the one given stays.
    int roundAt(long long now, int current) const;
    // The instants after which the bracket changes on the server: the start, each round's
    // preparation from the round of 32 on, and the end.
    std::vector<long long> updateInstants() const;
    // The last second of the wait after such an instant (T + 179 within [T, T + 180)), else 0.
    long long updateMoment(long long now) const;
};

namespace tournament_days {

// The days since 1970-01-01 of a local calendar date, so that days compare across a new year.
long dayNumber(const std::tm& local);
// Today lies within the six days before the start day (start - 6 up to start - 1).
bool inWeekBefore(long today, long startDay);

} // namespace tournament_days
