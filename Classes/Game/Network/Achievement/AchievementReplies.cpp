#include "Game/Network/Achievement/AchievementReplies.h"

#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"

namespace achievement_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace achievement_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {REWARD_ACHIEVEMENT, nothingButCode}, {ACHIEVEMENT_INFO, onlyLogged}, // the player state's achievements
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace achievement_replies
