#pragma once
// The clan tournament's rankings, as the server last sent them.
#include "Engine/Utility/ManagerInstance.h"

#include <string>
#include <vector>

// A clan of the running tournament, with its five tournament values in reply order.
struct TournamentClan {
    int clanId = 0;
    int avatar = 0;
    std::string name;
    int values[5] = {0, 0, 0, 0, 0};
};

class TopClanMgr : public ManagerInstance<TopClanMgr> {
public:
    virtual ~TopClanMgr() = default;

    // Forgets the rankings; they are asked for again after the next log-in.
    virtual void reset() {
        ++resets;
        rankedClans.clear();
        individualUraniumBonus.clear();
        clanUraniumBonus.clear();
    }
    int getResetCount() const { return resets; }
    // Asks the server for the tournament (15021, no body).
    virtual void getClanTournamentInfo();
    // Asks for the members the clan set up (15022) and for the player's bets (15025), no body.
    virtual void getClanTournamentMember();
    virtual void loadTournamentBet();
    // The clan's place in the tournament (1 is the best), -1 when unranked.
    virtual int getRankOfClan(int clanId) const {
        for (size_t i = 0; i < rankedClans.size(); ++i)
            if (rankedClans[i] == clanId) return static_cast<int>(i) + 1;
        return -1;
    }
    // The uranium rewards of a rank group (0 the base reward), as the tournament reply lists
    // them; a group the reply did not give rewards nothing.
    virtual int getIndividualUraniumBonus(int rank) const { return bonusOf(individualUraniumBonus, rank); }
    virtual int getClanUraniumBonus(int rank) const { return bonusOf(clanUraniumBonus, rank); }
    // The ranked clans' ids, best first, as the tournament reply lists them.
    std::vector<int> rankedClans;
    // By rank group, the base reward first.
    std::vector<int> individualUraniumBonus;
    std::vector<int> clanUraniumBonus;
    // The tournament's clans, as reply 15021 last listed them, group after group.
    std::vector<TournamentClan> tournamentClans;
    int tournamentValue = 0;
    // True when the clan is among the tournament's clans.
    virtual bool isPlayingClan(int clanId) const;

protected:
    friend class ManagerInstance<TopClanMgr>;
    TopClanMgr() = default;
    int resets = 0;
    static int bonusOf(const std::vector<int>& table, int rank) {
        return rank >= 0 && rank < static_cast<int>(table.size()) ? table[static_cast<size_t>(rank)] : 0;
    }
};
