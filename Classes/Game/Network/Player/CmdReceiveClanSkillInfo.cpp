/*
 * Rebuilds the skill list from a count byte and two-byte entries.
 */
#include "Game/Network/Player/CmdReceiveClanSkillInfo.h"

#include "Game/Network/ReplyReading.h"

bool CmdReceiveClanSkillInfo::readData() {
    auto clear = [this] { skills.clear(); };
    return reply_reading::readHeaderAndBody(*this, "CmdReceiveClanSkillInfo", complete, clear, [this] {
        userId = getInt();
        const int n = getByte();
        // Checked before the loop, which has no overrun test of its own: 3 skills need 6 more
        // bytes.
        if (hasOverrun() || !reply_reading::countFits(*this, n, 2)) return false;
        for (int i = 0; i < n; ++i) {
            ClanSkillStruct s;
            s.skill = getByte();
            s.level = getByte();
            skills.push_back(s);
        }
        return true;
    });
}
