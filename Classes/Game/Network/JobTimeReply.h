#pragma once
// The replies that carry only an object's new job start time: int object id, double time.
#include "Engine/Network/packet/CPacket.h"

class JobTimeReply : public CPacket {
public:
    // Header, then the body when the error byte is 0. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

    int objectId = 0;
    long long time = 0;

protected:
    // replyName: the class the log line of a short reply names.
    JobTimeReply(const char* bytes, int count, const char* replyName) : CPacket(bytes, count), replyName(replyName) {}

private:
    const char* replyName;
    bool complete = false;
};
