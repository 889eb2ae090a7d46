#pragma once
// A deployment of a battle. It is itself the 9002 packet of the battle's first deployment; the
// later ones travel inside acknowledgements and the end report.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Battle/BattleCommands.h"

#include <string>

class CmdSendAddTroop : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendAddTroop() : CPacket(kCapacity) { setCommandId(battle_cmd::ADD_TROOP); }

    // Code, cell, tick, sequence: the body of request 9002.
    void putData() {
        putString(code);
        putInt(cell);
        putInt(tick);
        putInt(sequence);
    }
    // Bytes the record takes in an acknowledgement or end report (code, cell, tick, sequence).
    int reportBytes() const { return 2 + static_cast<int>(code.size()) + 4 * 3; }

    std::string code; // troop or spell code, "Clan", or "S_" + hero code
    int cell = 0;
    int tick = 0;
    int sequence = 0;
};
