/*
 * Decodes a byte-counted list of user ids and a closing flag, which the tournamentMembers handler
 * passes on to TopClanMgr.
 */
#include "Game/Network/ClanWar/CmdReceiveClanTournamentMember.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveClanTournamentMember::readData() {
    auto clear = [this] { userIds.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveClanTournamentMember", complete, clear, [this] {
        const int n = getByte();
        // Each id takes four bytes.
        if (hasOverrun() || !reply_reading::countFits(*this, n, 4)) return false;
        for (int i = 0; i < n; ++i) userIds.push_back(getInt());
        flag = getBool();
        return true;
    });
}
