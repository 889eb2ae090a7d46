#pragma once
// Reply 13004: last week's farm ranking.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/UserInfoStruct.h"

#include <vector>

class CmdReceiveLastTop : public CPacket {
public:
    // The places that win last week's gift.
    static constexpr int kGiftPlaces = 10;

    CmdReceiveLastTop(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0. False (reported) when it is short or the
    // count lies; the list is then left empty.
    bool readData();
    bool isComplete() const { return complete; }

    // Set before reading: the player.
    int ownUserId = 0;

    bool giftReceived = false;
    int type = 0;          // the ranked resource
    bool inTopTen = false; // the own user id is among the first ten entries
    std::vector<UserInfoStruct> list;

private:
    bool complete = false;
};
