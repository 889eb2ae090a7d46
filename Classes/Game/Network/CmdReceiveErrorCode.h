#pragma once
// A reply read by its header only; its handler reads the rest of the body itself.
#include "Game/Network/HeaderOnlyReply.h"

class CmdReceiveErrorCode : public HeaderOnlyReply {
public:
    CmdReceiveErrorCode(const char* bytes, int count) : HeaderOnlyReply(bytes, count, "CmdReceiveErrorCode") {}
};
