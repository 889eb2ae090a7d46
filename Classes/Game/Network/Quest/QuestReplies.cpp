#include "Game/Network/Quest/QuestReplies.h"

#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Quest/CmdReceiveDailyQuest.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

// The reader stores the quest.
int dailyQuest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveDailyQuest> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    return 0;
}

int dailyQuestNumber(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) return x.code();
    const int n = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        return 0;
    }
    GameDataMgr::getInstance()->setDailyQuestNumber(n);
    return 0;
}

} // namespace

namespace quest_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace quest_cmd;
    using reply_reading::nothingButCode;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {DAILY_QUEST_INFO, dailyQuest},
        {DAILY_QUEST_REWARD, nothingButCode}, // the daily quest window
        {DAILY_QUEST_NUMBER, dailyQuestNumber},
        {GOBLIN_STORE, nothingButCode}, // the goblin shop
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace quest_replies
