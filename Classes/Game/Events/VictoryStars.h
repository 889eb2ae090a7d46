#pragma once
// The victory-star event: the day's stars unlock gift tiers, collected in order, free once the
// stars are reached or at once for G per missing star. The tiers come from the event
// configuration ("vicStarRequire", "vicStarRateG") and "json/VicStarGift.json"; the day's stars and
// the server's list of tiers and statuses are the player state's. A collection is kept pending
// until the server answers (7021 paid, 7022 free): the tier is the player's only on a yes, and a
// refusal gives the G back.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/GiftLists.h"

#include <optional>
#include <vector>

namespace victory_stars {

constexpr int kStatusCollected = 2;

// rate x the missing stars (0 once reached); a price past the int range reads as that limit.
int price(int require, int rate, int stars);
// Asks before spending: above the confirmation threshold and within the player's G. A price the
// player cannot pay goes on to the purchase offer.
bool asksConfirmation(int price, long long g);
// Tier t may be collected: not yet, and the tier before it is.
bool canCollect(const std::vector<bool>& collected, int tier);
// 23:59:59 local time of the day of `now` (seconds since 1970).
long long endOfDay(long long now);

} // namespace victory_stars

class VicStarMgr : public ManagerInstance<VicStarMgr> {
public:
    struct Tier {
        int require = 0;
        int rate = 0;
        gift_lists::List gifts;
    };
    struct Pending {
        int tier = 0;
        int command = 0;
        int paid = 0;
    };

    virtual ~VicStarMgr() = default;

    // Reads the tiers (once) and marks collected the tiers the player state lists as such.
    virtual void loadConfig();
    const std::vector<Tier>& getTiers() const { return tiers; }
    int tierCount() const { return static_cast<int>(tiers.size()); }
    bool isCollected(int tier) const;
    bool canCollect(int tier) const;
    // The G that completing the tier costs with the day's stars (0 once reached).
    int priceOf(int tier) const;
    int stars() const;

    // Reply 7020: the day's stars and the server's tiers with their statuses.
    virtual void onInfo(int stars, std::vector<int> tierList, std::vector<int> statuses);
    // Sends the free (7022) or paid (7021, the G taken through the city controller) collection.
    // False when nothing went: another is waiting, the tier is locked or the G is short.
    virtual bool collect(int tier);
    // The answer to the collection waiting: applied on 0, given back otherwise.
    virtual void onCollectReply(int command, int code);
    const std::optional<Pending>& getPending() const { return pending; }

    // The day's end becomes 23:59:59 of the day of `now`.
    virtual void startDay(long long now);
    // Once `now` passes the day's end: every tier uncollected, 0 stars, the lists emptied, and the
    // next day's end. True when that happened. Before any day is started it only starts one.
    virtual bool passTime(long long now);
    long long getEndOfDay() const { return endOfDay; }

    // The tiers reached but not collected: the event slider's mark shows at 1 or more.
    int countReady() const;
    void checkVicStarSTT() const;

protected:
    friend class ManagerInstance<VicStarMgr>;
    VicStarMgr() = default;
    void markFromPlayerState();

    bool loaded = false;
    std::vector<Tier> tiers;
    std::vector<bool> collected;
    std::optional<Pending> pending;
    long long endOfDay = 0;
};
