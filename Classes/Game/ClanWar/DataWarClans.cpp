#include "Game/ClanWar/DataWarClans.h"

int applyWarAttack(DataWarClans& attackerClan, DataWarClansTownhall& attacker, DataWarClansTownhall& base, int stars,
                   int percentage) {
    attacker.attacks.push_back({base.userId, base.name, percentage, stars});
    const bool better = stars > base.bestStars || (stars == base.bestStars && percentage > base.bestPercentage);
    int gain = 0;
    if (better) {
        gain = stars - base.bestStars;
        base.bestAttackerId = attacker.userId;
        base.bestAttackerName = attacker.name;
        base.bestPercentage = percentage;
        base.bestStars = stars;
    }
    attackerClan.attacksMade += 1;
    attackerClan.starsWon += gain;
    return gain;
}
