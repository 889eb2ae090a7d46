// The world-chat line of the chat server over arbitrary payloads: it must never read outside the
// payload or take a short body as whole.
#include "Game/Network/Chat/CndReceiveGlobalChat.h"
#include "ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CndReceiveGlobalChat>(
        data, size, [](CndReceiveGlobalChat&) {},
        [](CndReceiveGlobalChat& line) {
            volatile size_t n = line.senderName.size() + line.message.size();
            (void)n;
        });
    return 0;
}
