/*
 * Carries the rock maze's replies to RockMazeMgr. Replies made of a few ints go through the ints
 * template, which calls one function with the values and another when the reply is refused or cut
 * short; the state and the chest have reply classes of their own, and the remaining cases need
 * only the code. Where a request left something open in the manager, such as a throw, a move or a
 * payment, the failure path tells it too, so that it does not keep waiting. Failure codes are
 * logged and returned to the session.
 */
#include "Game/Network/RockMaze/RockMazeReplies.h"

#include "Game/Events/RockMazeMgr.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/CmdReceiveErrorCode.h"
#include "Game/Network/Event/CmdReceiveEventGifts.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ReplyReading.h"
#include "Game/Network/RockMaze/CmdReceiveRockMazeInfo.h"
#include "engine/base/Log.h"

#include <array>

namespace {

using reply_reading::Reply;

RockMazeMgr* maze() { return RockMazeMgr::getInstance(); }

// The reply's code, a failure logged.
int logged(CPacket* p, int code) {
    if (code != 0) engine::log("reply %d failed with %d", p->getCommandId(), code);
    return code;
}

int info(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveRockMazeInfo> x(p);
    if (x.ok()) maze()->onGetEventRockMazeInfo(x.r.state);
    return logged(p, x.code());
}

// A body of N ints: `use` gets them once read whole; `refused` runs on an error byte and on a
// body that is not whole.
template <size_t N, class Use, class Refused> int ints(CPacket* p, Use use, Refused refused) {
    // With N = 3, as in a battle move, three ints must follow the header: if only two arrive, the
    // third read overruns, `refused` runs and 0 is returned, since the bad body has already been
    // logged. With N = 0 nothing is read and `use` gets an empty array.
    Reply<CmdReceiveErrorCode> x(p);
    if (!x.ok()) {
        refused();
        return logged(p, x.code());
    }
    std::array<int, N> v{};
    for (int& i : v) i = x.r.getInt();
    if (x.r.hasOverrun()) {
        reply_reading::reportBadBody("CmdReceiveErrorCode", x.r);
        refused();
        return 0;
    }
    use(v);
    return 0;
}

int roll(ServerCommunication&, CPacket* p) {
    return ints<1>(
        p, [](const auto& v) { maze()->onRollDice(v[0]); }, [] { maze()->onRollRefused(); });
}

// A purchase: its G stays paid on success, comes back on a refusal.
template <int Command, void (RockMazeMgr::*Bought)(int)> int purchase(ServerCommunication&, CPacket* p) {
    return ints<1>(
        p, [](const auto& v) { (maze()->*Bought)(v[0]); }, [] { maze()->settle(Command, false); });
}

// A move's answers: the king walks; a refusal gives the throw back.
void moveRefused() { maze()->onMoveRefused(); }

int movePlain(ServerCommunication&, CPacket* p) {
    return ints<0>(
        p, [](const auto&) { maze()->onGetRockMazeUpdatePos(); }, moveRefused);
}

int moveCamp(ServerCommunication&, CPacket* p) {
    return ints<0>(
        p, [](const auto&) { maze()->onGetRockMazeMoveCamp(); }, moveRefused);
}

int moveBattle(ServerCommunication&, CPacket* p) {
    return ints<3>(
        p, [](const auto& v) { maze()->onGetRockMazeMoveBattle(v[0], v[1], v[2]); }, moveRefused);
}

// The manager gets a pointer to the reply inside x, which ends with this function, so it must not
// keep that pointer.
int moveChest(ServerCommunication&, CPacket* p) {
    Reply<CmdReceivedMazeGift> x(p);
    if (x.ok())
        maze()->onGetRockMazeMoveChest(&x.r);
    else
        moveRefused();
    return logged(p, x.code());
}

// The path itself is answered by the moves; only its refusal comes as 7042.
int path(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    // A reply too short to read also gives the throw back, although its code is 0. A success does
    // nothing here.
    if (!x.ok()) moveRefused();
    return logged(p, x.code());
}

// The manager is told of both outcomes; a short reply counts as a failure.
int out(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    maze()->onGetRockMazeOut(x.ok());
    return logged(p, x.code());
}

int quickFinish(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    maze()->onGetQuickFinishRockMaze(x.ok());
    return logged(p, x.code());
}

// Another run: the new state follows as 7040.
int retry(ServerCommunication&, CPacket* p) {
    Reply<CmdReceiveErrorCode> x(p);
    maze()->settle(event_cmd::ROCK_MAZE_RETRY, x.ok());
    return logged(p, x.code());
}

// A refusal changes nothing in the manager: the empty `refused` leaves the code to the log and the
// session's messages. The next two cases do the same.
int freeTroop(ServerCommunication&, CPacket* p) {
    return ints<1>(
        p, [](const auto& v) { maze()->onGetReceiveTroopFree(v[0]); }, [] {});
}

int placed(ServerCommunication&, CPacket* p) {
    return ints<2>(
        p, [](const auto& v) { maze()->onGetRandomInRockMaze(v[0], v[1]); }, [] {});
}

int attackReward(ServerCommunication&, CPacket* p) {
    return ints<1>(
        p, [](const auto& v) { maze()->onGetRockMazeAttack(v[0]); }, [] {});
}

} // namespace

namespace rock_maze_replies {

void addRows(std::vector<ReplyDispatchTable::Row>& rows) {
    using namespace event_cmd;
    // The ids in the purchase rows appear twice, as the row's key and as the template argument,
    // and the two must agree.
    const std::vector<ReplyDispatchTable::Row> mine = {
        {ROCK_MAZE_INFO, info},
        {ROLL_DICE, roll},
        {SELECT_SLOT, path},
        {BUY_DICE, purchase<BUY_DICE, &RockMazeMgr::onGetBuyDice>},
        {BUY_TROOP_ROCK_MAZE, purchase<BUY_TROOP_ROCK_MAZE, &RockMazeMgr::onGetBuyTroopRockMaze>},
        {BUY_PACK_TROOP_ROCK_MAZE, purchase<BUY_PACK_TROOP_ROCK_MAZE, &RockMazeMgr::onGetBuyPackTroop>},
        {ROCK_MAZE_UPDATE_POS, movePlain},
        {ROCK_MAZE_MOVE_BATTLE, moveBattle},
        {ROCK_MAZE_MOVE_CHEST, moveChest},
        {ROCK_MAZE_MOVE_CAMP, moveCamp},
        {ROCK_MAZE_OUT, out},
        {ROCK_MAZE_FREE_TROOP, freeTroop},
        {ROCK_MAZE_RANDOM, placed},
        {ROCK_MAZE_RETRY, retry},
        {QUICK_FINISH_ROCK_MAZE, quickFinish},
        {battle_cmd::ROCK_MAZE_ATTACK, attackReward},
    };
    rows.insert(rows.end(), mine.begin(), mine.end());
}

} // namespace rock_maze_replies
