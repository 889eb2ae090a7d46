#pragma once
// Reply 15002: the two clans of a clan war, each with its members' bases.
#include "Engine/Network/packet/CPacket.h"
#include "Game/ClanWar/DataWarClans.h"

class CmdReceiveClanWarInfo : public CPacket {
public:
    CmdReceiveClanWarInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short or a
    // count lies; the clans are then left empty.
    bool readData();
    bool isComplete() const { return complete; }

    int weekDay = 0;
    int registered = 0; // 1: the player's clan is registered for the war
    bool hasFirst = false;
    bool hasSecond = false;
    DataWarClans first;  // full member records
    DataWarClans second; // short member records

private:
    bool complete = false;
};
