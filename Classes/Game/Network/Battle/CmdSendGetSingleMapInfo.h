#pragma once
// Request 9009: the single-player campaign. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetSingleMapInfo : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetSingleMapInfo() : CPacket(kCapacity) {}
};
