#pragma once
// Request 3001 (also the clan war's 15004): one troop entry for a member's request. The level is
// not sent: the server knows the donor's.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/TroopStruct.h"

class CmdSendDonateTroop : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendDonateTroop() : CPacket(kCapacity) {}
    // The receiver, one entry, its type code and the low eight bits of its count.
    void putData(int receiver, const TroopStruct& troop) {
        putInt(receiver);
        putByte(1);
        putString(troop.type);
        putByte(troop.count & 0xff);
    }
};
