#pragma once
// Request 3034: the clan's new god code. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendChangeHoly : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendChangeHoly() : CPacket(kCapacity) {}
};
