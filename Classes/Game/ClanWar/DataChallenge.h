#pragma once
// One clan challenge: a challenge the own clan received from a clan, or the own clan's challenge
// to one. A plain value, copied whole.
#include <string>

struct DataChallenge {
    static constexpr int kReceived = 1;
    static constexpr int kOwn = 2;
    static constexpr int kWaiting = 0;
    static constexpr int kAccepted = 1;
    static constexpr int kRejected = 2;
    static constexpr int kCancelled = 3;

    std::string clanName; // the other clan
    int clanId = 0;
    int memberCount = 0; // members per side
    int kind = kReceived;
    int status = kWaiting;

    bool operator==(const DataChallenge& o) const {
        return clanName == o.clanName && clanId == o.clanId && memberCount == o.memberCount && kind == o.kind &&
               status == o.status;
    }
};
