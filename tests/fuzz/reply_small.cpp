// The readers of the short replies (fixed fields, rankings, clan skills, header-only replies)
// over arbitrary payloads, each payload given to every one of them.
#include "Game/Network/City/CmdHarvest.h"
#include "Game/Network/Player/CmdReceiveClanSkillInfo.h"
#include "Game/Network/CmdReceiveConfirm.h"
#include "Game/Network/CmdReceiveConnectionLost.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/City/CmdReceiveFinishBuilding.h"
#include "Game/Network/Player/CmdReceiveGetCurTime.h"
#include "Game/Network/City/CmdReceiveHavrestRose.h"
#include "Game/Network/City/CmdReceiveOpenDECslot.h"
#include "Game/Network/Player/CmdReceivePromoG.h"
#include "Game/Network/Player/CmdReceiveRanking.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"
#include "Game/Network/Training/CmdReceiveResearch.h"
#include "Game/Network/Player/CmdReceiveUpLevel.h"
#include "Game/Network/Training/CmdReceiveUpdateBarrack.h"
#include "Game/Network/City/CmdReceiveUpdateUranium.h"
#include "Game/Network/City/CmdReceiveUpgrade.h"
#include "Game/Network/Training/CmdReceiverTrainTroop.h"
#include "ReplyFuzz.h"

template <class R> void one(const uint8_t* data, size_t size) {
    fuzzReply<R>(
        data, size, [](R&) {}, [](R&) {});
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
