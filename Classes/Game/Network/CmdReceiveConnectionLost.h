#pragma once
// Reply 37: the server closes the connection; the error byte says why.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveConnectionLost : public CPacket {
public:
    CmdReceiveConnectionLost(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

private:
    bool complete = false;
};
