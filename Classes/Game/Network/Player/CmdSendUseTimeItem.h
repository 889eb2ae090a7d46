#pragma once
// Request 10003: use time-reduction items on an object. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendUseTimeItem : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendUseTimeItem() : CPacket(kCapacity) { setWaitForReply(true); }
};
