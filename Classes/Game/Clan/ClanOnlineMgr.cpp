/*
 * Fills and changes the two id lists behind the chat's member table. The server's list rebuilds
 * both, single notices move one id across, and each path that changes something ends in updateAll.
 * The table reads rows back through rowAt, whose bounds come from the member list in GameDataMgr,
 * not from the lists here.
 */
#include "Game/Clan/ClanOnlineMgr.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/ClanMemberReaders.h"
#include "Game/Network/ServerCommunication.h"

void ClanOnlineMgr::reqData() {
    ++requests;
    ServerCommunication::getInstance()->sendCustomMessage(clan_cmd::ONLINE_MEMBERS);
}

void ClanOnlineMgr::leaveClan() {
    left = true;
    removedMembers.clear();
    clearData();
    updateAll();
}

void ClanOnlineMgr::removeMember(int userId) {
    removedMembers.push_back(userId);
    online.erase(std::remove(online.begin(), online.end(), userId), online.end());
    offline.erase(std::remove(offline.begin(), offline.end(), userId), offline.end());
    updateAll();
}

void ClanOnlineMgr::initData(const CmdReceiveOnlineMembers& reply) {
    clearData();
    if (const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers())
        for (const UserInfoStruct& m : *members) offline.push_back(m.userId);
    // An id that is not among the clan's members is still added to online, so the lists can hold
    // more ids than there are members.
    for (int id : reply.userIds) move(id, offline, online);
    updateAll();
}

void ClanOnlineMgr::addOnlineMem(int userId) {
    if (move(userId, offline, online)) updateAll();
}

void ClanOnlineMgr::removeOnlineMem(int userId) {
    if (move(userId, online, offline)) updateAll();
}

void ClanOnlineMgr::updateAll() {
    ++updates;
    listening.notify([](ClanOnlineListener& l) { l.onClanOnlineChanged(); });
}

bool ClanOnlineMgr::isRowShown(int index) const {
    const GameDataMgr* data = GameDataMgr::getInstance();
    const std::vector<UserInfoStruct>* members = data->getClanMembers();
    return data->myInfo.clan.id != 0 && members && index >= 0 && index < kRows &&
           index < static_cast<int>(members->size());
}

ClanOnlineMgr::Row ClanOnlineMgr::rowAt(int index) const {
    if (!isRowShown(index)) return {};
    const auto i = static_cast<size_t>(index);
    // Online ids fill the first rows and offline ids follow: with 3 online, row 4 shows
    // offline[1]. A shown row beyond both lists comes back empty.
    if (i < online.size()) return {online[i], true};
    if (i - online.size() < offline.size()) return {offline[i - online.size()], false};
    return {};
}
