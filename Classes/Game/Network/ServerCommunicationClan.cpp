// Requests of the clans.
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/Clan/CmdSendGetClanDetail.h"
#include "Game/Network/ServerCommunication.h"

void ServerCommunication::sendGetClanDetail(int clanId) {
    auto* packet = new CmdSendGetClanDetail();
    packet->setCommandId(static_cast<short>(clan_cmd::GET_CLAN_DETAIL));
    packet->putInt(clanId);
    packet->pack();
    waitToSend(packet);
}
