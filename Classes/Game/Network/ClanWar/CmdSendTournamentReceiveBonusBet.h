#pragma once
// Request 15026: the winnings of a tournament bet. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendTournamentReceiveBonusBet : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendTournamentReceiveBonusBet() : CPacket(kCapacity) {}
};
