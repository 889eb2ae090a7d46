// Requests of the clans.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/Player/CmdSendVisitFriend.h"
#include "Game/Network/Clan/CmdSendDonateTroop.h"
#include "Game/Network/Clan/CmdSendGetClanDetail.h"
#include "Game/Network/ServerCommunication.h"

// Turns four clan actions into requests to the server. Each function allocates a packet, gives it
// a command id, writes the body, packs it and hands it to waitToSend. The packet class and the
// command are chosen separately, so scouting a war city reuses the friend visit packet under
// WAR_CITY_INFO.
void ServerCommunication::sendGetClanDetail(int clanId) {
    auto* packet = new CmdSendGetClanDetail();
    packet->setCommandId(static_cast<short>(clan_cmd::GET_CLAN_DETAIL));
    packet->putInt(clanId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendGetMatchTournament(int clanId) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_war_cmd::WAR_INFO));
    packet->putInt(clanId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendScoutPlayer(int userId) {
    auto* packet = new CmdSendVisitFriend();
    packet->setCommandId(static_cast<short>(clan_war_cmd::WAR_CITY_INFO));
    packet->putInt(userId);
    packet->pack();
    waitToSend(packet);
}

// The first argument is unnamed and goes nowhere; only the receiver and the troop reach putData,
// which writes the body itself.
void ServerCommunication::sendDonateTroop(int, int receiver, const TroopStruct& troop) {
    auto* packet = new CmdSendDonateTroop();
    packet->setCommandId(static_cast<short>(clan_cmd::DONATE_TROOP));
    packet->putData(receiver, troop);
    packet->pack();
    waitToSend(packet);
}
