#pragma once
// Replies 7018 and 7019: who won a medal, and who won a statue of which kind, with the server time
// of each; the city's ticker shows the recent ones.
#include "Engine/Network/packet/CPacket.h"

#include <string>
#include <vector>

struct EventNoticeEntry {
    std::string name;
    int kind = 0; // the statue's item type; 0 in the medal list
    long long time = 0;
};

// A byte count, then per entry: string name, double time.
class CmdReceiveMedalList : public CPacket {
public:
    CmdReceiveMedalList(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }
    std::vector<EventNoticeEntry> list;

private:
    bool complete = false;
};

// A byte count, then per entry: string name, byte kind, double time.
class CmdReceiveStatueList : public CPacket {
public:
    CmdReceiveStatueList(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }
    std::vector<EventNoticeEntry> list;

private:
    bool complete = false;
};
