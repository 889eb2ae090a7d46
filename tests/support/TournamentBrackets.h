#pragma once
// Tournament brackets for tests: the clan at first-round index i has the id first + i, and the
// lower index of every pair wins, so the clan at 0 is the champion, the one at 32 the losing
// finalist, 16 and 48 the losing semi-finalists, every odd index a first-round loser.
#include "Game/Clan/TopClanMgr.h"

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

} // namespace testing_support
