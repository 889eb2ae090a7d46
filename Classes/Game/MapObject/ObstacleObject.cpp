#include "Game/MapObject/ObstacleObject.h"

#include "Game/GameData/GameDataMgr.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"

void ObstacleObject::getReward(CmdReceiveRemoveComplete* reply) {
    GameDataMgr::getInstance()->addMoney("coin", reply->coinReward);
}
