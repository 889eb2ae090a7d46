#pragma once
// The requests the client sends during a test: each with its command, its body bytes and the
// header fields the encoders set, or only their commands.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/ServerCommunication.h"

#include <vector>

namespace testing_support {

struct SentPacket {
    int command = 0;
    std::vector<char> body;
    int controller = 0;
    int capacity = 0;
    bool wait = false;
};

// Every request sent from now on lands in `into`, which starts empty. The test sets
// ServerCommunication::sendObserver back to null when it ends.
inline void recordPackets(std::vector<SentPacket>& into) {
    into.clear();
    ServerCommunication::sendObserver = [&into](const CPacket& p) {
        into.push_back({p.getCommandId(), std::vector<char>(p.getData(), p.getData() + p.getSize()),
                        p.getControllerId(), p.getCapacity(), p.isWaitForReply()});
    };
}

// Only the commands, in order, land in `into`.
inline void recordCommands(std::vector<int>& into) {
    into.clear();
    ServerCommunication::sendObserver = [&into](const CPacket& p) { into.push_back(p.getCommandId()); };
}

inline int countOf(const std::vector<int>& sent, int command) {
    int n = 0;
    for (int c : sent) n += c == command;
    return n;
}

inline int countOf(const std::vector<SentPacket>& sent, int command) {
    int n = 0;
    for (const SentPacket& s : sent) n += s.command == command;
    return n;
}

// The last request of that command; null when none went.
inline const SentPacket* lastOf(const std::vector<SentPacket>& sent, int command) {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it)
        if (it->command == command) return &*it;
    return nullptr;
}

} // namespace testing_support
