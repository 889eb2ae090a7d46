#pragma once
// Request 1008: buy missing resources with the premium currency. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendBuyRes : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendBuyRes() : CPacket(kCapacity) {}
};
