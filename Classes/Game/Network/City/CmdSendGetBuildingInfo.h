#pragma once
// Request 1002: the player's city. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetBuildingInfo : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetBuildingInfo() : CPacket(kCapacity) {}
};
