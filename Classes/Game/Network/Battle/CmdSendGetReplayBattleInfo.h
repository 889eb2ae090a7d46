#pragma once
// Requests 9011 and 9038: a recorded battle. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetReplayBattleInfo : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetReplayBattleInfo() : CPacket(kCapacity) {}
};
