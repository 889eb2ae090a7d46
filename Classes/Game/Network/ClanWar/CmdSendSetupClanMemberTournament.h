#pragma once
// Request 15023: the members chosen for the clan tournament. No count: the server takes the ids
// until the body ends.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Clan/TopWorldClanMember.h"

#include <vector>

class CmdSendSetupClanMemberTournament : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendSetupClanMemberTournament() : CPacket(kCapacity) {}
    // The user id of every selected member, in list order.
    void putData(const std::vector<TopWorldClanMember>* members) {
        if (!members) return;
        for (const TopWorldClanMember& m : *members)
            if (m.selected) putInt(m.userId);
    }
};
