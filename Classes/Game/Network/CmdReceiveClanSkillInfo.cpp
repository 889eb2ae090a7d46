/*
 * Reads a user id and a byte-counted skill list; skills is empty after a failure and after an
 * error reply.
 */
#include "Game/Network/CmdReceiveClanSkillInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveClanSkillInfo::readData() {
    complete = false;
    skills.clear();
    parseHeader();
    if (!hasOverrun() && errorCode == 0) {
        userId = getInt();
        const int n = getByte();
        // Each skill takes two bytes, so a count of 5 needs 10 left; skills was cleared above and
        // is still empty here.
        if (hasOverrun() || !reply_reading::countFits(*this, n, 2)) {
            reply_reading::reportBadBody("CmdReceiveClanSkillInfo", *this);
            return false;
        }
        for (int i = 0; i < n; ++i) {
            ClanSkillStruct s;
            s.skill = getByte();
            s.level = getByte();
            skills.push_back(s);
        }
    }
    if (hasOverrun()) {
        skills.clear();
        reply_reading::reportBadBody("CmdReceiveClanSkillInfo", *this);
        return false;
    }
    complete = true;
    return true;
}
