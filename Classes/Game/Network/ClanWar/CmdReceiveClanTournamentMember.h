#pragma once
// Reply 15022: the members the clan set up for the tournament, and a flag.
#include "Engine/Network/packet/CPacket.h"

#include <vector>

class CmdReceiveClanTournamentMember : public CPacket {
public:
    CmdReceiveClanTournamentMember(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<int> userIds;
    bool flag = false;

private:
    bool complete = false;
};
