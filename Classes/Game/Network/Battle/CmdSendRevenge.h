#pragma once
// Request 9013: revenge on an attacker. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendRevenge : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRevenge() : CPacket(kCapacity) {}
};
