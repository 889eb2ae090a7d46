#include "Game/Network/Tournament/TournamentReplies.h"

#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Tournament/CmdReceiveLastTop.h"
#include "Game/Network/Tournament/CmdReceiveTopFarm.h"
#include "Game/Views/RankingsView.h"

namespace {

using reply_reading::Reply;

// The ranking was asked waiting for its reply: the queue goes on whatever it says.
int topFarm(ServerCommunication& s, CPacket* p) {
    GameDataMgr* data = GameDataMgr::getInstance();
    CmdReceiveTopFarm reply(p->getData(), p->getCapacity());
    reply.ownUserId = data->myInfo.userId;
    reply.ownName = data->myInfo.name;
    const bool whole = reply.readData();
    s.stopWaitRespond();
    if (!whole) return 0;
    if (reply.getErrorCode() == 0) {
        data->farmRank = reply.type;
        RankingsView::get().thisWeekFarm(reply.list, reply.type);
    }
    return reply.getErrorCode();
}

// Last week's gift is asked for when it is due: a top-ten place not yet rewarded.
int lastTop(ServerCommunication& s, CPacket* p) {
    GameDataMgr* data = GameDataMgr::getInstance();
    CmdReceiveLastTop reply(p->getData(), p->getCapacity());
    reply.ownUserId = data->myInfo.userId;
    if (!reply.readData()) return 0;
    if (reply.getErrorCode() != 0) return reply.getErrorCode();
    data->lastWeekFarmRank = reply.type;
    RankingsView::get().lastWeekFarm(reply.list, reply.type, reply.giftReceived);
    if (!reply.giftReceived && reply.inTopTen) s.sendReceiveGiftTop();
    return 0;
}

// The reward of last week's place: the tab opens its dialog on a yes.
int rewardTaken(ServerCommunication& s, CPacket* p) {
    const int code = reply_reading::nothingButCode(s, p);
    RankingsView::get().farmRewardAnswered(code);
    return code;
}

} // namespace

namespace tournament_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace tournament_cmd;
    const std::vector<ReplyDispatchTable::Row> mine = {
        {TOP_FARM, topFarm},
        {RECEIVE_GIFT_TOP, rewardTaken},
        {LAST_TOP, lastTop},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace tournament_replies
