#pragma once
// The tournament's calendar as the war reads it, and the war's phases at an instant. Every bound
// is half-open: prepare is [ready, attack), battle is [attack, next ready) and the final's battle
// [attack2, end).
namespace war_calendar {

// The rounds, 64 clans down to 2.
constexpr int kRounds = 6;

struct Calendar {
    long long start = 0;
    long long end = 0;
    long long ready[kRounds] = {}; // ready64, ready32, ..., ready2
    long long attack[kRounds] = {};
};

// The calendar the event configuration holds now.
Calendar fromEventConfig();

// Start <= t <= End, as the tournament event itself counts; never for a calendar without an end.
bool inTournament(const Calendar& c, long long t);
bool isRegisterTime(const Calendar& c, long long t);
bool isPrepareTime(const Calendar& c, long long t);
bool isBattleTime(const Calendar& c, long long t);
// The last second of the phase t is in, 0 outside every phase.
long long resetTime(const Calendar& c, long long t);

} // namespace war_calendar
