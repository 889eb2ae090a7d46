#pragma once
// Replies 2001, 2003 and 2014: an object's new job start time (2003 may carry one more bool,
// read by the dispatcher for decorations).
#include "Game/Network/JobTimeReply.h"

class CmdReceiveUpgrade : public JobTimeReply {
public:
    CmdReceiveUpgrade(const char* bytes, int count) : JobTimeReply(bytes, count, "CmdReceiveUpgrade") {}
};
