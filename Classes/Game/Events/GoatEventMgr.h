#pragma once
// The goat event: its configuration and the goats of the city shown.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

class CmdReceiveErrorCode;
class GoatCity;

class GoatEventMgr : public ManagerInstance<GoatEventMgr> {
public:
    static constexpr const char* kConfigFile = "json/GoatEvent.json";
    // Goat food in the inventory; goat medals in reward lists.
    static constexpr int kFoodItem = 31;
    static constexpr int kMedalItem = 1001;

    virtual ~GoatEventMgr();

    // Reads "json/GoatEvent.json" (a stored copy first); what is missing or of the wrong kind reads
    // as nothing.
    void loadConfig();

    // Food items (type 31) needed to raise a goat to that level: the configuration's
    // "requireFood" entry; 0 (with a log line) for a level it has no entry for.
    virtual int getRequiredFood(int level) const;
    // The configuration's "requireFood" array, indexed by goat level.
    void setRequiredFood(std::vector<int> food) { requireFood = std::move(food); }
    // The G price of that much food: packs of the first food offer, rounded up (so no missing
    // food comes for nothing); 0 when the offer has no food in it.
    int getMoneyToBuyFood(int amount) const;
    // One gift of a goat of some level: item type, level and count.
    struct Gift {
        int id = 0;
        int level = 0;
        int num = 0;
    };
    // The "goatBonus" gifts of that goat level; none for a level it has no entry for.
    const std::vector<Gift>& getGoatBonus(int level) const;

    // A goat of the city: made, on the map, appended to the list and walking from a random
    // building. Null when it cannot be made.
    GoatCity* createGoat(int id, int level, int giverId, const std::string& giverName);
    // The first goat of that id leaves the map and the list (the selection first); none: nothing.
    void removeGoat(int id);
    // The goats of the city shown go with it.
    virtual void removeAllGoat();
    int goatRemovals = 0;
    // A harvest answered: the goat goes, medals count to the score and the rewards are shown.
    void onGetHarvestGoat(int goatId, const std::vector<DataInventoryItem>& rewards);
    // A feeding sent (7036) and applied here: `food` items taken, `bought` of them bought for
    // `paid` G. Kept until the server answers, in the order sent.
    void feedSent(int goatId, int food, int bought, int paid);
    // The server's answer to the oldest feeding: a refusal gives the food and the G back and the
    // goat its level before.
    void onUpgradeGoatAnswer(int code);
    size_t pendingFeeds() const { return feeds.size(); }
    // The goat list is refreshed when it is on screen, else let go.
    static void refreshGoatList();

    // One city logic run while the event runs: each goat's loop, in list order.
    virtual void loop();
    // Whether a goat may be sent to that player today (asked before visiting it): the recipient
    // is looked at before the limit.
    virtual void checkCanDropGoat(int userId);
    // The last check's answer: 0 a goat may go, 1 one went to that player today, 2 today's
    // sending limit is reached.
    static constexpr int kMayDrop = 0;
    static constexpr int kAlreadySent = 1;
    static constexpr int kDropLimit = 2;
    int getState() const { return state; }
    void setState(int value) { state = value; }
    // The goats in the city shown, in arrival order; one reference each.
    const std::vector<GoatCity*>& getGoats() const { return goats; }
    GoatCity* getGoat(int id) const;

    int medals = 0;
    int score = 0;
    // The players a goat went to today.
    std::vector<int> sentTo;
    // A goat sent (7033), whatever the error byte: a full camp or stable has its own notice;
    // on success the recipient is kept and the gifts are shown.
    void onGetDropGoatSuccess(CmdReceiveErrorCode* reply);
    // The goat dropped on a visited city: a flash on the first walkable fine cell near the middle
    // of the view, and a visiting goat standing there that shows the gifts two seconds later.
    void showEffectDropGoat(const std::vector<DataInventoryItem>& gifts);
    // The id of that visiting goat.
    static constexpr int kDroppedGoatId = 10000;
    // The gift of a goat dropped from the own city: one lucky item.
    void showGetLuckyItem();

    // ---- the event's state of the city shown ----
    static constexpr int kTopCampLevel = 4;
    static constexpr int kTopGoatLevel = 3;
    // A goat as the replies carry it.
    struct GoatRow {
        int id = 0;
        int level = 0;
        int giverId = 0;
        std::string giverName;
    };
    // The 7029 body: the counters and lists of the city's owner, and its goats.
    struct EventInfo {
        int campLevel = 0;
        bool freeGiftReceived = false;
        int medals = 0;
        int score = 0;
        int receivedCount = 0;
        std::vector<int> sentTo;
        std::vector<int> goatBought;
        std::vector<GoatRow> goats;
        int tail = 0;
    };
    // Replaces the counters and lists, adds the goats (those already there stay), opens the free
    // gift at home while it waits, and takes the limits of the new stable level.
    void onGetGoatEventInfo(const EventInfo& info);
    // Goats given free (7030) or bought (7031).
    void onGetGoatFree(const std::vector<GoatRow>& list);
    // A goat from another player (7034): only in the own city.
    void onGetGoatFromFriend(const GoatRow& goat);
    // The lucky item opened (7035): its contents shown, the inventory asked for again.
    void onOpenLuckyItem(const std::vector<DataInventoryItem>& items);
    // Sends a goat to that player (7033) unless the check refuses it, with its notice.
    void sendDropGoat(int userId);
    // Room for the free gift: at least three free places in the stable.
    bool canReceiveFreeGoat() const;
    // Raises the stable a level (to the top at most).
    void levelup();
    // The food that raises a goat to that level; the top level's for any level beyond it.
    int getGoatUpgradeCost(int level) const { return getRequiredFood(std::min(level, kTopGoatLevel)); }
    // The stable's figures of a level ("goatCap"); zeros for a level the file lacks.
    struct Cap {
        int numCanDrop = 0;
        int numCanReceive = 0;
        int requireMedal = 0;
        int maxCapacity = 0;
    };
    Cap getCap(int level) const;
    // The limits of the stable's level now.
    Cap cap() const { return getCap(campLevel); }
    // Below the top and the next level's medals held.
    bool canUpgradeStable() const;
    // A shop offer: its G and what it brings.
    struct Offer {
        int money = 0;
        int num = 0;
    };
    const std::vector<Offer>& getGoatShop() const { return goatShop; }
    const std::vector<Offer>& getFoodShop() const { return foodShop; }
    const std::vector<Gift>& getFreeGift() const { return freeGift; }

    // Bought in the shop and applied here at once: kept until the server answers, in the order
    // sent; a refusal gives the G back and undoes what the purchase did.
    // A goat offer is bought only with room in the stable for all its goats.
    enum class GoatBuy { kSent, kNoOffer, kNoRoom, kNoMoney };
    GoatBuy buyGoat(int offer);
    bool buyFood(int offer);
    void onBuyGoatAnswer(int code);
    void onBuyFoodAnswer(int code);
    // The stable raised a level for its medals (7038); a refusal gives both back.
    bool upgradeStable();
    void onUpgradeStableAnswer(int code);

    int campLevel = 0;
    bool freeGiftReceived = false;
    int receivedCount = 0;
    std::vector<int> goatBought;
    int infoTail = 0;

protected:
    friend class ManagerInstance<GoatEventMgr>;
    GoatEventMgr() = default;
    void instanceMade() { loadConfig(); }
    std::vector<int> requireFood;
    int foodPackMoney = 0;
    int foodPackNum = 0;
    std::vector<std::vector<Gift>> goatBonus;
    std::vector<GoatCity*> goats;
    int state = 0;
    struct Feed {
        int goatId = 0;
        int food = 0;
        int bought = 0;
        int paid = 0;
    };
    std::deque<Feed> feeds;
    std::vector<Cap> goatCap;
    std::vector<Offer> goatShop;
    std::vector<Offer> foodShop;
    std::vector<Gift> freeGift;
    struct Purchase {
        int offer = 0;
        int money = 0;
        int num = 0;
    };
    std::deque<Purchase> goatPurchases;
    std::deque<Purchase> foodPurchases;
    struct StableStep {
        int level = 0;
        int medals = 0;
    };
    std::deque<StableStep> stableSteps;
};
