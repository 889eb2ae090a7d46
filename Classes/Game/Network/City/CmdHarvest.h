#pragma once
// Reply 2004: a collection.
#include "Engine/Network/packet/CPacket.h"

class CmdHarvest : public CPacket {
public:
    CmdHarvest(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    long long time = 0;
    int amount = 0;

private:
    bool complete = false;
};
