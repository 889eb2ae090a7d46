/*
 * Supplies the dispatch rows for four quest and goblin-shop replies. addRows appends them to the
 * list being gathered, and the session runs the case whose command id arrives. The cases read the
 * packet's bytes through a reply object of their own, pass the result to a view or to GameDataMgr
 * where there is one to pass, and return the code for errorCodeHandler.
 */
#include "Game/Network/Quest/QuestReplies.h"

#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Quest/CmdReceiveDailyQuest.h"
#include "Game/Views/EventsView.h"
#include "engine/base/Log.h"

namespace {

using reply_reading::Reply;

// The reader stores the quest.
int dailyQuest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveDailyQuest> x(p);
    if (x.code() != 0) engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    return 0;
}

// A refusal returns its error byte and leaves the stored number alone. A success reply too short
// for the int is logged and returns 0.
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

int dailyChest(ServerCommunication& s, CPacket* p) {
    const int code = reply_reading::nothingButCode(s, p);
    EventsView::get().dailyChestAnswered(code);
    return code;
}

// The view is called before the code is read, so a refused reply reaches it too.
int goblinStore(ServerCommunication& s, CPacket* p) {
    CPacket reply(p->getData(), p->getCapacity());
    EventsView::get().goblinShopContents(reply);
    return reply_reading::nothingButCode(s, p);
}

} // namespace

namespace quest_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace quest_cmd;
    using reply_reading::nothingButCode;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {DAILY_QUEST_INFO, dailyQuest},
        {DAILY_QUEST_REWARD, dailyChest},
        {DAILY_QUEST_NUMBER, dailyQuestNumber},
        {GOBLIN_STORE, goblinStore},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace quest_replies
