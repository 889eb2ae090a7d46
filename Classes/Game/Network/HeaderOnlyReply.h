#pragma once
// The replies read by their header only: the error byte is the answer, or the handler reads the
// rest of the body itself.
#include "Engine/Network/packet/CPacket.h"

class HeaderOnlyReply : public CPacket {
public:
    // The header. False (reported) when it is short.
    bool readData();
    bool isComplete() const { return complete; }

protected:
    // replyName: the class the log line of a short reply names.
    HeaderOnlyReply(const char* bytes, int count, const char* replyName)
        : CPacket(bytes, count), replyName(replyName) {}

private:
    const char* replyName;
    bool complete = false;
};
