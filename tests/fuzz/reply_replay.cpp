// The CmdReceiveReplayBattleInfo reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/Battle/CmdReceiveReplayBattleInfo.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveReplayBattleInfo>(
        data, size, [](CmdReceiveReplayBattleInfo&) {},
        [](CmdReceiveReplayBattleInfo& r) {
            // Whatever was read whole can be played: one army entry per drop.
            if (describeReplay(r.record).army.size() != r.record.drops.size()) std::abort();
        });
    return 0;
}
