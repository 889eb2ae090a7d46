#pragma once
// Request 9001: find a match (or start a single-player or island battle). The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendGetBattleInfo : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendGetBattleInfo() : CPacket(kCapacity) {}
};
