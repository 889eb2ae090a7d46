#pragma once
// Reply 1040: the player's uranium.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveUpdateUranium : public CPacket {
public:
    CmdReceiveUpdateUranium(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int amount = 0;

private:
    bool complete = false;
};
