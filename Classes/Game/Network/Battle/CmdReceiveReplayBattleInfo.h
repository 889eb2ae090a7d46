#pragma once
// Reply 9011: the record of a battle to replay.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Replay/ReplayRecord.h"

class CmdReceiveReplayBattleInfo : public CPacket {
public:
    CmdReceiveReplayBattleInfo(const char* bytes, int count) : CPacket(bytes, count) {}

    bool readData();
    bool isComplete() const { return complete; }

    ReplayRecord record;

private:
    bool readBody();
    bool complete = false;
};
