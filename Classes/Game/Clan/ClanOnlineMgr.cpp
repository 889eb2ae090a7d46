#include "Game/Clan/ClanOnlineMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Clan/ClanMemberReaders.h"

void ClanOnlineMgr::initData(const CmdReceiveOnlineMembers& reply) {
    online.clear();
    offline.clear();
    if (const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers())
        for (const UserInfoStruct& m : *members) offline.push_back(m.userId);
    for (int id : reply.userIds) move(id, offline, online);
}
