#pragma once
// Request 1001: the player's profile. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetPlayerInfo : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetPlayerInfo() : CPacket(kCapacity) {}
};
