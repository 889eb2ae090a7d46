// The clan replies over arbitrary payloads: none may read outside the payload or take a short
// body as whole, and the open requests merge with any history.
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Clan/CmdReceiveClanDetail.h"
#include "ReplyFuzz.h"

#include <cstdlib>

template <class R> void one(const uint8_t* data, size_t size) {
    fuzzReply<R>(
        data, size, [](R&) {},
        [](R& r) {
            if (!r.isComplete()) std::abort();
        });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    one<CmdReceiveCreateClan>(data, size);
    one<CmdReceiveClan>(data, size);
    one<CmdReceivedUserID>(data, size);
    one<CmdReceiveRequestTroopMsg>(data, size);
    one<CmdReceiveDonatedTroopMsg>(data, size);
    one<CmdReceiveChangeHoly>(data, size);
    one<CmdReceiveClanDetail>(data, size);
    one<CmdReceiveOnlineMembers>(data, size);
    one<CmdReceiveJoinRequests>(data, size);
    fuzzReply<CmdReceivedGetRequestTroop>(
        data, size, [](CmdReceivedGetRequestTroop&) {},
        [](CmdReceivedGetRequestTroop& r) {
            // The requests as their own history: every line comes out once.
            const std::vector<DataChat> merged = mergeClanChat(r.requests, r.requests);
            if (merged.size() != 2 * r.requests.size()) std::abort();
        });
    return 0;
}
