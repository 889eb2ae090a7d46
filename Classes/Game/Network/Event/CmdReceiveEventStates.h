#pragma once
// Replies with the player's state in the victory-star, card and monthly-calendar events.
#include "Engine/Network/packet/CPacket.h"

#include <vector>

// Reply 7020: short count; byte n; n x (byte into list A, byte into list B). The dispatcher puts
// them into the player state.
class CmdReceiveVicStarInfo : public CPacket {
public:
    CmdReceiveVicStarInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int count = 0;
    std::vector<int> listA;
    std::vector<int> listB;

private:
    bool complete = false;
};

// Reply 7025: three ints, byte n, n x int (the card list), double time. Once read whole the card
// list replaces the player state's and GameDataMgr::setDataGiftCard takes the rest.
class CmdReceiveCardEventInfo : public CPacket {
public:
    CmdReceiveCardEventInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int firstValue = 0;
    int secondValue = 0;
    int thirdValue = 0;
    std::vector<int> cards;
    long long time = 0;

private:
    bool complete = false;
};

// Reply 7026: byte day count, short second value. Once read whole the player state takes the
// month's start (now, on the first of the month), the day count and the value, and the top-left
// panel shows "month_gift" when a day is still to be taken (count below today's day of the month)
// or the value is -1.
class CmdReceiveMonthGiftInfo : public CPacket {
public:
    CmdReceiveMonthGiftInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int dayCount = 0;
    int secondValue = 0;

private:
    bool complete = false;
};
