#pragma once
// Reply 11014: header only; the player data reads the barrack records from the body itself.
#include "Game/Network/HeaderOnlyReply.h"

class CmdReceiveUpdateBarrack : public HeaderOnlyReply {
public:
    CmdReceiveUpdateBarrack(const char* bytes, int count) : HeaderOnlyReply(bytes, count, "CmdReceiveUpdateBarrack") {}
};
