#include "Game/Network/Quest/QuestReplies.h"

#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"

namespace quest_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace quest_cmd;
    using reply_reading::nothingButCode;
    using reply_reading::onlyLogged;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {DAILY_QUEST_INFO, onlyLogged},       // the daily quest reader
        {DAILY_QUEST_REWARD, nothingButCode}, // the daily quest window
        {DAILY_QUEST_NUMBER, nothingButCode}, // the player state's daily quest number
        {GOBLIN_STORE, nothingButCode},       // the goblin shop
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace quest_replies
