#pragma once
// Reply 1016: the level or the trophy ranking.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class CmdReceiveRanking : public CPacket {
public:
    CmdReceiveRanking(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int kind = 0; // 1 level ranking, 0 trophy ranking
    std::vector<UserInfoStruct> list;

private:
    bool complete = false;
};
