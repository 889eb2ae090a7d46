#pragma once
// The clan's member lists that its pages ask for: who is online (3027) and who asks to join
// (3030). Each reads its whole body or keeps nothing.
#include "Game/Network/Clan/ClanReplyReaders.h"

#include <string>
#include <vector>

// 3027: byte n, n × int user id of the members online.
class CmdReceiveOnlineMembers : public ClanReplyReader {
public:
    CmdReceiveOnlineMembers(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceiveOnlineMembers", false) {}
    std::vector<int> userIds;

private:
    void clear() override { userIds.clear(); }
    bool readBody() override;
};

struct ClanJoinRequest {
    int userId = 0;
    std::string name;
    int level = 0;
    int trophies = 0;
    std::string message;
};

// 3030: byte n, n × (int user id, string name, int level, int trophies, string message).
class CmdReceiveJoinRequests : public ClanReplyReader {
public:
    CmdReceiveJoinRequests(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceiveJoinRequests", false) {}
    std::vector<ClanJoinRequest> requests;

private:
    void clear() override { requests.clear(); }
    bool readBody() override;
};
