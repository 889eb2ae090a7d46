#pragma once
// Request 11003: the first troop of a barrack is ready. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendFinishTrainTroop : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendFinishTrainTroop() : CPacket(kCapacity) {}
};
