#pragma once
// The goat event: its configuration and the goats of the city shown.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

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
    // The G price of that much food: whole packs of the first food offer, rounded down; 0 when
    // the offer has no food in it.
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
    // Whether a goat may be dropped on that player's city (asked before visiting it).
    virtual void checkCanDropGoat(int userId) { (void)userId; }
    // Whether a goat may be dropped on the city visited: 1 not now, 2 the city holds all it may.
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
};
