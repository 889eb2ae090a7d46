#pragma once
// Reply 1001: the player's profile and the server time.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/UserInfoStruct.h"

#include <string>

class CmdReceiveGetPlayerInfo : public CPacket {
public:
    // The profile's source text for account source 14.
    static std::string source14Label;

    CmdReceiveGetPlayerInfo(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when the body is short.
    bool readData();
    bool isComplete() const { return complete; }

    UserInfoStruct info;
    long long serverTime = 0;
    bool firstFlag = false;
    long long gratefulStart = 0;
    long long gratefulEnd = 0;
    long long installedTime = 0;
    bool specialShowCharging = false;

private:
    bool complete = false;
};
