#include "Game/GUIs/Shop/RankTab.h"

#include "Game/Data/GameDataMgr.h"

const UserInfoStruct* RankTab::getUserByID(int id) const {
    if (const UserInfoStruct* user = GameDataMgr::getClanMember(id, &trophyRanks)) return user;
    return GameDataMgr::getClanMember(id, &levelRanks);
}
