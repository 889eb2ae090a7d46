#pragma once
// Reply 12002: the SMS that pays the transaction the server opened.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdReceiveTransitionSMS : public CPacket {
public:
    CmdReceiveTransitionSMS(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    std::string text;
    int number = 0;

private:
    bool complete = false;
};
