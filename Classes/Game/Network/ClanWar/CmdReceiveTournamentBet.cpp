/*
 * Empties bets through the clear step and refills it in the body step, both handed to
 * reply_reading::readHeaderAndBody.
 */
#include "Game/Network/ClanWar/CmdReceiveTournamentBet.h"

#include "Game/Network/ReplyReading.h"

namespace {

// id, kind, round, clan, option, resource, state
constexpr int kBetBytes = 4 + 1 + 4 + 4 + 4 + 1 + 1;

} // namespace

bool CmdReceiveTournamentBet::readData() {
    auto clear = [this] { bets.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveTournamentBet", complete, clear, [this] {
        const int n = getInt();
        // The count is tested against 19 bytes a bet before anything is appended: 3 bets need 57
        // bytes left, and a larger claim ends here.
        if (hasOverrun() || !reply_reading::countFits(*this, n, kBetBytes)) return false;
        for (int i = 0; i < n; ++i) {
            TournatmentBetData bet;
            bet.betId = getInt();
            bet.kind = getByte();
            bet.round = getInt();
            bet.clanId = getInt();
            bet.option = getInt();
            bet.resource = getByte();
            bet.state = getByte();
            bets.push_back(bet);
        }
        return true;
    });
}
