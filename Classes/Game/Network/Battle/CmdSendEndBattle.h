#pragma once
// Request 9003: the end-of-battle report with the deployments still pending.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Battle/BattleCommands.h"

#include <string>
#include <vector>

class CmdSendAddTroop;

class CmdSendEndBattle : public CPacket {
public:
    static constexpr int kCapacity = 3000;
    CmdSendEndBattle() : CPacket(kCapacity) { setCommandId(battle_cmd::END_BATTLE); }

    // Tick, stars, gold, elixir, dark elixir, trophy change, percentage, checksum text,
    // deployment count, then the pending deployments (destroyed and removed from the list). The
    // packet grows to its content. Records that would not fit one frame stay pending: the
    // sender reports them in acknowledgements first (see fitsWhole).
    void putData(int tick, std::vector<CmdSendAddTroop*>* pending, int stars, int gold, int elixir, int darkElixir,
                 int trophy, int percentage, std::string checkSum, int deployments);

    // How many pending records an end report with this checksum text can carry in one frame.
    static size_t capacityFor(const std::vector<CmdSendAddTroop*>& pending, const std::string& checkSum);
};
