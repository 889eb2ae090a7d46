// The CmdReceiveBattleInfo reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/Battle/CmdReceiveBattleInfo.h"
#include "ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveBattleInfo>(
        data, size, [](CmdReceiveBattleInfo&) {}, [](CmdReceiveBattleInfo&) {});
    return 0;
}
