#pragma once
// The records of the clan tournament: a bracket entry, one of the player's bets and a stake option.
#include <string>

// One entry of the bracket, as the tournament reply gives it.
struct TopWorldClan {
    int clanId = 0;
    int avatar = 0;
    std::string name;
    int battleNumber = 0;
    int starNumber = 0;
    int betNumber = 0;
    int betChampionNumber = 0;
    // The resource of the player's battle bet on this clan in this round (1 gold, 2 elixir,
    // 3 dark elixir), 0 without one; kept here, never sent by the server.
    int myBetResource = 0;
    int percentDestroy = 0;

    bool operator==(const TopWorldClan& o) const {
        return clanId == o.clanId && avatar == o.avatar && name == o.name && battleNumber == o.battleNumber &&
               starNumber == o.starNumber && betNumber == o.betNumber && betChampionNumber == o.betChampionNumber &&
               myBetResource == o.myBetResource && percentDestroy == o.percentDestroy;
    }
};

// One of the player's bets. betId is -1 until a bet-list reply confirms it.
struct TournatmentBetData {
    enum Kind { kBattle = 1, kChampion = 2 };
    enum State { kOpen = 0, kWon = 1, kLost = 2, kCollected = 3 };
    int betId = -1;
    int kind = 0;
    int round = 0;
    int clanId = 0;
    int option = 0; // the stake's index in the round's row of the bet table
    int resource = 0;
    int state = kOpen;

    bool operator==(const TournatmentBetData& o) const {
        return betId == o.betId && kind == o.kind && round == o.round && clanId == o.clanId && option == o.option &&
               resource == o.resource && state == o.state;
    }
};

// One stake option: the stake in each resource and the payout factor.
struct BetConfig {
    int gold = 0;
    int elixir = 0;
    int darkElixir = 0;
    float rate = 0.f;
};
