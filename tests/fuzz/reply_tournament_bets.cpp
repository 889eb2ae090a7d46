// The tournament's bet list over arbitrary payloads: no read outside the payload, no allocation
// from an unchecked count, and a list said read is read whole and no longer than its bytes allow.
#include "Game/Network/ClanWar/CmdReceiveTournamentBet.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveTournamentBet>(
        data, size, [](CmdReceiveTournamentBet&) {},
        [size](CmdReceiveTournamentBet& r) {
            if (!r.isComplete() || r.bets.size() > size / 19) std::abort();
        });
    return 0;
}
