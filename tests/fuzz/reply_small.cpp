// The readers of the short replies (fixed fields, rankings, clan skills, header-only replies)
// over arbitrary payloads, each payload given to every one of them.
#include "Game/Network/CmdHarvest.h"
#include "Game/Network/CmdReceiveClanSkillInfo.h"
#include "Game/Network/CmdReceiveConfirm.h"
#include "Game/Network/CmdReceiveConnectionLost.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/CmdReceiveFinishBuilding.h"
#include "Game/Network/CmdReceiveGetCurTime.h"
#include "Game/Network/CmdReceiveHavrestRose.h"
#include "Game/Network/CmdReceiveOpenDECslot.h"
#include "Game/Network/CmdReceivePromoG.h"
#include "Game/Network/CmdReceiveRanking.h"
#include "Game/Network/CmdReceiveRemoveComplete.h"
#include "Game/Network/CmdReceiveResearch.h"
#include "Game/Network/CmdReceiveUpLevel.h"
#include "Game/Network/CmdReceiveUpdateBarrack.h"
#include "Game/Network/CmdReceiveUpdateUranium.h"
#include "Game/Network/CmdReceiveUpgrade.h"
#include "Game/Network/CmdReceiverTrainTroop.h"
#include "ReplyFuzz.h"

template <class R> void one(const uint8_t* data, size_t size) {
    fuzzReply<R>(data, size, [](R&) {}, [](R&) {});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    one<CmdReceiveErrorCode>(data, size);
    one<CmdReceiveConnectionLost>(data, size);
    one<CmdReceiveConfirm>(data, size);
    one<CmdReceiveResearch>(data, size);
    one<CmdReceiveUpdateBarrack>(data, size);
    one<CmdReceiveUpLevel>(data, size);
    one<CmdReceiveGetCurTime>(data, size);
    one<CmdReceivePromoG>(data, size);
    one<CmdReceiveUpdateUranium>(data, size);
    one<CmdReceiveClanSkillInfo>(data, size);
    one<CmdReceiveRanking>(data, size);
    one<CmdReceiveUpgrade>(data, size);
    one<CmdReceiveFinishBuilding>(data, size);
    one<CmdReceiverTrainTroop>(data, size);
    one<CmdHarvest>(data, size);
    one<CmdReceiveRemoveComplete>(data, size);
    one<CmdReceiveHavrestRose>(data, size);
    one<CmdReceiveOpenDECslot>(data, size);
    return 0;
}
