#pragma once
// Reply 37: the server closes the connection; the error byte says why.
#include "Game/Network/HeaderOnlyReply.h"

class CmdReceiveConnectionLost : public HeaderOnlyReply {
public:
    CmdReceiveConnectionLost(const char* bytes, int count)
        : HeaderOnlyReply(bytes, count, "CmdReceiveConnectionLost") {}
};
