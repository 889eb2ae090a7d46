#pragma once
// Request 11005: start a research. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendResearch : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendResearch() : CPacket(kCapacity) {}
};
