// Requests of the clan, its chat and its mail that the clan pages, the chat panel and the share
// dialog send.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/CmdSendChangeHoly.h"
#include "Game/Network/Clan/CmdSendChangeMemberTitle.h"
#include "Game/Network/Clan/CmdSendCreateClan.h"
#include "Game/Network/Clan/CmdSendGetClanDetail.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/ServerCommunication.h"

#include <string>

namespace {

using request_sending::sendGeneric;
// A packet of its own class for the command.
template <class T, class F> void send(ServerCommunication* s, int command, F body) {
    request_sending::sendAs<T>(s, command, body);
}

} // namespace

void ServerCommunication::sendRequestTroop(const std::string& text) {
    sendGeneric(this, clan_cmd::REQUEST_TROOP, [&](CPacket& p) { p.putString(text); });
}

void ServerCommunication::sendCreateClan(const ClanInfoStruct& clan) {
    // One creation at a time: a second waits for the answer to the first.
    if (clanRequestPending) return;
    clanRequestPending = true;
    send<CmdSendCreateClan>(this, clan_cmd::CREATE_CLAN, [&](CmdSendCreateClan& p) { p.putData(clan); });
}

void ServerCommunication::sendEditClan(const ClanInfoStruct& clan) {
    send<CmdSendCreateClan>(this, clan_cmd::EDIT_CLAN, [&](CmdSendCreateClan& p) { p.putData(clan); });
}

void ServerCommunication::sendGetClan() { sendCustomMessage(clan_cmd::GET_CLAN); }

void ServerCommunication::sendJoinClan(int clanId, const std::string& message) {
    // A join while a creation is unanswered could leave the player in two clans.
    if (clanRequestPending) return;
    send<CmdSendGetClanDetail>(this, clan_cmd::JOIN_CLAN, [&](CPacket& p) {
        p.putInt(clanId);
        p.putString(message);
    });
}

void ServerCommunication::sendLeaveClan() { sendCustomMessage(clan_cmd::LEAVE_CLAN); }

void ServerCommunication::sendKickMemberTitle(int userId) {
    sendGeneric(this, clan_cmd::KICK_MEMBER, [&](CPacket& p) { p.putInt(userId); });
}

void ServerCommunication::sendChangeMemberTitle(int userId, int title) {
    send<CmdSendChangeMemberTitle>(this, clan_cmd::CHANGE_MEMBER_TITLE, [&](CPacket& p) {
        p.putInt(userId);
        p.putByte(title);
    });
}

void ServerCommunication::sendGetRequestTroop() { sendCustomMessage(clan_cmd::GET_REQUEST_TROOP); }

void ServerCommunication::searchClan(const std::string& text) {
    sendGeneric(this, clan_cmd::SEARCH_CLAN, [&](CPacket& p) { p.putString(text); });
}

void ServerCommunication::sendChangeHoly(const std::string& godCode) {
    send<CmdSendChangeHoly>(this, clan_cmd::CHANGE_HOLY, [&](CPacket& p) { p.putString(godCode); });
}

void ServerCommunication::sendUpgradeClanSkill(int skill) {
    sendGeneric(this, clan_cmd::UPGRADE_CLAN_SKILL, [&](CPacket& p) { p.putByte(skill); });
}

void ServerCommunication::sendGetClanMsg() { sendCustomMessage(mail_cmd::GET_CLAN_CHAT); }

void ServerCommunication::sendShareCmd(int replayId, bool flag, const std::string& message) {
    sendGeneric(this, mail_cmd::SHARE_REPLAY, [&](CPacket& p) {
        p.putInt(replayId);
        p.putString(message);
        p.putByte(flag ? 1 : 0);
    });
}

void ServerCommunication::sendChooseGod(int godNumber) {
    const std::string code = "ARM_" + std::to_string(godNumber);
    // The answer names no god: the chosen one is known before it comes.
    GameDataMgr::getInstance()->godCode = code;
    sendGeneric(this, clan_cmd::CHOOSE_GOD, [&](CPacket& p) { p.putString(code); });
}

void ServerCommunication::sendAnswerJoinRequest(int userId, bool accept) {
    sendGeneric(this, clan_cmd::ANSWER_JOIN_REQUEST, [&](CPacket& p) {
        p.putInt(userId);
        p.putByte(accept ? 1 : 0);
    });
}
