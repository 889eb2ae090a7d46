#pragma once
// Reply 12001: the store transaction the server opened for a purchase.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdReceiveTransitionId : public CPacket {
public:
    CmdReceiveTransitionId(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    long long transactionId = 0; // sent as a double, kept whole
    std::string appData;
    std::string secondText;

private:
    bool complete = false;
};
