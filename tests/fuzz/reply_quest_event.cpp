// The readers of the daily quest, event and achievement replies over arbitrary payloads, each
// payload given to every one of them: none may read outside the payload, allocate from an
// unchecked count, index the Olympus quests out of range, or take a short body as whole.
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/Network/Event/CmdReceiveDailyBonus.h"
#include "Game/Network/Event/CmdReceiveEventGifts.h"
#include "Game/Network/Event/CmdReceiveEventStates.h"
#include "Game/Network/Event/CmdReceiveOlympusInfo.h"
#include "Game/Network/Event/CmdReceiveRankGoat.h"
#include "Game/Network/Event/CmdReceiveRoseEventInfo.h"
#include "Game/Network/Quest/CmdReceiveDailyQuest.h"
#include "ReplyFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    fuzzRead<CmdReceiveDailyQuest>(data, size);
    fuzzRead<CmdReceiveDailyBonus>(data, size);
    fuzzRead<CmdReceivedGiftList>(data, size);
    fuzzRead<CmdReceiveRoseEventInfo>(data, size);
    fuzzRead<CmdReceiveVicStarInfo>(data, size);
    fuzzRead<CmdReceiveCardEventInfo>(data, size);
    fuzzRead<CmdReceiveMonthGiftInfo>(data, size);
    fuzzRead<CmdReceiveRankGoat>(data, size);
    fuzzRead<CmdReceivedMazeGift>(data, size);
    fuzzRead<CmdReceiveOlympusInfo>(data, size);
    fuzzRead<CmdReceiveAchievement>(data, size);
    return 0;
}
