#pragma once
// Replies 2005 and 2006: an object's new job start time.
#include "Game/Network/JobTimeReply.h"

class CmdReceiveFinishBuilding : public JobTimeReply {
public:
    CmdReceiveFinishBuilding(const char* bytes, int count) : JobTimeReply(bytes, count, "CmdReceiveFinishBuilding") {}
};
