#pragma once
// Request 9018: attack in the Olympus event. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendOlympusAttack : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendOlympusAttack() : CPacket(kCapacity) {}
};
