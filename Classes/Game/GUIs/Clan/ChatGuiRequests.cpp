/*
 * Keeps the clan chat's troop requests in step with the server's messages. A new request replaces
 * that member's earlier line, and a donation message is applied troop by troop: updateRequest
 * raises the filled space of the line and takes the line away once it is full. The ChatGui methods
 * share clanLines and find their line in it through findRequest. The two Utility helpers read back
 * what this player has given to a line.
 */
#include "Game/GUIs/Clan/ChatGui.h"

// The clan lines' troop requests: one open request per member, and the donations that fill it.
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/Clan/ClanReplyReaders.h"

#include <algorithm>

int Utility::getTotalDonated(const DataChat& line) {
    int total = 0;
    for (const TroopStruct& t : line.donatedByMe) total += t.count;
    return total;
}

int Utility::donatedType(const DataChat& line, const std::string& type) {
    for (const TroopStruct& t : line.donatedByMe)
        if (t.type == type) return t.count;
    return 0;
}

// The pointer leads into clanLines itself, so callers edit the line in place and must drop the
// pointer once that line is erased. Null means the member has no open request.
DataChat* ChatGui::findRequest(int userId) {
    for (DataChat& l : clanLines)
        if (l.kind == DataChat::kTroopRequest && l.userId == userId) return &l;
    return nullptr;
}

void ChatGui::onGetNewRequest(const CmdReceiveRequestTroopMsg& reply) {
    // A member has one open request: the new one replaces the old.
    removePreviousRequest(reply.userId);
    DataChat line;
    line.kind = DataChat::kTroopRequest;
    line.userId = reply.userId;
    line.text = reply.text;
    line.donated = reply.donated;
    line.capacity = reply.capacity;
    line.time = Utility::getCurTime();
    line.level = clanLevelOf(reply.userId);
    addClanLine(std::move(line));
    if (mode == kClanMode) doUpdateChat();
}

// Also ends a request that has been filled. Without an open request it does nothing, so callers
// need not check first.
void ChatGui::removePreviousRequest(int userId) {
    const DataChat* line = findRequest(userId);
    if (!line) return;
    eraseClanLine(line);
    if (mode == kClanMode) doRemoveChat();
}

void ChatGui::updateRequest(int userId, const TroopStruct& troop, bool mine) {
    DataChat* line = findRequest(userId);
    if (!line) return;
    // Filled space is counted in housing space, not in heads: 3 troops of space 5 add 15.
    line->donated += troop.count * JsonMgr::getInstance()->getHousingSpace(troop.type);
    if (mine) {
        auto same = std::find_if(line->donatedByMe.begin(), line->donatedByMe.end(),
                                 [&](const TroopStruct& t) { return t.type == troop.type && t.level == troop.level; });
        if (same != line->donatedByMe.end())
            same->count += troop.count;
        else
            line->donatedByMe.push_back(troop);
        // The open donation dialog shows what the player has given so far.
        DonateTroopGui* dialog = DonateTroopGui::getCurInstance();
        if (dialog && dialog->isOpen()) dialog->updateGui(*line);
    }
    // Must stay the last step, because the removal erases the line that the dialog update above
    // still reads. At 18 of 20, a gift of 5 makes 23 and closes the request as well.
    if (line->donated >= line->capacity) removePreviousRequest(userId);
}

void ChatGui::onGetDonateTroopMsg(const CmdReceiveDonatedTroopMsg& reply) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const int me = data->myInfo.userId;
    for (const TroopStruct& troop : reply.troops) {
        if (reply.receiverId == me) {
            updateRequest(reply.receiverId, troop, false);
            if (auto* castle = dynamic_cast<ClanCastleObject*>(data->getBuilding("CLC_1")))
                castle->addDonatedTroop(troop, reply.donorId);
        } else if (reply.donorId == me) {
            // The troops leave the army; never more than it holds.
            for (TroopStruct& own : data->troopList)
                if (own.type == troop.type) own.count = std::max(0, own.count - troop.count);
            data->notifyTroopsChanged();
            updateRequest(reply.receiverId, troop, true);
            if (DonateTroopGui* dialog = DonateTroopGui::getCurInstance()) dialog->donationArrived();
            if (CityMgr* city = CityMgr::getCurInstance()) city->cityTroopGoAway(troop.type);
            const int housing = troop.count * JsonMgr::getInstance()->getHousingSpace(troop.type);
            data->addExp(housing);
            data->updateDonoteTroopAchievement(housing);
        } else {
            updateRequest(reply.receiverId, troop, false);
        }
    }
    // One reload serves the whole batch of troops.
    reloadKeepingOffset();
}
