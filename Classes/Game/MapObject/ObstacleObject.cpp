#include "Game/MapObject/ObstacleObject.h"

#include "Game/Data/JsonMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/City/CmdReceiveRemoveComplete.h"

void ObstacleObject::getReward(CmdReceiveRemoveComplete* reply) {
    GameDataMgr::getInstance()->addMoney("coin", reply->coinReward);
}

void ObstacleObject::loadConfigData() {
    MapObject::loadConfigData();
    // One record, no levels: its job is the removal.
    const auto c = JsonMgr::getInstance()->getDataObstacle(type);
    setCurrentRecord(c.width, c.height, 0);
    setNextJob(c.buildTime, c.gold, c.elixir, 0, 0, 0);
}
