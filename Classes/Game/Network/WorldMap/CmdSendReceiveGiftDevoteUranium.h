#pragma once
// Request 14010: the gift of last week's uranium-donation rank. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendReceiveGiftDevoteUranium : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendReceiveGiftDevoteUranium() : CPacket(kCapacity) {}
};
