#pragma once
// Reply 4007: a player gave holy water: the receiver's user id and the giver's name.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdReceiveHolyWater : public CPacket {
public:
    CmdReceiveHolyWater(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int userId = 0;
    std::string name;

private:
    bool complete = false;
};
