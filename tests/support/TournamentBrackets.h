#pragma once
// Tournament brackets and calendars for tests: the clan at first-round index i has the id first + i, and the
// lower index of every pair wins, so the clan at 0 is the champion, the one at 32 the losing
// finalist, 16 and 48 the losing semi-finalists, every odd index a first-round loser.
#include "Game/Clan/TopClanMgr.h"
#include "Game/Events/EventConfig.h"

#include <string>
#include <vector>

namespace testing_support {

// The bracket's first `entries` entries (127 for a finished tournament).
inline std::vector<TopWorldClan> bracketOf(int first, int entries = TopClanMgr::kBracketSize) {
    std::vector<TopWorldClan> bracket;
    for (int i = 0; i < entries && i < TopClanMgr::kBracketSize; ++i) {
        TopWorldClan c;
        if (i < TopClanMgr::NUM_CLAN) {
            c.clanId = first + i;
            c.name = "Clan " + std::to_string(i);
            c.avatar = i % 28;
        } else {
            // The winner of the pair below: its lower index.
            const int pair = 2 * (i - TopClanMgr::NUM_CLAN);
            c = bracket[static_cast<size_t>(pair)];
        }
        c.starNumber = i % 91;
        bracket.push_back(c);
    }
    return bracket;
}

// The tournament's calendar in the event configuration: its start, end and each round's
// preparation and battle starts.
inline void setCalendar(long long start, long long end, const long long (&ready)[6], const long long (&attack)[6]) {
    using E = EventConfig;
    E::clanTournamentStart = static_cast<int>(start);
    E::clanTournamentEnd = static_cast<int>(end);
    int* readies[] = {&E::clanTournamentReady64, &E::clanTournamentReady32, &E::clanTournamentReady16,
                      &E::clanTournamentReady8,  &E::clanTournamentReady4,  &E::clanTournamentReady2};
    int* attacks[] = {&E::clanTournamentAttack64, &E::clanTournamentAttack32, &E::clanTournamentAttack16,
                      &E::clanTournamentAttack8,  &E::clanTournamentAttack4,  &E::clanTournamentAttack2};
    for (int r = 0; r < 6; ++r) {
        *readies[r] = static_cast<int>(ready[r]);
        *attacks[r] = static_cast<int>(attack[r]);
    }
}

} // namespace testing_support
