#pragma once
// Reply 2016: a rose harvested.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveHavrestRose : public CPacket {
public:
    CmdReceiveHavrestRose(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    int value = 0;
    bool chest = false;

private:
    bool complete = false;
};
