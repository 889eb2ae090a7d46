// The CmdReceiveGetPlayerInfo reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/Player/CmdReceiveGetPlayerInfo.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReadWhole<CmdReceiveGetPlayerInfo>(data, size);
    return 0;
}
