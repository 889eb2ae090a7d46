#pragma once
// Request 1006: visit a player (or go home with the own id). The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendVisitFriend : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendVisitFriend() : CPacket(kCapacity) {}
};
