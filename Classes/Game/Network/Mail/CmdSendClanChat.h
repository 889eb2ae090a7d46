#pragma once
// Request 4001: a line for the own clan's chat. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendClanChat : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendClanChat() : CPacket(kCapacity) {}
};
