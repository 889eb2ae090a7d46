#pragma once
// Reply 2020: a decoration's jewel slot opened or not.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveOpenDECslot : public CPacket {
public:
    CmdReceiveOpenDECslot(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    bool opened = false;
    int decorationId = 0;

private:
    bool complete = false;
};
