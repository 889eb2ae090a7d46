/*
 * Combines seven ints from the server with the configured quest of that id and level, then stores
 * the result.
 */
#include "Game/Network/Quest/CmdReceiveDailyQuest.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Network/ReplyReading.h"

bool CmdReceiveDailyQuest::readData() {
    int id = 0, level = 0, values[4] = {}, step = 0;
    if (!reply_reading::readFixedBody(*this, "CmdReceiveDailyQuest", complete, [&] {
            id = getInt();
            level = getInt();
            for (int& v : values) v = getInt();
            step = getInt();
        }))
        return false;
    // Without a body the locals are still 0 and must not replace the stored quest.
    if (getErrorCode() != 0) return true;
    quest = JsonMgr::getInstance()->getDataDailyQuest(id, level);
    // Set after the lookup, which overwrites the whole record.
    quest.progress = values[0];
    quest.chestGroup = values[1];
    quest.chestItem = values[2];
    quest.resetCount = values[3];
    quest.step = step;
    GameDataMgr::getInstance()->setDailyQuest(quest);
    return true;
}
