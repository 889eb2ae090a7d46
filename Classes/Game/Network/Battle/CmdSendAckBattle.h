#pragma once
// Request 9012: the periodic battle acknowledgement with the deployments pending since the last.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Battle/BattleCommands.h"

#include <vector>

class CmdSendAddTroop;

class CmdSendAckBattle : public CPacket {
public:
    static constexpr int kCapacity = 3000;
    CmdSendAckBattle() : CPacket(kCapacity) { setCommandId(battle_cmd::ACK_BATTLE); }

    // Tick, then the pending deployments, which are destroyed and removed from the list. The
    // packet grows to its content; only when the records would not fit one frame does it carry
    // the front of the list and leave the rest pending for another acknowledgement.
    void putData(int tick, std::vector<CmdSendAddTroop*>* pending);
};
