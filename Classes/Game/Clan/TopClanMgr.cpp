#include "Game/Clan/TopClanMgr.h"

#include "Game/Network/ClanWar/ClanWarCommands.h"
#include "Game/Network/ServerCommunication.h"

void TopClanMgr::getClanTournamentInfo() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_INFO);
}

void TopClanMgr::getClanTournamentMember() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_MEMBERS);
}

void TopClanMgr::loadTournamentBet() {
    ServerCommunication::getInstance()->sendCustomMessage(clan_war_cmd::TOURNAMENT_BETS);
}

bool TopClanMgr::isPlayingClan(int clanId) const {
    for (const TournamentClan& c : tournamentClans)
        if (c.clanId == clanId) return true;
    return false;
}
