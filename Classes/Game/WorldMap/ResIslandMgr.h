#pragma once
// The resource-island event: three islands (gold, elixir, dark elixir) raided with a ticket of
// their kind. Holds the event's configuration ("json/ResourcefulIsland.json") and the player's
// counters, buys tickets and swords, starts a raid and reads the event's replies. A purchase the
// server refuses gives its G back.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/WorldMap/ResIslandRankingItemData.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The player's tickets and Ares swords, the tickets bought today and the player's own ranking
// totals, by kind: gold, elixir, dark elixir.
struct ResIslandCounters {
    int goldTickets = 0;
    int elixirTickets = 0;
    int darkElixirTickets = 0;
    int swords = 0;
    int goldBought = 0;
    int elixirBought = 0;
    int darkElixirBought = 0;
    int goldTotal = 0;
    int elixirTotal = 0;
    int darkElixirTotal = 0;
    // Every counter, in the order 7063 carries them.
    std::array<int*, 10> fields() {
        return {&goldTickets,  &elixirTickets,    &darkElixirTickets, &swords,      &goldBought,
                &elixirBought, &darkElixirBought, &goldTotal,         &elixirTotal, &darkElixirTotal};
    }
};

// 7063 as read: the counters and the daily-gift flag.
struct ResIslandInfo : ResIslandCounters {
    bool dailyGift = false;
};

class ResIslandMgr : public engine::Ref, public ManagerInstance<ResIslandMgr>, public ResIslandCounters {
public:
    static constexpr const char* kConfigFile = "json/ResourcefulIsland.json";
    // The kinds of ticket (item types) and the sword.
    static constexpr int kGold = 50;
    static constexpr int kElixir = 51;
    static constexpr int kDarkElixir = 52;
    static constexpr int kSword = DataInventoryItem::kAresSword;
    static constexpr int kFirstGiftKind = kGold;
    // Tiers before the configuration is read.
    static constexpr int kDefaultTiers = 5;

    // A purchase: its G price and what it brings.
    struct Offer {
        int cost = 0;
        int num = 0;
    };
    enum class Buy { kSent, kPending, kLimit, kNoOffer, kNoMoney };
    enum class Raid { kReady, kNoTicket, kNoArmy, kOverStorage };

    virtual ~ResIslandMgr() = default;

    // Set when the world map is visited from the portal.
    bool notifyShown = false;

    // The raid's bonus gifts by destruction percent for the player's town hall, in configuration
    // order: (threshold, gifts).
    std::vector<std::pair<int, std::vector<DataInventoryItem>>> bonusGifts;
    // The gifts of the last threshold (walking back from the end) not above the percent; none
    // below every threshold.
    std::vector<DataInventoryItem> getBonusGift(int percent) const {
        for (auto it = bonusGifts.rbegin(); it != bonusGifts.rend(); ++it)
            if (it->first <= percent) return it->second;
        return {};
    }

    // The counters (ResIslandCounters) are none until the event's reply says more.

    // A mail's gift of kind 50 (gold tickets), 51 (elixir tickets), 52 (dark-elixir tickets) or
    // 53 (swords) goes to its counter; false for any other kind.
    bool addMailGift(int kind, int amount) {
        int* counter = counterOf(kind);
        if (!counter) return false;
        // A server's amount never wraps a counter.
        const long long sum = static_cast<long long>(*counter) + amount;
        *counter = static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
        return true;
    }
    // The tickets (50 to 52) or swords (53) held; 0 for any other kind.
    int getCount(int kind) const;
    // Tickets of that kind bought today; 0 for any other kind.
    int getBought(int kind) const;

    // ---- configuration ----------------------------------------------------------------------
    // Reads the configuration and the tutorial pictures again; the bonus is the player's
    // town hall's.
    virtual void loadConfig();
    int getDarkTownhallLevel() const { return darkTownhallLevel; }
    int getTierCount() const { return tierCount; }
    bool isHasDarkElixir() const;
    // The three islands' resources for the player's town hall: gold, elixir, dark elixir.
    std::array<int, 3> getIslandValue() const;
    // The next purchase of that kind: the tier min(tiers - 1, bought today); none (0, 0) for an
    // unknown kind or a list without tiers.
    Offer nextTicketOffer(int kind) const;
    // A ticket of that kind can still be bought today (dark ones only from their town hall).
    bool canBuyTicket(int kind) const;
    // The sword packs: swords and price, in configuration order.
    const std::vector<Offer>& getSwordPacks() const { return swordPacks; }
    // The daily gift as level-1 items (the dark ticket only from its town hall).
    std::vector<DataInventoryItem> loadGiftListFromConfig() const;
    const std::vector<std::string>& getTutorialPictures() const { return tutorialPictures; }

    // ---- purchases and the raid --------------------------------------------------------------
    // Pays the next tier of that kind and asks for it (7064): nothing while a purchase waits, at
    // the day's limit, without an offer or when G is short.
    virtual Buy buyTicket(int kind);
    // Pays sword pack i and asks for its swords (7065), under the same rules.
    virtual Buy buyAresSword(int pack);
    bool isPurchasePending() const { return purchasePending; }
    // What stops a raid on that kind's island, in the order the event screen asks.
    Raid checkRaid(int kind) const;
    // The raid: the clouds close, then 9037 is sent; the event screen comes back when the server
    // refuses or no battle comes.
    virtual void sendAttack(int kind);
    void onCloudsClosedForRaid();
    // The rankings (7066).
    virtual void getIslandResRanking();
    // The event screen (the city's event strip opens it).
    virtual void showSelectIslandGUI();

    // ---- replies -----------------------------------------------------------------------------
    virtual void onGetResIslandEventInfo(const ResIslandInfo& info);
    // Any 7064 / 7065: the waiting purchase is credited on code 0, else its G is given back.
    virtual void onBuyTicketAnswer(int errorCode);
    virtual void onBuyAresSwordAnswer(int errorCode);
    void onBuyTicketSuccess();
    void onBuyAresSwordSuccess();
    // 7066: the three lists (gold, elixir, dark elixir) as the server sent them.
    virtual void onGetResIslandEventRanking(const std::array<std::vector<ResIslandRankingItemData>, 3>& lists);

protected:
    friend class ManagerInstance<ResIslandMgr>;
    ResIslandMgr();
    int* counterOf(int kind);
    const int* counterOf(int kind) const;
    const int* boughtOf(int kind) const;
    int* boughtOf(int kind);
    const std::vector<Offer>* tiersOf(int kind) const;
    void selectBonus();
    Buy pay(int cost);
    void settlePurchase(int errorCode, void (ResIslandMgr::*success)());

    int darkTownhallLevel = 0;
    int tierCount = kDefaultTiers;
    std::array<std::vector<Offer>, 3> ticketTiers; // by kind - kGold
    std::vector<Offer> swordPacks;
    // Daily gift counts: gold, elixir and dark-elixir tickets, swords.
    std::array<int, 4> freeGift{};
    std::map<int, std::array<int, 3>> islandValues; // by town-hall level
    // Every town hall's bonus: (threshold, gifts) in configuration order.
    std::map<int, std::vector<std::pair<int, std::vector<DataInventoryItem>>>> bonusByLevel;
    std::vector<std::string> tutorialPictures;

    bool purchasePending = false;
    int pendingKind = 0;
    int pendingSwords = 0;
    int pendingPaid = 0;
    int raidKind = 0;
};
