#pragma once
// Request 2012: rebuild the clan castle. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendRebuildClanCastle : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRebuildClanCastle() : CPacket(kCapacity) {}
};
