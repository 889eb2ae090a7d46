#pragma once
// Request 1015: the server time. No body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetCurTime : public CPacket {
public:
    static constexpr int kCapacity = 20;
    CmdSendGetCurTime() : CPacket(kCapacity) {}
};
