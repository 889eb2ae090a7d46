#pragma once
// Request 2002: move an object. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendMoveObj : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendMoveObj() : CPacket(kCapacity) {}
};
