#pragma once
// Reply 9002: header only; the error byte says whether the deployment was accepted.
#include "Game/Network/HeaderOnlyReply.h"

class CmdReceiveConfirm : public HeaderOnlyReply {
public:
    CmdReceiveConfirm(const char* bytes, int count) : HeaderOnlyReply(bytes, count, "CmdReceiveConfirm") {}
};
