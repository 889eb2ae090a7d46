/*
 * Reads the two resource-island bodies through the shared readers, which parse the header, skip
 * the body on an error byte and report a short one.
 */
#include "Game/Network/ResIsland/CmdReceiveResIsland.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveResIslandInfo::readData() {
    return reply_reading::readFixedBody(*this, "CmdReceiveResIslandInfo", complete, [this] {
        // fields() must list the ints in the order the server sends them, since they are filled by
        // position.
        for (int* f : info.fields()) *f = getInt();
        info.dailyGift = getBool();
    });
}

bool CmdReceiveResIslandRanking::readData() {
    return reply_reading::readHeaderAndBody(
        *this, "CmdReceiveResIslandRanking", complete,
        [this] {
            for (auto& list : lists) list.clear();
        },
        [this] {
            for (auto& list : lists) {
                const int n = getByte();
                // A row takes at least 14 bytes, so n = 3 with 41 bytes left is refused: 41 / 14
                // gives 2.
                if (hasOverrun() || !reply_reading::countFits(*this, n, kRowMinBytes)) return false;
                // Rows with a clan are longer than the minimum, so the count check alone cannot
                // rule out an overrun inside the loop.
                for (int i = 0; i < n && !hasOverrun(); ++i) {
                    ResIslandRankingItemData row;
                    row.userId = getInt();
                    row.name = getString();
                    row.clanId = getInt();
                    if (row.clanId > 0) {
                        row.clanName = getString();
                        row.clanAvatar = getByte();
                    }
                    row.value = getInt();
                    list.push_back(std::move(row));
                }
                if (hasOverrun()) return false;
            }
            return true;
        });
}
