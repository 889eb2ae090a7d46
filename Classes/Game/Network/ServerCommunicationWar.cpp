// Requests of the farm ranking, the world map, the clan war and tournament, and the friends.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Clan/TopClanMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/MapObject.h"
#include "Game/Network/Clan/CmdSendDonateTroop.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ClanWar/CmdCombatRegister.h"
#include "Game/Network/ClanWar/CmdSendSetupClanMemberTournament.h"
#include "Game/Network/ClanWar/CmdSendTournamentBet.h"
#include "Game/Network/ClanWar/CmdSendTournamentReceiveBonusBet.h"
#include "Game/Network/Friend/FriendCommands.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Tournament/TournamentCommands.h"
#include "Game/Views/LayoutEditorView.h"
#include "Game/Network/WorldMap/CmdSendReceiveGiftDevoteUranium.h"
#include "Game/Network/WorldMap/WorldMapCommands.h"
#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace {

using request_sending::sendAs;
using request_sending::sendGeneric;

// The defences whose mode the clan-war layout carries.
bool hasMode(const std::string& type) {
    for (const char* code : {"DEF_6", "DEF_7", "TRA_6", "TRA_7", "DEF_9", "DEF_10"})
        if (type == code) return true;
    return false;
}

bool hasDirection(const std::string& type) { return type == "DEF_11"; }

const std::vector<MapObject*>& buildings() { return GameDataMgr::getInstance()->getBuildingList(); }

} // namespace

void ServerCommunication::sendGetTopFarm() { sendCustomMessage(tournament_cmd::TOP_FARM); }

void ServerCommunication::sendReceiveGiftTop() { sendCustomMessage(tournament_cmd::RECEIVE_GIFT_TOP); }

void ServerCommunication::sendGetLastTop() { sendCustomMessage(tournament_cmd::LAST_TOP); }

void ServerCommunication::sendHarvestUrainum(int islandId) {
    // The field writer borrows islandId by reference, so it is valid only while this call runs;
    // the same holds for the other [&] writers here.
    sendGeneric(this, world_map_cmd::HARVEST_URANIUM, [&](CPacket& p) { p.putInt(islandId); });
}

void ServerCommunication::sendHelpOccupy(int island) {
    sendGeneric(this, world_map_cmd::HELP_OCCUPY, [&](CPacket& p) { p.putInt(island); });
}

void ServerCommunication::sendReceiveUraniumDevoteGift(int rank) {
    sendAs<CmdSendReceiveGiftDevoteUranium>(this, world_map_cmd::URANIUM_DEVOTE_GIFT,
                                            [&](CPacket& p) { p.putInt(rank); });
}

// Donates one unit per call: whatever count the given troop has, the packet carries 1, so a stack
// of 5 takes five calls. The copy is needed because the caller's troop is const and keeps its own
// count. The first argument is unnamed and plays no part.
void ServerCommunication::sendDonateTroopClanWar(int, int receiver, const TroopStruct& troop) {
    TroopStruct one = troop;
    one.count = 1;
    auto* packet = new CmdSendDonateTroop();
    packet->setCommandId(static_cast<short>(clan_war_cmd::DONATE_TROOP));
    packet->putData(receiver, one);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendClanWarRemoveTroop(const TroopStruct& troop) {
    sendGeneric(this, clan_war_cmd::REMOVE_TROOP, [&](CPacket& p) {
        p.putString(troop.type);
        p.putByte(troop.level);
        p.putShort(static_cast<short>(troop.count));
    });
}

// Builds the layout message in two passes: the first counts and measures, the second writes. Both
// skip what the editor ignores, and the two tests must stay alike, or the leading count would not
// match the records behind it. With every building ignored the message is a lone count of 0. The
// caller receives the packet packed but not sent.
CPacket* ServerCommunication::createMsgEditMapClan() {
    const LayoutEditorView& editor = LayoutEditorView::get();
    int n = 0;
    int bytes = 4;
    for (const MapObject* o : buildings()) {
        if (editor.isIgnore(o)) continue;
        ++n;
        // One record is the id (4), the type (2 plus its characters) and two position bytes. A
        // building of type DEF_11 takes 4 + 2 + 6 + 1 + 1 = 14 bytes, so two of them with the
        // count make 32. A field added to the second pass must be added to this sum.
        bytes += 4 + 2 + static_cast<int>(o->type.size()) + 1 + 1;
    }
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::EDIT_MAP));
    // A big base outgrows the generic capacity (about 768 objects); the body is sized to it.
    packet->reserveBody(bytes);
    packet->putInt(n);
    for (const MapObject* o : buildings()) {
        if (editor.isIgnore(o)) continue;
        packet->putInt(o->id);
        packet->putString(o->type);
        packet->putByte(o->posX);
        packet->putByte(o->posY);
    }
    engine::log("PACK SIZE: %d", packet->getSize());
    packet->pack();
    return packet;
}

// Lists the buildings that hasMode accepts, as a count and then an id and type for each. Unlike
// the layout message it does not consult the editor's ignore list.
CPacket* ServerCommunication::createMsgModeDefMapClan() {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::MODE_DEF_MAP));
    int n = 0;
    // The bool adds 0 or 1, so 10 buildings with 3 matches give n = 3.
    for (const MapObject* o : buildings()) n += hasMode(o->type);
    packet->putByte(n);
    for (const MapObject* o : buildings()) {
        if (!hasMode(o->type)) continue;
        packet->putInt(o->id);
        packet->putString(o->type);
    }
    packet->pack();
    return packet;
}

CPacket* ServerCommunication::createMsgDirectionMapClan() {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::DIRECTION_MAP));
    int n = 0;
    for (const MapObject* o : buildings()) n += hasDirection(o->type);
    packet->putByte(n);
    for (const MapObject* o : buildings()) {
        // The same test as in the count above; the record can leave the type out because a single
        // type passes it.
        if (!hasDirection(o->type)) continue;
        packet->putInt(o->id);
        packet->putByte(o->direction);
    }
    packet->pack();
    return packet;
}

// Builds and stores all three map messages, then chooses: either the stored set goes out now, or
// just MAP_READY is sent and the set waits in the store.
void ServerCommunication::sendEditMapClan() {
    // Storing comes first because sendStoredClanMapRequests takes no arguments and works from what
    // was stored. C++ does not fix the order in which the three builders run, so none may depend
    // on another.
    storeClanMapRequests(createMsgEditMapClan(), createMsgModeDefMapClan(), createMsgDirectionMapClan());
    const ClanWarMgr* war = ClanWarMgr::getInstance();
    const GameDataMgr* data = GameDataMgr::getInstance();
    const bool changed = war->checkSendUpdate() || war->checkStatusDEC();
    // When changed is false the maps go at once. Otherwise one of three tests must pass: a
    // preparation day with an opponent (id other than -1), the registration day with its flag at
    // 1, or the tournament. Register date 3 with weekday 3 and flag 1 sends; with weekday 4 that
    // test fails and the tournament decides.
    bool now = !changed || (war->isPrepareDay() && war->getOpponentClanId() != -1);
    // A configuration without a registration day has none to match.
    if (!now)
        now = war->getRegisterDate() >= 0 && war->getWeekDay() == war->getRegisterDate() && war->getRegisterFlag() == 1;
    if (!now) now = TopClanMgr::getInstance()->isPlayingClan(data->myInfo.clan.id) && data->isClanTournamentEvent();
    if (now)
        sendStoredClanMapRequests();
    else
        sendCustomMessage(clan_war_cmd::MAP_READY);
}

void ServerCommunication::sendAttackEnemy(int target) {
    sendGeneric(this, clan_war_cmd::ATTACK_ENEMY, [&](CPacket& p) {
        p.putInt(target);
        p.putInt(scaleFlag());
    });
}

void ServerCommunication::sendReplayClanWar(int battle) {
    sendGeneric(this, clan_war_cmd::REPLAY_CLAN_WAR, [&](CPacket& p) { p.putInt(battle); });
}

void ServerCommunication::sendRequestName(const std::string& request) {
    sendGeneric(this, clan_war_cmd::REQUEST_TROOP, [&](CPacket& p) { p.putString(request); });
}

void ServerCommunication::sendSetupClanMemberTournament(std::vector<TopWorldClanMember>* members) {
    auto* packet = new CmdSendSetupClanMemberTournament();
    packet->setCommandId(static_cast<short>(clan_war_cmd::SETUP_TOURNAMENT_MEMBERS));
    packet->putData(members);
    packet->pack();
    waitToSend(packet);
}

// First and fourth travel as one byte each, second and third as ints, so only the middle two can
// take large values.
void ServerCommunication::sendTournamentBet(int first, int second, int third, int fourth) {
    sendAs<CmdSendTournamentBet>(this, clan_war_cmd::TOURNAMENT_BET, [&](CPacket& p) {
        p.putByte(first);
        p.putInt(second);
        p.putInt(third);
        p.putByte(fourth);
    });
}

void ServerCommunication::sendClanTournamentReceiveBonusBet(int bet) {
    sendAs<CmdSendTournamentReceiveBonusBet>(this, clan_war_cmd::TOURNAMENT_BONUS_BET,
                                             [&](CPacket& p) { p.putInt(bet); });
}

void ServerCommunication::sendGetChallengeRequestDetail(int requestId) {
    sendGeneric(this, clan_war_cmd::CHALLENGE_DETAIL, [&](CPacket& p) { p.putInt(requestId); });
}

void ServerCommunication::sendMakeFriend(int userId, const std::string& message) {
    sendGeneric(this, friend_cmd::MAKE_FRIEND, [&](CPacket& p) {
        p.putInt(userId);
        p.putString(message);
    });
}

void ServerCommunication::sendResponeFriendRequest(int userId, bool accept) {
    sendGeneric(this, friend_cmd::ANSWER_FRIEND_REQUEST, [&](CPacket& p) {
        p.putInt(userId);
        p.putByte(accept ? 1 : 0);
    });
}

void ServerCommunication::sendUnFriend(int userId) {
    sendGeneric(this, friend_cmd::UNFRIEND, [&](CPacket& p) { p.putInt(userId); });
}

// Returns true once the packet is handed to waitToSend, which says nothing about the server's
// answer. An empty list shows the player a tip, while a list that putData rejects is just logged.
bool ServerCommunication::sendRegisterWar(int clanId, const std::vector<int>& memberIds) {
    if (memberIds.empty()) {
        if (CityMgr* city = CityMgr::getInstance()) city->showMessageBox("thongbao", "L_MEMBER_TIP");
        return false;
    }
    auto* packet = new CmdCombatRegister();
    packet->setCommandId(static_cast<short>(clan_war_cmd::REGISTER_WAR));
    if (!packet->putData(clanId, memberIds)) {
        engine::log("war registration of %zu members not sent: a byte counts %d", memberIds.size(),
                    CmdCombatRegister::kMaxMembers);
        // The packet has not reached waitToSend yet, so this method still owns it and has to free
        // it before leaving.
        delete packet;
        return false;
    }
    packet->pack();
    waitToSend(packet);
    return true;
}

// A refusal uses the same command as an acceptance: the byte where sendChallengeList puts the
// member count is 0, and no ids follow.
void ServerCommunication::sendRejectChallenge(int challenge) {
    sendGeneric(this, clan_war_cmd::CHALLENGE_RESPONSE, [&](CPacket& p) {
        p.putInt(challenge);
        p.putByte(0);
    });
}

bool ServerCommunication::sendChallengeMembers(int challenge, const std::vector<int>& memberIds) {
    return sendChallengeList(clan_war_cmd::CHALLENGE_RESPONSE, challenge, memberIds);
}

bool ServerCommunication::sendChallenge(int targetClanId, const std::vector<int>& memberIds) {
    return sendChallengeList(clan_war_cmd::CHALLENGE, targetClanId, memberIds);
}

// Shared by answering and issuing a challenge. The second argument is a challenge id under
// CHALLENGE_RESPONSE and the target clan's id under CHALLENGE, and it leads the message in both
// cases. True means the request was passed on, false that nothing was sent.
bool ServerCommunication::sendChallengeList(int command, int challenge, const std::vector<int>& memberIds) {
    // The count is the decision byte: none would read as a refusal, more than 255 as fewer.
    if (memberIds.empty() || memberIds.size() > static_cast<size_t>(CmdCombatRegister::kMaxMembers)) {
        engine::log("challenge %d not taken: %zu members chosen", challenge, memberIds.size());
        return false;
    }
    sendGeneric(this, command, [&](CPacket& p) {
        p.putInt(challenge);
        // The test above keeps the size within 1 to 255, so the byte holds it exactly. Three
        // members give the challenge, the byte 3 and three ids.
        p.putByte(static_cast<int>(memberIds.size()));
        for (int id : memberIds) p.putInt(id);
    });
    return true;
}

void ServerCommunication::sendGetMessages() { sendCustomMessage(friend_cmd::GET_MESSAGES); }

void ServerCommunication::sendGetGiftInfo() { sendCustomMessage(friend_cmd::GIFT_INFO); }

void ServerCommunication::sendMessage(int receiverId, const std::string& text) {
    sendGeneric(this, friend_cmd::SEND_MESSAGE, [&](CPacket& p) {
        p.putInt(receiverId);
        p.putString(text);
    });
}

void ServerCommunication::sendDeleteMessage(int messageId) {
    sendGeneric(this, friend_cmd::DELETE_MESSAGE, [&](CPacket& p) {
        p.putInt(1);
        p.putInt(messageId);
    });
}

void ServerCommunication::sendFriendGift(int friendUserId) {
    sendGeneric(this, friend_cmd::SEND_GIFT, [&](CPacket& p) { p.putInt(friendUserId); });
}

// Sends the chosen gift as its position among the non-negative fields, not as its raw index. False
// means that the index is out of range or the gift is too near its end, and nothing was sent.
bool ServerCommunication::sendReceiveMessageGift(const std::vector<int>& giftFields, size_t chosen,
                                                 long long messageTime, long long now) {
    // Both times and these limits share one unit. With messageTime 1000 the gift ends at 87400: at
    // now = 87389 there are 11 left and it is sent, at 87390 there are 10 and it is refused.
    constexpr long long kGiftLifetime = 86400;
    constexpr long long kGiftMargin = 10;
    // The index is unsigned, so a negative int passed in becomes huge and is stopped here, as is
    // any index into an empty list.
    if (chosen >= giftFields.size()) return false;
    // A gift about to lapse would be refused by the server anyway.
    if (messageTime + kGiftLifetime - now <= kGiftMargin) return false;
    int position = 0;
    // Negative fields before the chosen one take no position, while 0 does. For {5, -1, 0, 7} and
    // chosen 3 the fields 5 and 0 count, so position is 2.
    for (size_t i = 0; i < chosen; ++i) {
        if (giftFields[i] >= 0) ++position;
    }
    sendGeneric(this, friend_cmd::MESSAGE_ACTION, [&](CPacket& p) { p.putByte(position); });
    return true;
}

void ServerCommunication::sendInvite(int pontixCount, int facebookCount) {
    sendGeneric(this, friend_cmd::INVITE, [&](CPacket& p) {
        p.putByte(pontixCount);
        p.putByte(facebookCount);
    });
}

void ServerCommunication::sendInviteReward(int reward) {
    sendGeneric(this, friend_cmd::INVITE_REWARD, [&](CPacket& p) { p.putInt(reward); });
}
