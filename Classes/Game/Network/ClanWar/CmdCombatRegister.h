#pragma once
// Request 15001: the clan registers these members for the war.
#include "Engine/Network/packet/CPacket.h"

#include <vector>

class CmdCombatRegister : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    // The count goes as one byte.
    static constexpr int kMaxMembers = 255;
    CmdCombatRegister() : CPacket(kCapacity) {}
    // False (nothing written) for no member or more than a byte can count.
    bool putData(int clanId, const std::vector<int>& memberIds) {
        if (memberIds.empty() || memberIds.size() > static_cast<size_t>(kMaxMembers)) return false;
        putInt(clanId);
        putByte(static_cast<int>(memberIds.size()));
        for (int id : memberIds) putInt(id);
        return true;
    }
};
