// The clan replies over arbitrary payloads: none may read outside the payload or take a short
// body as whole, and the open requests merge with any history.
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "ReplyFuzz.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReadWhole<CmdReceiveCreateClan>(data, size);
    fuzzReadWhole<CmdReceiveClan>(data, size);
    fuzzReadWhole<CmdReceivedUserID>(data, size);
    fuzzReadWhole<CmdReceiveRequestTroopMsg>(data, size);
    fuzzReadWhole<CmdReceiveDonatedTroopMsg>(data, size);
    fuzzReadWhole<CmdReceiveChangeHoly>(data, size);
    fuzzReadWhole<CmdReceiveClanDetail>(data, size);
    fuzzReadWhole<CmdReceiveOnlineMembers>(data, size);
    fuzzReadWhole<CmdReceiveJoinRequests>(data, size);
    fuzzReply<CmdReceivedGetRequestTroop>(
        data, size, [](CmdReceivedGetRequestTroop&) {},
        [](CmdReceivedGetRequestTroop& r) {
            // The requests as their own history: every line comes out once.
            const std::vector<DataChat> merged = mergeClanChat(r.requests, r.requests);
            if (merged.size() != 2 * r.requests.size()) std::abort();
        });
    return 0;
}
