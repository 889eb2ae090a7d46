/*
 * Reads the ranking's kind, a count byte and that many players, kept in the order sent.
 */
#include "Game/Network/Player/CmdReceiveRanking.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveRanking::readData() {
    auto clear = [this] { list.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveRanking", complete, clear, [this] {
        kind = getByte();
        const int n = getByte();
        // Smallest entry, with both strings at their two-byte minimum: 30 bytes, so 10 players
        // need at least 300.
        constexpr int kEntryMin = 4 * 3 + 2 + 4 + 2 + 1 + 4 * 2 + 1;
        if (hasOverrun() || !reply_reading::countFits(*this, n, kEntryMin)) return false;
        // Longer names can still exhaust a body that passed the minimum check.
        for (int i = 0; i < n && !hasOverrun(); ++i) {
            UserInfoStruct u;
            u.userId = getInt();
            u.level = getInt();
            u.trophies = getInt();
            u.name = getString();
            u.clan.id = getInt();
            u.clan.name = getString();
            u.clan.avatar = getByte();
            u.attackWins = getInt();
            u.defenceWins = getInt();
            // Restores the sign: byte 255 becomes -1.
            u.rankChange = static_cast<signed char>(getByte());
            list.push_back(u);
        }
        return true;
    });
}
