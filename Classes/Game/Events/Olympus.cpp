/*
 * Tracks a run through the Olympus quests: stars, unlocked quests, star gifts, prices and gacha
 * packs. init() sets the defaults and loadConfig() fills in prices, battles and gifts for a town
 * hall level; apply() then rebuilds the progress from a server reply, marking gifts that must
 * already be loaded. The gift queries stop at the first gift not reached, so they depend on the
 * file listing thresholds in ascending order. Quest indexes count from 0, while currentQuest
 * counts from 1.
 */
#include "Game/Events/Olympus.h"

#include "Game/Data/JsonMgr.h"
#include "Game/Items/GiftLists.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr int kBarSteps = 6;
constexpr int kDailyGiftLevel = 1;
constexpr int kPackItemLevel = 1;
// One gift's items: per type, the first level member and its count; a count of 0 is no item.
std::vector<DataInventoryItem> giftItems(const rapidjson::Value& byType) {
    // Names that are not whole numbers and counts of 0 or less are skipped before the size limit
    // is tested, so only usable items count towards it. An entry "11": {"1": 5, "2": 9} gives one
    // item of type 11, level 1, count 5; the second level is not read.
    std::vector<DataInventoryItem> items;
    if (!byType.IsObject()) return items;
    for (const auto& kind : byType.GetObject()) {
        int type = 0;
        if (!gift_lists::wholeNumberName(kind.name, type) || !kind.value.IsObject() || kind.value.MemberCount() == 0)
            continue;
        const auto& first = *kind.value.MemberBegin();
        int level = 0;
        if (!gift_lists::wholeNumberName(first.name, level)) continue;
        const int count = jsonInt(first.value);
        if (count <= 0) continue;
        if (items.size() >= gift_lists::kMaxItemsPerList) break;
        items.push_back(gift_lists::itemOf(type, level, count));
    }
    return items;
}

} // namespace

// Goes further than reset(): the battle ids return to their default and the gifts are dropped, so
// loadConfig() has to run again afterwards.
void Olympus::init() {
    static_cast<OlympusState&>(*this) = OlympusState{};
    dailyGiftStrength = dailyGiftSpeed = dailyGiftHealth = 0;
    totalStars = 0;
    currentQuest = 1;
    selectedQuest = -1;
    for (int i = 0; i < kQuests; ++i) quests[static_cast<size_t>(i)] = OlympusQuest{i, kDefaultBattleId, 0, kLocked, 0};
    quests[0].state = kOpen;
    gifts.clear();
}

// Starts the quests over but keeps what loadConfig() read: battle ids stay, and gifts only lose
// their received mark.
void Olympus::reset() {
    currentQuest = 1;
    totalStars = 0;
    ++playCount;
    for (OlympusQuest& q : quests) {
        q.state = kLocked;
        q.stars = 0;
        q.attacks = 0;
    }
    quests[0].state = kOpen;
    for (OlympusGift& g : gifts) g.received = false;
}

// Fills in the finished state directly. Attack counts and the gifts' received marks are left as
// they are.
void Olympus::luckyWin() {
    currentQuest = kQuests;
    totalStars = kMostStars;
    for (OlympusQuest& q : quests) {
        q.stars = kStarsPerQuest;
        q.state = kDone;
    }
}

int Olympus::countWaitingGifts() const {
    int n = 0;
    for (const OlympusGift& g : gifts) {
        // With ascending thresholds, no later gift can be reached once one is not.
        if (!isReached(g)) break;
        if (!g.received) ++n;
    }
    return n;
}

void Olympus::reiceGift(int i) {
    if (i >= 0 && i < static_cast<int>(gifts.size())) gifts[static_cast<size_t>(i)].received = true;
}

// Collects the items of gifts reached but not yet received, adding up equal ones: two gifts with 5
// of the same type and level become one entry of 10. Nothing is marked as received here.
std::vector<DataInventoryItem> Olympus::getResidualGift() const {
    std::vector<DataInventoryItem> merged;
    for (const OlympusGift& g : gifts) {
        if (!isReached(g)) break;
        if (g.received) continue;
        for (const DataInventoryItem& item : g.items) {
            // Levels of one type are different items (gold packs of two sizes): never one entry.
            auto same = std::find_if(merged.begin(), merged.end(), [&](const DataInventoryItem& m) {
                return m.type == item.type && m.level == item.level;
            });
            if (same != merged.end())
                same->count += item.count;
            else
                merged.push_back(item);
        }
    }
    return merged;
}

void Olympus::apply(const OlympusState& counters, const std::vector<QuestResult>& results,
                    const std::vector<int>& receivedThresholds) {
    // The reset comes before the counters are copied, so the reply has the last word on any
    // counter that reset() touches. It also leaves the first quest open when the reply has no
    // results.
    reset();
    static_cast<OlympusState&>(*this) = counters;
    // The total is summed again from the clamped stars below, so it cannot include stars that were
    // cut off.
    totalStars = 0;
    constexpr int kLast = kQuests - 1;
    for (const QuestResult& r : results) {
        if (!isQuest(r.index)) {
            engine::log("olympus: quest %d of %d ignored", r.index, kQuests);
            continue;
        }
        OlympusQuest& q = quests[static_cast<size_t>(r.index)];
        // More than a quest can give is the server's mistake: held at three.
        const int stars = std::clamp(r.stars, 0, kStarsPerQuest);
        if (stars != r.stars) engine::log("olympus: quest %d with %d stars held at %d", r.index, r.stars, stars);
        q.stars = stars;
        q.attacks = std::max(0, r.attacks);
        totalStars += stars;
        // A quest tried without a star keeps its attack count, which attackPrice() can be asked
        // about, but it is not done and opens nothing.
        if (stars <= 0) continue;
        q.state = kDone;
        if (r.index < kLast) {
            // A later quest already won in this reply stays won.
            OlympusQuest& next = quests[static_cast<size_t>(r.index) + 1];
            if (next.state != kDone) next.state = kOpen;
            // The next quest's index is r.index + 1, and its number counted from 1 is one more:
            // winning index 0 makes quest 2 current. The last quest has no successor and skips
            // this block.
            currentQuest = r.index + 2;
        }
    }
    // Received gifts are matched by threshold, not by position. A threshold without a loaded gift
    // has no effect.
    for (int threshold : receivedThresholds)
        for (OlympusGift& g : gifts)
            if (g.threshold == threshold) g.received = true;
}

int Olympus::attackPrice(int attacks) const {
    // Attack counts past the end of the table keep paying its last price, and a negative count
    // pays the first.
    return attackCost[static_cast<size_t>(std::clamp(attacks, 0, kAttackPrices - 1))];
}

int Olympus::barPercent(int stars) const {
    for (size_t i = 0; i < gifts.size(); ++i) {
        const int t = gifts[i].threshold;
        // Finds the first gift whose threshold is at least the star count. Thresholds of 0 or less
        // are passed over, as the division below needs a positive one.
        if (t < stars || t <= 0) continue;
        const int step = static_cast<int>(i);
        // Each gift ends one sixth of the bar. With thresholds 5 and 10, 7 stars give 2 * 7 * 100
        // / (10 * 6) = 23. The second term keeps the bar from falling below the steps already
        // passed: with thresholds 5 and 20, 6 stars compute to 10 but are held at 100 / 6 = 16.
        return std::max((step + 1) * stars * 100 / (t * kBarSteps), step * 100 / kBarSteps);
    }
    // Without gifts, or with more stars than every threshold, there is no step to measure against;
    // the caller must handle -1.
    return -1;
}

// Only 5 and 10 have a price of their own. Any other n gets the price of a single spin, not n
// times that price.
int Olympus::spinPrice(int n) const {
    if (n == 5) return gachaCost5;
    if (n == 10) return gachaCost10;
    return gachaCost1;
}

// Adds the pack's tickets, boosts and spins to the state and reports the special outcomes to the
// caller. Types without a case change nothing.
OlympusPackEffect Olympus::applyPack(const OlympusPack& pack) {
    OlympusPackEffect effect;
    for (const DataInventoryItem& item : pack) {
        const int n = item.count;
        switch (item.type) {
        case kHealthItem: addHealthItem(n); break;
        case kStrengthItem: addStrengthItem(n); break;
        case kSpeedItem: addSpeedItem(n); break;
        case kAttackAgainTicket: addAttackAgainTicket(n); break;
        case kResetTicket: resetTickets += n; break;
        case kSpin:
            // Spins are added to the balance here as well as reported, so the caller must not add
            // effect.spins again.
            spins += n;
            effect.spins += n;
            break;
        case kKnight:
            hasKnight = true;
            effect.knight = true;
            break;
        // Only reported: the quests stay as they are until luckyWin() is called.
        case kLuckyWin: effect.luckyWin = true; break;
        default: break;
        }
    }
    return effect;
}

DataInventoryItem Olympus::displayItem(const OlympusPack& pack) {
    // An empty pack also gets the pack picture, so front() is only called when there is an item.
    if (pack.size() == 1) return pack.front();
    return gift_lists::itemOf(kPackPicture, 1, 1);
}

// The order is fixed as health, strength, speed, and an amount of 0 still gives an entry.
std::vector<DataInventoryItem> Olympus::dailyGiftItems() const {
    return {gift_lists::itemOf(kHealthItem, kDailyGiftLevel, dailyGiftHealth),
            gift_lists::itemOf(kStrengthItem, kDailyGiftLevel, dailyGiftStrength),
            gift_lists::itemOf(kSpeedItem, kDailyGiftLevel, dailyGiftSpeed)};
}

// A section missing from the file leaves its earlier values in place; only the gifts are always
// replaced. Battles and gifts are looked up under the town hall level written as text, so level 7
// reads the member "7".
void Olympus::loadConfig(const rapidjson::Value& olympus, const rapidjson::Value& giftFile, int townHallLevel) {
    const std::string level = std::to_string(townHallLevel);
    if (const rapidjson::Value* config = jsonMember(olympus, "config")) {
        playTimes = jsonIntMember(*config, "playTimes");
        rePlayCost = jsonIntMember(*config, "rePlayCost");
        // Entries past the table's size are ignored, and a shorter list leaves the remaining
        // prices as they were.
        if (const rapidjson::Value* costs = jsonMember(*config, "attackcost"); costs && costs->IsArray())
            for (rapidjson::SizeType i = 0; i < costs->Size() && i < kAttackPrices; ++i)
                attackCost[i] = jsonInt((*costs)[i]);
    }
    if (const rapidjson::Value* gacha = jsonMember(olympus, "gachaCost")) {
        gachaCost1 = jsonIntMember(*gacha, "1");
        gachaCost5 = jsonIntMember(*gacha, "5");
        gachaCost10 = jsonIntMember(*gacha, "10");
    }
    if (const rapidjson::Value* daily = jsonMember(olympus, "dailyGift")) {
        dailyGiftHealth = jsonIntMember(*daily, "SPE_11");
        dailyGiftStrength = jsonIntMember(*daily, "SPE_12");
        dailyGiftSpeed = jsonIntMember(*daily, "SPE_13");
    }
    if (const rapidjson::Value* battles = jsonMember(olympus, "battle"))
        if (const rapidjson::Value* ids = jsonMember(*battles, level.c_str()); ids && ids->IsArray())
            for (rapidjson::SizeType i = 0; i < ids->Size() && i < kQuests; ++i)
                quests[i].battleId = jsonInt((*ids)[i]);
    // Received marks go with the old gifts, so apply() has to follow for them to be set again.
    gifts.clear();
    if (const rapidjson::Value* mine = jsonMember(giftFile, level.c_str()); mine && mine->IsObject()) {
        for (const auto& gift : mine->GetObject()) {
            int threshold = 0;
            if (!gift_lists::wholeNumberName(gift.name, threshold)) continue;
            // Tested after the name check, so members that are not thresholds do not use up a
            // place.
            if (gifts.size() >= kMostGifts) {
                engine::log("olympus: gifts past %zu left out", kMostGifts);
                break;
            }
            OlympusGift g;
            g.threshold = threshold;
            g.items = giftItems(gift.value);
            gifts.push_back(std::move(g));
        }
    }
}

std::vector<OlympusPack> Olympus::packsOf(const rapidjson::Value& olympus) {
    std::vector<OlympusPack> packs;
    const rapidjson::Value* list = jsonMember(olympus, "gachaPack");
    if (!list || !list->IsArray()) return packs;
    for (const auto& entry : list->GetArray()) {
        if (packs.size() >= kMostPacks) break;
        OlympusPack pack;
        if (entry.IsObject())
            for (const auto& kind : entry.GetObject()) {
                int type = 0;
                const int count = jsonInt(kind.value);
                if (gift_lists::wholeNumberName(kind.name, type) && count > 0 &&
                    pack.size() < gift_lists::kMaxItemsPerList)
                    pack.push_back(gift_lists::itemOf(type, kPackItemLevel, count));
            }
        // A pack with no usable item is still added, so each pack keeps the position its entry has
        // in the file.
        packs.push_back(std::move(pack));
    }
    return packs;
}
