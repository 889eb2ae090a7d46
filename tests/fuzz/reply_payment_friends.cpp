// The payment and farm-ranking readers, and the goat drop's answer, over arbitrary payloads: no
// read outside the payload, no allocation from an unchecked count, no short body taken as whole,
// and the player always once at least in this week's ranking.
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Payment/CmdReceiveTransitionId.h"
#include "Game/Network/Payment/CmdReceiveTransitionSMS.h"
#include "Game/Network/Tournament/CmdReceiveLastTop.h"
#include "Game/Network/Tournament/CmdReceiveTopFarm.h"
#include "ReplyFuzz.h"

#include <cstdlib>

namespace {
constexpr int kOwnId = 4242;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzReply<CmdReceiveTransitionId>(
        data, size, [](CmdReceiveTransitionId&) {}, [](CmdReceiveTransitionId&) {});
    fuzzReply<CmdReceiveTransitionSMS>(
        data, size, [](CmdReceiveTransitionSMS&) {}, [](CmdReceiveTransitionSMS&) {});
    fuzzReply<CmdReceiveTopFarm>(
        data, size, [](CmdReceiveTopFarm& r) { r.ownUserId = kOwnId; },
        [](CmdReceiveTopFarm& r) {
            if (r.getErrorCode() != 0) return;
            if (r.list.empty()) std::abort();
            if (!r.inList && r.list.back().userId != kOwnId) std::abort();
            bool found = false;
            for (const UserInfoStruct& u : r.list) found = found || u.userId == kOwnId;
            if (!found) std::abort();
        });
    fuzzReply<CmdReceiveLastTop>(
        data, size, [](CmdReceiveLastTop& r) { r.ownUserId = kOwnId; },
        [](CmdReceiveLastTop& r) {
            if (r.list.size() > 255) std::abort();
        });
    // Neither the own city nor a visit: the answer shows no dialog.
    GameDataMgr::gameState = -1;
    fuzzReply<CmdReceiveErrorCode>(
        data, size, [](CmdReceiveErrorCode&) {},
        [](CmdReceiveErrorCode& r) { GoatEventMgr::getInstance()->onGetDropGoatSuccess(&r); });
    GoatEventMgr::getInstance()->sentTo.clear();
    return 0;
}
