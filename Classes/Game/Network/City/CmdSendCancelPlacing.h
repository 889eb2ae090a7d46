#pragma once
// Request 2009: cancel a job or sell a trap. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendCancelPlacing : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendCancelPlacing() : CPacket(kCapacity) {}
};
