#pragma once
// Request 2004: collect a producer. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendCollect : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendCollect() : CPacket(kCapacity) {}
};
