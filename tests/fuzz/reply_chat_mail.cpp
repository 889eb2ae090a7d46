// The clan-chat and mail replies over arbitrary payloads: none may read outside the payload or
// take a short body as whole.
#include "Game/Network/Mail/ClanChatReaders.h"
#include "Game/Network/Mail/CmdReceiveMailV3.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReadWhole<CmdReceivedClanChatMsg>(data, size);
    fuzzReadWhole<CmdReceivedGetClanMsg>(data, size);
    fuzzReply<CmdReceiveMailV3>(
        data, size, [](CmdReceiveMailV3&) {},
        [](CmdReceiveMailV3& r) {
            for (const DataNewMail& m : r.mails)
                if (m.type == 0) std::abort();
        });
    fuzzReply<CmdReceiveNewMail>(
        data, size, [](CmdReceiveNewMail&) {},
        [](CmdReceiveNewMail& r) {
            // Only 4014 keeps the registration mail.
            for (const DataNewMail& m : r.mails)
                if (m.type == 0 || m.type == 17) std::abort();
        });
    return 0;
}
