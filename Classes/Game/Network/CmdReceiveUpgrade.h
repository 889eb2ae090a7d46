#pragma once
// Replies 2001, 2003 and 2014: an object's new job start time (2003 may carry one more bool,
// read by the dispatcher for decorations).
#include "Engine/Network/packet/CPacket.h"

class CmdReceiveUpgrade : public CPacket {
public:
    CmdReceiveUpgrade(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    long long time = 0;

private:
    bool complete = false;
};
