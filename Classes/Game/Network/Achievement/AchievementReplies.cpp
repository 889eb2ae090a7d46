#include "Game/Network/Achievement/AchievementReplies.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Achievement/CmdReceiveAchievement.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "engine/base/Log.h"

namespace {

int achievementInfo(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceiveAchievement> x(p);
    if (x.ok())
        GameDataMgr::getInstance()->onGetAchievementInfo(&x.r);
    else if (x.code() != 0)
        engine::log("reply %d failed with %d (not reported)", x.r.getCommandId(), x.code());
    return 0;
}

} // namespace

namespace achievement_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace achievement_cmd;
    using reply_reading::nothingButCode;
    // Each row without its owner yet names who will take it.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {REWARD_ACHIEVEMENT, nothingButCode}, // the achievement window
        {ACHIEVEMENT_INFO, achievementInfo},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace achievement_replies
