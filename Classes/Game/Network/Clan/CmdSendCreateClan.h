#pragma once
// Requests 3003 (create) and 3014 (edit): the clan's description as the creation dialog made it.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/ClanInfoStruct.h"

class CmdSendCreateClan : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendCreateClan() : CPacket(kCapacity) {}
    // Badge and entry type go as bytes.
    void putData(const ClanInfoStruct& clan) {
        putString(clan.name);
        putByte(clan.avatar);
        putByte(clan.entryType);
        putInt(clan.requiredTrophies);
        putString(clan.description);
    }
};
