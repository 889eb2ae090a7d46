#pragma once
// Request 15024: a bet on the clan tournament. The send operation writes the body.
#include "Engine/Network/packet/CPacket.h"

class CmdSendTournamentBet : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendTournamentBet() : CPacket(kCapacity) {}
};
