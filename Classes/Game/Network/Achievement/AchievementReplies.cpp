#include "Game/Network/Achievement/AchievementReplies.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Events/AchievementRewards.h"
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

// 8001 carries the error byte alone: the reward waiting is paid on 0, left on a refusal (whose
// message the code brings up); a reply cut short is no yes.
int achievementReward(ServerCommunication&, CPacket* p) {
    reply_reading::Reply<CmdReceiveErrorCode> x(p);
    AchievementRewards::getInstance()->onRewardReply(x.whole ? x.code() : -1);
    return x.code();
}

} // namespace

namespace achievement_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace achievement_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {REWARD_ACHIEVEMENT, achievementReward},
        {ACHIEVEMENT_INFO, achievementInfo},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace achievement_replies
