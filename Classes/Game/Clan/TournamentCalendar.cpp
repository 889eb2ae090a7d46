/*
 * Turns the configured tournament times into phases by comparing a given instant with intervals
 * that include their start and exclude their end. Registration, preparation and battles are all
 * cut from the same start, ready, attack and end values, so the answers fit together while those
 * times ascend. No clock is read here; the caller supplies the instant.
 */
#include "Game/Clan/TournamentCalendar.h"

#include "Engine/Utility/Utility.h"

#include "Game/Events/EventConfig.h"

namespace {

constexpr long long kUpdateWait = 180;

} // namespace

TournamentCalendar TournamentCalendar::fromEventConfig() {
    using E = EventConfig;
    TournamentCalendar c;
    c.start = E::clanTournamentStart;
    c.end = E::clanTournamentEnd;
    c.ready = {E::clanTournamentReady64, E::clanTournamentReady32, E::clanTournamentReady16,
               E::clanTournamentReady8,  E::clanTournamentReady4,  E::clanTournamentReady2};
    c.attack = {E::clanTournamentAttack64, E::clanTournamentAttack32, E::clanTournamentAttack16,
                E::clanTournamentAttack8,  E::clanTournamentAttack4,  E::clanTournamentAttack2};
    return c;
}

bool TournamentCalendar::isRegisterTime(long long now) const { return start <= now && now < ready[0]; }

bool TournamentCalendar::isPrepareTime(long long now) const {
    for (int r = 0; r < kRounds; ++r)
        if (ready[r] <= now && now < attack[r]) return true;
    return false;
}

bool TournamentCalendar::isBattleTime(long long now) const {
    for (int r = 0; r < kRounds; ++r)
        if (attack[r] <= now && now < battleEnd(r)) return true;
    return false;
}

long long TournamentCalendar::resetTime(long long now) const {
    // The phases exclude their end, so the last second inside one is its end less 1.
    if (isRegisterTime(now)) return ready[0] - 1;
    for (int r = 0; r < kRounds; ++r)
        if (ready[r] <= now && now < attack[r]) return attack[r] - 1;
    for (int r = 0; r < kRounds; ++r)
        if (attack[r] <= now && now < battleEnd(r)) return battleEnd(r) - 1;
    return 0;
}

// The first round whose battles have not ended is the answer, so a preparation counts as its own
// round: at ready[1] round 0 is over and the result is 1.
int TournamentCalendar::roundAt(long long now, int current) const {
    if (!isRunning(now) || now < ready[0]) return -1;
    for (int r = 0; r < kRounds; ++r)
        if (now < battleEnd(r)) return r;
    return current; // now is the end itself
}

std::vector<long long> TournamentCalendar::updateInstants() const {
    std::vector<long long> instants = {start};
    for (int r = 1; r < kRounds; ++r) instants.push_back(ready[r]);
    instants.push_back(end);
    return instants;
}

long long TournamentCalendar::updateMoment(long long now) const {
    for (long long t : updateInstants())
        if (t <= now && now < t + kUpdateWait) return t + kUpdateWait - 1;
    return 0;
}

namespace tournament_days {

// std::tm counts years from 1900 and months from 0, hence the two additions.
long dayNumber(const std::tm& local) {
    return static_cast<long>(Utility::daysFromCivil(local.tm_year + 1900L, local.tm_mon + 1L, local.tm_mday));
}

// With startDay 100, days 94 to 99 pass and day 100 itself does not.
bool inWeekBefore(long today, long startDay) { return startDay - 6 <= today && today <= startDay - 1; }

} // namespace tournament_days
