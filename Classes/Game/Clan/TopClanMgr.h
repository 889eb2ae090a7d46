#pragma once
// The clan tournament: the bracket as the server last sent it, the player's bets, the clan's
// roster, the bet and prize tables, the phases of the calendar and a copy of the finished bracket
// in the stored user defaults. Every test of the calendar takes the instant (seconds of the
// synchronised clock); the forms without it read the game's clock.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Clan/TopWorldClan.h"
#include "Game/Clan/TopWorldClanMember.h"
#include "Game/Clan/TournamentCalendar.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <deque>
#include <rapidjson/fwd.h>
#include <string>
#include <vector>

class TopClanMgr : public ManagerInstance<TopClanMgr> {
public:
    // ---- the bracket's shape -------------------------------------------------------------
    static constexpr int NUM_CLAN = 64;
    static constexpr int NUM_GROUP = 8; // also the final group's view
    static constexpr int FINAL_ROUND = 4;
    static constexpr int NUM_ROUND_SIZE[4] = {8, 4, 2, 1};
    static constexpr int NUM_CLAN_IN_ROUND_LOCAL[5] = {0, 8, 12, 14, 15};
    // Every entry of a finished bracket, the champion's included.
    static constexpr int kBracketSize = 2 * NUM_CLAN - 1;
    // Made from NUM_CLAN: the rounds, and the first bracket index of each round (and one past).
    int NUM_ROUND = 0;
    std::vector<int> NUM_CLAN_IN_ROUND_GLOBAL;
    // From the configuration.
    int NUM_CLAN_MEMBER = 30;
    int MAX_STAR = 90;
    int TIME_FOR_RECEIVE_BET = 604800;

    virtual ~TopClanMgr() = default;

    // Back to a manager just made: no bracket, bets or roster; the configuration read again.
    virtual void reset();
    int getResetCount() const { return resets; }
    // Reads "json/ClanTournament.json"'s document: the member count, the collection time, both
    // bet tables and the prize table. A value that is missing or out of range keeps its default.
    void loadConfig(const rapidjson::Value& config);

    // ---- requests ------------------------------------------------------------------------
    // 15021, 15022 and 15025, without a body.
    virtual void getClanTournamentInfo();
    virtual void getClanTournamentMember();
    virtual void loadTournamentBet();
    // 15023 with the selected rows of the roster.
    void sendSetupClanMemberTournament();
    // 7067: the prize form's three texts.
    void registerReceiveGift(const std::string& a, const std::string& b, const std::string& c);
    // 15026, and the first bet of that id is marked collected.
    void sendReceiveTournamentBonus(int betId);
    // Keeps the bet (not yet confirmed), marks the bracket, refreshes the window and sends 15024.
    void sendClanTournamentBet(int kind, int clanId, int option, int resource);

    // ---- screens -------------------------------------------------------------------------
    void showTopClanGUI();
    // The cached bracket when the cache holds, else 15021; the dates unless the start is less
    // than a week away.
    void showTopClanGUIFromCacheData(long long now);
    void showTopClanTutorial();
    void showRegisterReceiveGiftDialog();
    void showCongratulationDialog(int mailId, long long now);

    // ---- replies -------------------------------------------------------------------------
    // After a tournament reply read whole (the reader has stored the bracket and the status).
    void onGetEventTopClan(long long now);
    // 15022: the selected user ids; ok false for a refused or unreadable reply, which unselects
    // every row and leaves the lock as it was.
    void onGetTournamentMemberList(const std::vector<int>& userIds, bool locked, bool ok);
    // 15025: the player's bets.
    void onGetTournamentBet(const std::vector<TournatmentBetData>& bets);
    // 7067 with code 0 (the message box) or 20 (silent): the form counts as sent.
    void onGetRegisterReceiveGift(int code);
    // A mail list arrived; mailId is its first reward mail of the tournament, or -1.
    void onMailList(int mailId, long long now);

    // ---- phases --------------------------------------------------------------------------
    TournamentCalendar calendar() const { return TournamentCalendar::fromEventConfig(); }
    bool isRegisterTime(long long now) const { return calendar().isRegisterTime(now); }
    bool isPrepareTime(long long now) const { return calendar().isPrepareTime(now); }
    bool checkTimeForBet(long long now) const { return isPrepareTime(now); }
    bool isBattleTime(long long now) const { return calendar().isBattleTime(now); }
    bool isTimeForReceiveBet(long long now) const;
    long long getTimeToReceiveBet(long long now) const;
    bool hasResult() const;
    // The moment to ask for the bracket again while the round's result is missing, else 0.
    long long getTimeToUpdate(long long now) const;

    // ---- the bracket ---------------------------------------------------------------------
    void loadRound(long long now);
    int convertFromGlobal2Round(int index) const;
    bool is32Clan() const { return clanList.size() < static_cast<size_t>(NUM_CLAN); }
    bool isInPlayingRound(int index) const;
    virtual bool isPlayingClan(int clanId, long long now) const;
    bool isPlayingClan(int clanId) const;
    bool canJoinTournament(long long now) const;
    // 1 the champion, 2 the losing finalist ... 7 a first-round loser; -1 while the clan plays,
    // without a bracket or for a clan not in it.
    virtual int getRankOfClan(int clanId, long long now) const;
    int getRankOfClan(int clanId) const;
    int getGroupOfClan(int clanId) const;
    int getShowGroup(int clanId) const;
    bool canViewBattle(int r, int clanId, long long now) const { return isPlayingClan(clanId, now) && r == round; }
    bool canBetChampion(int r, long long now) const;
    bool canBetBattle(int r, int clanId, long long now) const;
    // The stake of an option in a resource (1 gold, 2 elixir, else dark elixir); 0 for an option
    // the table does not have. The payout is the stake times the option's rate, cut to a whole.
    int getBetNumber(int r, int resourceType, int option, int kind) const;
    int getReceiveNumber(int r, int resourceType, int option, int kind) const;
    // The uranium of a rank group (0 the base reward); a group the table lacks gives nothing.
    virtual int getIndividualUraniumBonus(int rank) const { return bonusOf(individualUraniumBonus, rank); }
    virtual int getClanUraniumBonus(int rank) const { return bonusOf(clanUraniumBonus, rank); }
    static std::string solveClanName(const std::string& name);
    // The roster, made from the clan's members when there is none.
    std::vector<TopWorldClanMember>& getMemberList();
    void updateMemberListGUI();

    // ---- the stored copy and the marks ---------------------------------------------------
    // The copy is of this tournament, or of one less than 30 days before a start not reached.
    bool checkSaveCache(long long now) const;
    void saveCacheTournamentData(long long now);
    // False (nothing changed) when the copy is missing or an entry cannot be read.
    bool loadCacheTournamentData();
    void delCacheTournamentData(long long now);
    bool hasRegisterReceiveGift() const;
    bool checkShowCongratulationDialog() const;
    // Once in the six days before the start day: the tutorial is due.
    bool checkFirstLoginOnMonday(long long now);
    bool checkFirstLoginOnMonday(long today, long startDay);
    // An entry as one stored string, "|" between the fields; a "|" or "%" of the name is escaped.
    static std::string encodeCacheEntry(const TopWorldClan& clan);
    static bool decodeCacheEntry(const std::string& text, TopWorldClan& clan);

    // ---- stars along a bracket line, from P to Q, s from 0 to MAX_STAR -----------------
    engine::Vec2 getPositionForStar(engine::Vec2 p, engine::Vec2 q, int s) const;
    engine::Vec2 getPositionForStar2(engine::Vec2 p, engine::Vec2 q, int s) const;
    engine::Vec2 getPositionForStarQuaterfinals(engine::Vec2 p, engine::Vec2 q, int s) const;

    // ---- state ---------------------------------------------------------------------------
    std::string keyCacheSize = "TOP_CLAN_SIZE";
    std::string keyCacheStart = "TOP_CLAN_DATA";
    std::string keyCongratulation() const;
    std::uint32_t status = 0;
    bool membersLocked = false;
    int round = 0;
    bool congratulationPending = false;
    // The bracket in bracket order (see NUM_CLAN_IN_ROUND_GLOBAL).
    std::vector<TopWorldClan> clanList;
    // By round, then by stake option.
    std::vector<std::vector<BetConfig>> battleBetTable;
    std::vector<std::vector<BetConfig>> championBetTable;
    std::vector<TopWorldClanMember> memberList;
    std::vector<TournatmentBetData> betList;
    std::vector<std::string> tutorialUrls;
    // By rank group, the base reward first.
    std::vector<int> individualUraniumBonus;
    std::vector<int> clanUraniumBonus;

    // ---- bets, winnings and the prize, settled on the server's answer ---------------------
    // The resource key of a bet's resource (1 gold, 2 elixir, 3 dark elixir); "" for another.
    static std::string resourceKeyOf(int resource);
    // A bet placed: its stake is taken at once and waits with it for 15024; a refusal gives the
    // stake back and takes the bet off the list and the bracket.
    virtual void placeBet(int kind, int clanId, int option, int resource);
    void onBetAnswer(int code);
    // The payout of a won bet; whether it goes over the resource's storage.
    int payoutOf(const TournatmentBetData& bet) const;
    bool payoutOverflows(int betId) const;
    // Collecting a won bet (15026): the payout, capped by the storage, is the player's on the
    // yes; a refusal makes the bet won again.
    virtual void collectBet(int betId);
    void onCollectAnswer(int code);
    // The reward mail's uranium (4013), the player's on the yes.
    virtual void receivePrize(int mailId, int uranium);
    void onPrizeAnswer(bool ok);
    const TournatmentBetData* findBet(int betId) const;

    struct Waiting {
        TournatmentBetData bet;
        std::string key;
        long long amount = 0;
    };
    std::deque<Waiting> betsWaiting;
    std::deque<Waiting> collectsWaiting;
    std::deque<long long> prizesWaiting;

protected:
    friend class ManagerInstance<TopClanMgr>;
    TopClanMgr() = default;
    void instanceMade();
    int resets = 0;
    static int bonusOf(const std::vector<int>& table, int rank) {
        return rank >= 0 && rank < static_cast<int>(table.size()) ? table[static_cast<size_t>(rank)] : 0;
    }

private:
    void makeRounds();
    void loadConfigFiles();
    // The first entry of the bet's round holding its clan takes the bet's resource.
    void markBet(const TournatmentBetData& bet);
    // Every battle bet marked again from the list, after one was taken off.
    void remarkBets();
    int firstRoundIndexOf(int clanId) const;
    long long cachedStart() const;
};
