#pragma once
// Replies 2005 and 2006: an object's new job start time.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveFinishBuilding : public CPacket {
public:
    CmdReceiveFinishBuilding(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    long long time = 0;

private:
    bool complete = false;
};
