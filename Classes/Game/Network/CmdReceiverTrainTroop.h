#pragma once
// Replies 11001 to 11003: a barrack's new job start time.
#include "Engine/Network/packet/CPacket.h"

class CmdReceiverTrainTroop : public CPacket {
public:
    CmdReceiverTrainTroop(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    long long time = 0;

private:
    bool complete = false;
};
