#pragma once
// Reply 15021: the clan tournament. Read whole, it replaces the tournament manager's bracket and
// status; a reply without clans leaves them as they were.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Clan/TopClanMgr.h"

#include <cstdint>
#include <vector>

class CmdReceiveClanTournamentInfo : public CPacket {
public:
    CmdReceiveClanTournamentInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported, nothing stored) when it
    // is short, a count lies or the bracket has more entries than a whole tournament.
    bool readData();
    bool isComplete() const { return complete; }

    bool hasClans = false;
    std::vector<TopWorldClan> entries; // in reply order, with the names of the look-up table
    std::uint32_t status = 0;

private:
    bool complete = false;
};
