#pragma once
// Request 2001: place a new object. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendPlaceBuilding : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendPlaceBuilding() : CPacket(kCapacity) {}
};
