#pragma once
// The bodies of the clan challenge's replies and broadcasts (15029, 15030, 15032 to 15037). Each
// reader fills its record only from a body read whole; a short body or a lying count gives false.
#include "Engine/Network/packet/MessageBuffer.h"
#include "Game/ClanWar/DataChallenge.h"
#include "Game/Network/Social/SocialRecords.h"

#include <string>
#include <vector>

namespace challenge_records {

// 15029: the own challenge and the challenges received (kind 1, their status from the reply).
struct ChallengeState {
    int matchedClanId = 0;
    int targetClanId = 0;
    std::string targetClanName;
    int targetMemberCount = 0;
    std::vector<DataChallenge> received;
};
bool readState(MessageBuffer& in, ChallengeState& state);

// 15030: a clan's members (user id, name, town-hall level, level, trophies).
bool readMembers(MessageBuffer& in, std::vector<InGameDunmarchUser>& members);

// 15032 (a challenge to the own clan) and 15033 (the own challenge went out): clan id, name, n.
struct ChallengeNotice {
    int clanId = 0;
    std::string clanName;
    int memberCount = 0;
};
bool readNotice(MessageBuffer& in, ChallengeNotice& notice);

// 15034: the answer to the own challenge; 15035: the own leader's answer to that clan's.
struct ChallengeAnswer {
    bool accepted = false;
    int clanId = 0;
};
bool readAnswer(MessageBuffer& in, ChallengeAnswer& answer, bool withClan);

// 15037: that clan cancelled its challenge.
bool readCancelled(MessageBuffer& in, int& clanId);

} // namespace challenge_records
