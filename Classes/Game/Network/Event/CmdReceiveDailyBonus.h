#pragma once
// Reply 7004: the seven-day log-in bonus. The day number, then the days already received.
#include "Engine/Network/packet/CPacket.h"

#include <vector>

class CmdReceiveDailyBonus : public CPacket {
public:
    CmdReceiveDailyBonus(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int dayNumber = 0;
    std::vector<int> receivedDays;

private:
    bool complete = false;
};
