#include "Game/GUIs/Clan/ChatGui.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/Clan/ClanReplyReaders.h"
#include "Game/Network/Mail/ClanChatReaders.h"

#include <algorithm>

namespace {
// Display heights of the three kinds of line: a request carries its bar and button, a shared
// replay its result panel.
constexpr float kMessageHeight = 40.f;
constexpr float kRequestHeight = 80.f;
constexpr float kShareHeight = 100.f;
} // namespace

void ChatGui::removeMemberChat(int userId) {
    removedMembers.push_back(userId);
    clanLines.erase(
        std::remove_if(clanLines.begin(), clanLines.end(), [userId](const DataChat& l) { return l.userId == userId; }),
        clanLines.end());
}

float ChatGui::getSizeOfMessage(const DataChat& line) const {
    if (line.kind == DataChat::kTroopRequest) return kRequestHeight;
    if (line.kind == DataChat::kSharedReplay) return kShareHeight;
    return kMessageHeight;
}

void ChatGui::addClanLine(DataChat line) {
    line.height = getSizeOfMessage(line);
    clanLines.push_back(std::move(line));
}

void ChatGui::keepClanHistory(std::vector<DataChat> lines) {
    history = std::move(lines);
    historyKept = true;
}

void ChatGui::onGetRequestTroop(const std::vector<DataChat>& requests) {
    const std::vector<DataChat> merged = mergeClanChat(history, requests);
    for (const DataChat& line : merged) addClanLine(line);
    if (!merged.empty()) newMessageMark = GameDataMgr::getInstance()->myInfo.lastOnlineTime < merged.back().time;
    removeUnmemberChat();
    history.clear();
    historyKept = false;
}

void ChatGui::onGetNewChat(const CmdReceivedClanChatMsg& reply) {
    DataChat line = reply.line;
    line.kind = DataChat::kMessage;
    line.time = Utility::getCurTime();
    addClanLine(std::move(line));
}

void ChatGui::onGetNewShare(const CmdReceivedClanChatMsg& reply) {
    DataChat line = reply.line;
    line.kind = DataChat::kSharedReplay;
    line.time = Utility::getCurTime();
    addClanLine(std::move(line));
}

void ChatGui::removeAllDataChat() {
    clanLines.clear();
    history.clear();
    historyKept = false;
}

void ChatGui::removeUnmemberChat() {
    const std::vector<UserInfoStruct>* members = GameDataMgr::getInstance()->getClanMembers();
    // Before the member list is known nobody is taken for gone.
    if (!members) return;
    clanLines.erase(
        std::remove_if(clanLines.begin(), clanLines.end(),
                       [members](const DataChat& l) { return !GameDataMgr::getClanMember(l.userId, members); }),
        clanLines.end());
}
