#pragma once
// Replies 11001 to 11003: a barrack's new job start time.
#include "Game/Network/JobTimeReply.h"

class CmdReceiverTrainTroop : public JobTimeReply {
public:
    CmdReceiverTrainTroop(const char* bytes, int count) : JobTimeReply(bytes, count, "CmdReceiverTrainTroop") {}
};
