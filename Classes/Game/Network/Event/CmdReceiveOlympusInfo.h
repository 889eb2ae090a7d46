#pragma once
// Reply 7057: the Olympus event, stored into the Olympus manager's object once read whole.
//   bool A; byte reset count; bool C; byte reset tickets; five ints (attack-again tickets, health,
//   strength and speed items, value I);
//   byte n; n x (byte quest index, byte stars, byte attacks);
//   byte m; m x byte gift id (received).
#include "Engine/Network/packet/CPacket.h"
#include "Game/Events/OlympusState.h"

#include <vector>

class CmdReceiveOlympusInfo : public CPacket {
public:
    static constexpr int kQuestBytes = 3;

    struct QuestResult {
        int index = 0;
        int stars = 0;
        int attacks = 0;
    };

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
