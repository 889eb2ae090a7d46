#include "Game/Events/RockMazeMgr.h"

#include "Game/Network/Event/CmdReceiveEventGifts.h"

void RockMazeMgr::onGetRockMazeMoveChest(CmdReceivedMazeGift* reply) {
    if (reply) chestGift = reply->gifts;
}
