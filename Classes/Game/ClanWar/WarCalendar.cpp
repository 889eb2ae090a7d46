/*
 * Answers which phase of the clan war an instant falls in, by comparing plain seconds with a
 * Calendar passed in. fromEventConfig copies the configured values into two arrays indexed by
 * round, and the phase tests and resetTime walk those arrays with the same helpers, so they agree
 * on every boundary. Nothing is cached here: a changed configuration needs a fresh Calendar.
 */
#include "Game/ClanWar/WarCalendar.h"

#include "Game/Events/EventConfig.h"

namespace war_calendar {

namespace {

bool within(long long from, long long t, long long to) { return from <= t && t < to; }

// The second the battle of round i ends: the next round's ready, or the end after the final.
long long battleEnd(const Calendar& c, int i) { return i + 1 < kRounds ? c.ready[i + 1] : c.end; }

} // namespace

Calendar fromEventConfig() {
    using E = EventConfig;
    Calendar c;
    c.start = E::clanTournamentStart;
    c.end = E::clanTournamentEnd;
    // Listed from the largest round to the smallest, because battleEnd takes ready[i + 1] as the
    // end of battle i.
    const int ready[kRounds] = {E::clanTournamentReady64, E::clanTournamentReady32, E::clanTournamentReady16,
                                E::clanTournamentReady8,  E::clanTournamentReady4,  E::clanTournamentReady2};
    const int attack[kRounds] = {E::clanTournamentAttack64, E::clanTournamentAttack32, E::clanTournamentAttack16,
                                 E::clanTournamentAttack8,  E::clanTournamentAttack4,  E::clanTournamentAttack2};
    for (int i = 0; i < kRounds; ++i) {
        c.ready[i] = ready[i];
        c.attack[i] = attack[i];
    }
    return c;
}

bool inTournament(const Calendar& c, long long t) {
    // A calendar never configured (no end) holds no tournament.
    return c.end > 0 && c.start <= t && t <= c.end;
}

bool isRegisterTime(const Calendar& c, long long t) { return within(c.start, t, c.ready[0]); }

bool isPrepareTime(const Calendar& c, long long t) {
    for (int i = 0; i < kRounds; ++i)
        if (within(c.ready[i], t, c.attack[i])) return true;
    return false;
}

bool isBattleTime(const Calendar& c, long long t) {
    for (int i = 0; i < kRounds; ++i)
        if (within(c.attack[i], t, battleEnd(c, i))) return true;
    return false;
}

// With ready[0] = 100, attack[0] = 200 and ready[1] = 300, t = 150 gives 199 and t = 250 gives
// 299.
long long resetTime(const Calendar& c, long long t) {
    if (isRegisterTime(c, t)) return c.ready[0] - 1;
    for (int i = 0; i < kRounds; ++i)
        if (within(c.ready[i], t, c.attack[i])) return c.attack[i] - 1;
    for (int i = 0; i < kRounds; ++i)
        if (within(c.attack[i], t, battleEnd(c, i))) return battleEnd(c, i) - 1;
    return 0;
}

} // namespace war_calendar
