#pragma once
// Requests 11001 and 11002: train or cancel troops in a barrack.
#include "Engine/Network/packet/CPacket.h"

#include <string>

class CmdSendTrainTroop : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendTrainTroop() : CPacket(kCapacity) {}
    // Barrack id, troop code, count (a short).
    void putData(int barrackId, const std::string& troop, int count) {
        putInt(barrackId);
        putString(troop);
        putShort(count);
    }
};
