#pragma once
// Request 3009: a member's new title. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendChangeMemberTitle : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendChangeMemberTitle() : CPacket(kCapacity) {}
};
