#pragma once
// Reply 1025: a premium-currency promotion.
#include "Engine/Network/packet/CPacket.h"

class CmdReceivePromoG : public CPacket {
public:
    CmdReceivePromoG(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int firstValue = 0;
    int secondValue = 0;

private:
    bool complete = false;
};
