#pragma once
// Reply 9002: header only; the error byte says whether the deployment was accepted.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveConfirm : public CPacket {
public:
    CmdReceiveConfirm(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

private:
    bool complete = false;
};
