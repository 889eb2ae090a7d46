/*
 * Carries the clan skills of the player in userId; they are filled only when readData succeeds
 * with error byte 0.
 */
#pragma once
// Reply 1045: a player's clan skills.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/ClanSkillStruct.h"

#include <vector>

class CmdReceiveClanSkillInfo : public CPacket {
public:
    CmdReceiveClanSkillInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    bool readData();
    bool isComplete() const { return complete; }

    int userId = 0;
    std::vector<ClanSkillStruct> skills;

private:
    bool complete = false;
};
