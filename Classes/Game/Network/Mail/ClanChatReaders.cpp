#include "Game/Network/Mail/ClanChatReaders.h"

#include "Game/Network/ReplyReading.h"

namespace {

// user id, text, time, replay id
constexpr int kHistoryLineMin = 4 + reply_reading::kStringMin + 8 + 4;

// The replay id and, when it is above 0, the rest of the share; the line's kind follows it.
void readShare(CPacket& p, DataChat& line) {
    line.share.replayId = p.getInt();
    if (line.share.replayId <= 0) return;
    line.share.opponentName = p.getString();
    line.share.opponentClanName = p.getString();
    line.share.opponentClanAvatar = p.getByte();
    line.share.percent = p.getByte();
    line.share.stars = p.getByte();
    line.share.trophies = p.getInt();
    line.share.attack = p.getBool();
    line.kind = DataChat::kSharedReplay;
}

} // namespace

bool CmdReceivedClanChatMsg::readBody() {
    line.userId = getInt();
    line.text = getString();
    readShare(*this, line);
    return true;
}

bool CmdReceivedGetClanMsg::readBody() {
    const int n = getByte();
    if (hasOverrun() || !reply_reading::countFits(*this, n, kHistoryLineMin)) return false;
    for (int i = 0; i < n; ++i) {
        DataChat line;
        line.userId = getInt();
        line.text = getString();
        line.time = getDouble();
        readShare(*this, line);
        if (hasOverrun()) return false;
        lines.push_back(std::move(line));
    }
    lastTime = getDouble();
    return true;
}
