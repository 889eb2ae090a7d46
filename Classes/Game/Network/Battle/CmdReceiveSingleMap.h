#pragma once
// Reply 9009: the single-player map.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/PointMapStruct.h"

#include <vector>

class CmdReceiveSingleMap : public CPacket {
public:
    CmdReceiveSingleMap(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int firstValue = 0;
    std::vector<PointMapStruct> points;
    int starTotal = 0; // the sum of every point's second value

private:
    bool complete = false;
};
