#pragma once
// Request 11004: finish a barrack's training now. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendQuickTraining : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendQuickTraining() : CPacket(kCapacity) { setWaitForReply(true); }
};
