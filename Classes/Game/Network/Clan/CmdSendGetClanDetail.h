#pragma once
// Request 3037 (also 3005): a clan by its id. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetClanDetail : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetClanDetail() : CPacket(kCapacity) {}
};
