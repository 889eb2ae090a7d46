/*
 * Decodes the tournament in two stages: first a table of clans with avatar and name, then groups
 * of bracket entries that carry only a clan id and numbers. Each entry takes its avatar and name
 * from the table, and the groups are joined into one flat list. TopClanMgr gets list and status
 * only at the end, before the tournamentInfo handler tells it to use them.
 */
#include "Game/Network/ClanWar/CmdReceiveClanTournamentInfo.h"

#include "Game/Network/ReplyReading.h"

#include <map>

namespace {

using reply_reading::countFits;

constexpr int kClanMin = 4 + 1 + reply_reading::kStringMin;
constexpr int kGroupMin = 4;
// Six 32-bit fields, 24 bytes.
constexpr int kEntryMin = 4 * 6;

} // namespace

bool CmdReceiveClanTournamentInfo::readData() {
    auto clear = [this] { entries.clear(); };
    const bool read = reply_reading::readHeaderAndBody(*this, "CmdReceiveClanTournamentInfo", complete, clear, [this] {
        const int n = getInt();
        if (hasOverrun() || !countFits(*this, n, kClanMin)) return false;
        // Without clans the body ends here: no groups or status are read, and hasClans stays
        // false.
        if (n == 0) return true;
        hasClans = true;
        std::map<int, TopWorldClan> table;
        for (int i = 0; i < n; ++i) {
            TopWorldClan c;
            c.clanId = getInt();
            c.avatar = getByte();
            c.name = getString();
            // If an id comes twice, the later clan replaces the earlier one.
            table[c.clanId] = c;
        }
        const int groups = getInt();
        if (hasOverrun() || !countFits(*this, groups, kGroupMin)) return false;
        for (int g = 0; g < groups; ++g) {
            const int k = getInt();
            if (hasOverrun() || !countFits(*this, k, kEntryMin)) return false;
            // Compares with the room left over all groups. With 10 entries held, the next group
            // may bring at most kBracketSize - 10; subtracting also avoids an overflow that adding
            // a huge k could cause.
            if (k > TopClanMgr::kBracketSize - static_cast<int>(entries.size())) return false;
            for (int i = 0; i < k; ++i) {
                TopWorldClan e;
                e.clanId = getInt();
                e.battleNumber = getInt();
                e.starNumber = getInt();
                e.percentDestroy = getInt();
                e.betNumber = getInt();
                e.betChampionNumber = getInt();
                auto it = table.find(e.clanId);
                // An entry whose clan is not in the table is kept, with default avatar and name.
                if (it != table.end()) {
                    e.avatar = it->second.avatar;
                    e.name = it->second.name;
                }
                entries.push_back(e);
            }
        }
        status = static_cast<std::uint32_t>(getInt());
        return true;
    });
    // Both tests are needed: hasClans is set early and stays true when a later part of the body
    // fails.
    if (read && hasClans) {
        TopClanMgr* manager = TopClanMgr::getInstance();
        manager->clanList = entries;
        manager->status = status;
    }
    return read;
}
