// The CmdReceiveReplayBattleList reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/Battle/CmdReceiveReplayBattleList.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveReplayBattleList>(
        data, size, [](CmdReceiveReplayBattleList& r) { r.lastOnlineTime = 1700000000; },
        [](CmdReceiveReplayBattleList&) {});
    return 0;
}
