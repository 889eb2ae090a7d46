#pragma once
// Reply 15025: the player's tournament bets.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Clan/TopWorldClan.h"

#include <vector>

class CmdReceiveTournamentBet : public CPacket {
public:
    CmdReceiveTournamentBet(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported, no bets) when it is short
    // or its count lies.
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<TournatmentBetData> bets;

private:
    bool complete = false;
};
