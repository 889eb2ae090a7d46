#pragma once
// Request 11015: remove troops from the army. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendRemoveTroop : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRemoveTroop() : CPacket(kCapacity) {}
};
