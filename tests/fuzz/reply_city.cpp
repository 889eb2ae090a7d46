// The CmdReceiveBuildingInfo reader over arbitrary payloads: it must never read outside the payload, allocate from
// an unchecked count, or take a short body as whole.
#include "Game/Network/City/CmdReceiveBuildingInfo.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    for (bool clan : {false, true})
        fuzzReply<CmdReceiveBuildingInfo>(
            data, size, [clan](CmdReceiveBuildingInfo& r) { r.shownPlayerHasClan = clan; },
            [](CmdReceiveBuildingInfo& r) {
                if (r.modeIds.size() != r.modes.size()) std::abort();
            });
    return 0;
}
