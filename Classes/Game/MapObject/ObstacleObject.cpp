#include "Game/MapObject/ObstacleObject.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"

void ObstacleObject::getReward(CmdReceiveRemoveComplete* reply) {
    GameDataMgr::getInstance()->addMoney("coin", reply->coinReward);
}
