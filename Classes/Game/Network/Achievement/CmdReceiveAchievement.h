#pragma once
// Reply 8002: the player's achievements, each with its step, completion mark and progress.
#include "Engine/Network/packet/CPacket.h"

#include <vector>

class CmdReceiveAchievement : public CPacket {
public:
    struct Entry {
        int id = 0;
        int level = 0;    // the step the player is on
        int finished = 0; // 0 running, 1 reward waiting, 2 collected
        int progress = 0;
    };

    CmdReceiveAchievement(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    std::vector<Entry> entries;

private:
    bool complete = false;
};
