#pragma once
// Request 2003: upgrade an object. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendUpgrade : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendUpgrade() : CPacket(kCapacity) {}
};
