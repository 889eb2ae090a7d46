#pragma once
// Request 4013: the gift of one mail. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendReceiveGiftInMail : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendReceiveGiftInMail() : CPacket(kCapacity) {}
};
