// The dispatcher's cases of the daily quest, event and achievement replies over arbitrary
// payloads: the first byte picks a command of these groups, the second is the error byte, the
// rest the body. A case must never read outside the payload, act on a short body, or crash in
// the store or handler it reaches.
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "DispatchFuzz.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The order is the seeds' first byte: append only.
const int kCommands[] = {
    quest_cmd::DAILY_QUEST_INFO,     quest_cmd::DAILY_QUEST_NUMBER, event_cmd::DAILY_BONUS,
    event_cmd::TOWN_HALL_EVENT,      event_cmd::SHARE_GIFT_LIST,    event_cmd::ROSE_EVENT,
    event_cmd::EXCHANGE_MEDAL,       event_cmd::VIC_STAR_INFO,      event_cmd::CARD_ITEM_RECEIVED,
    event_cmd::CARD_EVENT_INFO,      event_cmd::MONTH_GIFT_INFO,    event_cmd::GOAT_RANK,
    event_cmd::ROCK_MAZE_MOVE_CHEST, event_cmd::OLYMPUS_INFO,       achievement_cmd::ACHIEVEMENT_INFO,
    event_cmd::OPEN_CHEST,           event_cmd::ROLL_DICE,          event_cmd::BUY_DICE,
    event_cmd::ROCK_MAZE_FREE_TROOP,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    startInput();
    const int command = pickedCommand(kCommands, data);
    dispatchReply(command, data, size);
    return 0;
}
