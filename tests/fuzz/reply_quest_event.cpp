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

template <class R> void one(const uint8_t* data, size_t size) {
    fuzzReply<R>(
        data, size, [](R&) {}, [](R&) {});
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    one<CmdReceiveDailyQuest>(data, size);
    one<CmdReceiveDailyBonus>(data, size);
    one<CmdReceivedGiftList>(data, size);
    one<CmdReceiveRoseEventInfo>(data, size);
    one<CmdReceiveVicStarInfo>(data, size);
    one<CmdReceiveCardEventInfo>(data, size);
    one<CmdReceiveMonthGiftInfo>(data, size);
    one<CmdReceiveRankGoat>(data, size);
    one<CmdReceivedMazeGift>(data, size);
    one<CmdReceiveOlympusInfo>(data, size);
    one<CmdReceiveAchievement>(data, size);
    return 0;
}
