#include "Game/MapObject/ClanCastleObject.h"

#include "Game/Data/JsonMgr.h"

#include "Engine/Utility/Utility.h"

bool ClanCastleObject::isRequesting() const { return Utility::getCurTime() - lastRequestTime <= kRequestWait; }

void ClanCastleObject::loadConfigData() {
    MapObject::loadConfigData();
    const auto c = JsonMgr::getInstance()->getDataClanCastle(level);
    setCurrentRecord(c.width, c.height, c.hitpoints);
    const auto n = JsonMgr::getInstance()->getDataClanCastle(getNextConfigLevel());
    setNextJob(n.buildTime, n.gold, 0, n.darkElixir, 0, n.townHallLevelRequired);
}
