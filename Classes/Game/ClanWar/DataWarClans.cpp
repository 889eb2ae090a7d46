/*
 * Books one attack result into both sides' records in place, raising star totals only by the
 * improvement on the defender's best.
 */
#include "Game/ClanWar/DataWarClans.h"

int applyWarAttack(DataWarClans& attackerSide, DataWarClansTownhall& attacker, DataWarClansTownhall& defender,
                   const std::string& attackerName, int stars, int percentage) {
    defender.underAttack = false;
    DataMatch& best = defender.bestDefence;
    const bool better = stars > best.second || (stars == best.second && percentage > best.first);
    int gain = 0;
    if (better) {
        // Taken before `best` is overwritten: against 2 stars at 80%, 3 at 60% gains 1, 2 at 90%
        // gains 0.
        gain = stars - best.second;
        attackerSide.starTotal += gain;
        attacker.starsWon += gain;
        best = {attacker.userId, attackerName, percentage, stars};
        defender.attackerName = attackerName;
    }
    // Keeps the attack's full stars, so this list can sum to more than `starsWon`.
    attacker.attacks.push_back({defender.userId, defender.name, percentage, stars});
    attackerSide.attackCount += 1;
    return gain;
}
