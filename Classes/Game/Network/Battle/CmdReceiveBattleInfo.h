#pragma once
// Replies 9001 and 9013: the battle description that starts an attack.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Battle/BattleDescription.h"

class CmdReceiveBattleInfo : public CPacket {
public:
    CmdReceiveBattleInfo(const char* bytes, int count) : CPacket(bytes, count) {}

    bool readData();
    bool isComplete() const { return complete; }

    BattleDescription description;

private:
    bool readBody();
    bool complete = false;
};
