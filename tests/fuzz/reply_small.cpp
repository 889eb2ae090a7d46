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

// Hands the same pointer and full size to one reader after another, so no byte is spent on
// choosing a reader and a stored input keeps its meaning when a reader is added or moved. The
// calls run in sequence in one process, so a crash in one keeps the later ones from seeing that
// input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // libFuzzer calls this function many times in one process, so the reset must come before the
    // first reader; it is made here once per input, not between readers.
    freshProcess();
    // No minimum size is checked first, so an empty input, size 0, is passed on too.
    fuzzRead<CmdReceiveErrorCode>(data, size);
    fuzzRead<CmdReceiveConnectionLost>(data, size);
    fuzzRead<CmdReceiveConfirm>(data, size);
    fuzzRead<CmdReceiveResearch>(data, size);
    fuzzRead<CmdReceiveUpdateBarrack>(data, size);
    fuzzRead<CmdReceiveUpLevel>(data, size);
    fuzzRead<CmdReceiveGetCurTime>(data, size);
    fuzzRead<CmdReceivePromoG>(data, size);
    fuzzRead<CmdReceiveUpdateUranium>(data, size);
    fuzzRead<CmdReceiveClanSkillInfo>(data, size);
    fuzzRead<CmdReceiveRanking>(data, size);
    fuzzRead<CmdReceiveUpgrade>(data, size);
    fuzzRead<CmdReceiveFinishBuilding>(data, size);
    fuzzRead<CmdReceiverTrainTroop>(data, size);
    fuzzRead<CmdHarvest>(data, size);
    fuzzRead<CmdReceiveRemoveComplete>(data, size);
    fuzzRead<CmdReceiveHavrestRose>(data, size);
    fuzzRead<CmdReceiveOpenDECslot>(data, size);
    // Zero lets libFuzzer keep the input in its corpus.
    return 0;
}
