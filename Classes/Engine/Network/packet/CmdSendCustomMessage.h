#pragma once
// The generic request: a command id and a body written by the caller.
#include "Engine/Network/packet/CPacket.h"

class CmdSendCustomMessage : public CPacket {
public:
    static constexpr int kCapacity = 10000;
    explicit CmdSendCustomMessage(short commandId);
};
