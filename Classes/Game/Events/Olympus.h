#pragma once
// The player's Olympus event: nine quests climbed in order for up to three stars each, gifts
// that fall due as the stars add up, the event's items, and the slot machine's packs. The state
// is rebuilt from every 7057 reply; the screens change it locally in between.
#include "Game/Events/OlympusState.h"
#include "Game/Items/DataInventoryItem.h"
#include <rapidjson/document.h>

#include <array>
#include <string>
#include <vector>

struct OlympusQuest {
    int index = 0;
    int battleId = 3;
    int attacks = 0;
    int state = -1; // -1 locked, 0 open, 1 done
    int stars = 0;
};

struct OlympusGift {
    bool received = false;
    std::vector<DataInventoryItem> items;
    int threshold = 0; // the stars that make it due
};

// One slot-machine pack: the items a spin landing on it brings.
using OlympusPack = std::vector<DataInventoryItem>;

// What a pack brought besides plain counters.
struct OlympusPackEffect {
    bool knight = false;
    bool luckyWin = false;
    int spins = 0;
};

class Olympus : public OlympusState {
public:
    static constexpr int kQuests = 9;
    static constexpr int kStarsPerQuest = 3;
    static constexpr int kMostStars = kQuests * kStarsPerQuest;
    static constexpr int kLocked = -1;
    static constexpr int kOpen = 0;
    static constexpr int kDone = 1;
    static constexpr int kAttackPrices = 3;
    static constexpr int kDefaultBattleId = 3;
    // The event's item types.
    static constexpr int kHealthItem = 40;
    static constexpr int kStrengthItem = 41;
    static constexpr int kSpeedItem = 42;
    static constexpr int kAttackAgainTicket = 43;
    static constexpr int kResetTicket = 44;
    static constexpr int kSpin = 45;
    static constexpr int kKnight = 46;
    static constexpr int kLuckyWin = 47;
    static constexpr int kPackPicture = 48;
    // Bounds on what the configuration may hold.
    static constexpr size_t kMostGifts = 32;
    static constexpr size_t kMostPacks = 64;

    Olympus() { init(); }

    void init();
    void addHealthItem(int n = 3) { healthItems += n; }
    void addStrengthItem(int n = 3) { strengthItems += n; }
    void addSpeedItem(int n = 3) { speedItems += n; }
    void addAttackAgainTicket(int n) { attackAgainTickets += n; }
    void useResetTicket() {
        if (resetTickets > 0) --resetTickets;
    }
    // Back to the foot: one restart more, only quest 1 open, no stars, no gift received.
    void reset();
    // The climb complete at once.
    void luckyWin();
    // Every gift reached by the stars is received (also with no gifts).
    bool hasReceivedAllGift() const { return countWaitingGifts() == 0; }
    void reiceGift(int i);
    // The items of the reached, unreceived gifts, merged by type and level; empty when none.
    std::vector<DataInventoryItem> getResidualGift() const;
    // Gifts reached and not received.
    int countWaitingGifts() const;
    bool isReached(const OlympusGift& gift) const { return gift.threshold <= totalStars; }

    // A 7057 reply's quests and received thresholds, after its counters were stored.
    struct QuestResult {
        int index = 0;
        int stars = 0;
        int attacks = 0;
    };
    void apply(const OlympusState& counters, const std::vector<QuestResult>& results,
               const std::vector<int>& receivedThresholds);

    // The G price of another attack on a quest attacked that many times.
    int attackPrice(int attacks) const;
    bool isClimbDone() const { return quests[kQuests - 1].state == kDone; }
    // The restart is offered once the climb is done while restarts remain.
    bool canRestart() const { return isClimbDone() && playCount < playTimes; }
    bool isQuest(int index) const { return index >= 0 && index < kQuests; }
    // The star bar's percent at these stars, or -1 when no gift is that high (the bar keeps its
    // value).
    int barPercent(int stars) const;
    // The G price of n spins in the spin shop.
    int spinPrice(int n) const;
    // Credits one pack's items to the counters.
    OlympusPackEffect applyPack(const OlympusPack& pack);
    // What a slot shows of its pack: its only item, or the pack picture.
    static DataInventoryItem displayItem(const OlympusPack& pack);
    // The three items of the daily gift, health, strength and speed.
    std::vector<DataInventoryItem> dailyGiftItems() const;

    // The configuration for a town-hall level: "json/Olympus.json" and "json/OlympusGift.json".
    void loadConfig(const rapidjson::Value& olympus, const rapidjson::Value& giftFile, int townHallLevel);
    // "gachaPack": every pack's items of a non-zero count, at level 1.
    static std::vector<OlympusPack> packsOf(const rapidjson::Value& olympus);

    int dailyGiftStrength = 0;
    int dailyGiftSpeed = 0;
    int dailyGiftHealth = 0;
    int playTimes = 0;
    int rePlayCost = 0;
    std::array<int, kAttackPrices> attackCost{};
    int selectedQuest = -1;
    int gachaCost1 = 0;
    int gachaCost5 = 0;
    int gachaCost10 = 0;
    std::vector<std::string> tutorialUrls;
    std::array<OlympusQuest, kQuests> quests{};
    std::vector<OlympusGift> gifts;
    int currentQuest = 1;
    int totalStars = 0;
};
