#pragma once
// Reply 13001: this week's farm ranking. The player is always in the list: when the server's
// entries do not hold the own user id, the player is appended with the own score.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/UserInfoStruct.h"

#include <string>
#include <vector>

class CmdReceiveTopFarm : public CPacket {
public:
    CmdReceiveTopFarm(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short or the
    // count lies; the list is then left empty.
    bool readData();
    bool isComplete() const { return complete; }

    // Set before reading: the player.
    int ownUserId = 0;
    std::string ownName;

    int ownScore = 0;
    int type = 0; // the ranked resource
    bool inList = false;
    std::vector<UserInfoStruct> list; // the score in trophies, no clan

private:
    bool complete = false;
};
