#pragma once
// Reply 7057: the Olympus event, stored into the Olympus manager's state once read whole with
// code 0.
//   bool daily gift; byte restarts; bool knight; byte reset tickets; five ints (attack-again
//   tickets, health, strength and speed items, spins);
//   byte n; n x (byte quest index, byte stars, byte attacks);
//   byte m; m x byte star threshold of a gift received.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Events/Olympus.h"

#include <vector>

class CmdReceiveOlympusInfo : public CPacket {
public:
    static constexpr int kQuestBytes = 3;

    using QuestResult = Olympus::QuestResult;

    CmdReceiveOlympusInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    OlympusState state;
    std::vector<QuestResult> results;
    std::vector<int> receivedGifts;

private:
    void store() const;
    bool complete = false;
};
