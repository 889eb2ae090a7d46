#pragma once
// Reply 7039: the goat-event ranking. int n; n x (int user id, string name, int clan id, string
// clan name, int clan avatar, int score into the trophies). A ranking without the player ends
// with the player, from the own profile, scored with the goat manager's score.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class CmdReceiveRankGoat : public CPacket {
public:
    static constexpr int kPlayerMin = 4 + 2 + 4 + 2 + 4 + 4;

    CmdReceiveRankGoat(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<UserInfoStruct> list;

private:
    bool complete = false;
};
