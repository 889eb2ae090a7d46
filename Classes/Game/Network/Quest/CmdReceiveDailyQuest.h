#pragma once
// Reply 6003: today's daily quest. Its configuration record by id and level, with the player's
// values from the server; once read whole it becomes the player state's quest.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/DailyQuestData.h"

class CmdReceiveDailyQuest : public CPacket {
public:
    // Quest id, level, four values, then the track position.
    static constexpr int kBodyBytes = 4 * 7;

    CmdReceiveDailyQuest(const char* bytes, int count) : CPacket(bytes, count) {}
    // Header, then the body when the error byte is 0; a whole body is stored through
    // GameDataMgr::setDailyQuest. A short body is reported and stores nothing.
    bool readData();
    bool isComplete() const { return complete; }

    DailyQuestData quest;

private:
    bool complete = false;
};
