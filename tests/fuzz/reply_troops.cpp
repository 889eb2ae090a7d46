// The CmdReceiveTroopInfo reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/Training/CmdReceiveTroopInfo.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveTroopInfo>(
        data, size, [](CmdReceiveTroopInfo&) {}, [](CmdReceiveTroopInfo&) {});
    return 0;
}
