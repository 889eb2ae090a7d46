#pragma once
// The town-hall event's gifts: each town-hall level from 2 to 7 has a list of items in
// "json/TownHallGift.json" (its members in file order are levels 2, 3 ...). A level's gift is
// offered while the event runs and the level is above the one received; taking it asks the
// server (7006), and the received level and the gift's premium currency change only on the
// server's yes. A refusal leaves both as they were (the error's message is the reply table's).
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/GiftLists.h"

#include <deque>
#include <string>
#include <vector>

class TownHallGiftMgr : public ManagerInstance<TownHallGiftMgr> {
public:
    static constexpr const char* kConfigFile = "json/TownHallGift.json";
    static constexpr int kFirstGiftLevel = 2;
    static constexpr int kLastGiftLevel = 7;

    virtual ~TownHallGiftMgr() = default;

    // The gift lists of the configuration, level 2 first; read once, on first use.
    const std::vector<gift_lists::List>& giftLists();
    // The list of a level; null outside 2 to 7 or past the configuration's end.
    const gift_lists::List* listOfLevel(int level);
    // The overview's first level: the received one, 2 at the least.
    static int overviewStart(int receivedLevel);
    // The event's dates as the overview and the inbox show them.
    static std::string eventTimeText(long long start, long long end);

    // The gift of that level may open: the event has started and neither the received level nor
    // a gift waiting for its answer is at it or above.
    virtual bool canOffer(int level) const;
    // The highest level received or waiting for the server's answer.
    int awaitedLevel() const;
    // Takes a level's gift: sends 7006 and keeps the change until the answer. False (nothing
    // sent) when the level is no longer above the awaited one.
    virtual bool receive(int level, const gift_lists::List& items);
    // The answer to the oldest 7006: 0 sets the received level and credits the gift's premium
    // currency; another code drops the change.
    virtual void onReceiveAnswer(int code);
    // A reward list the server has already given: its premium currency, every item of it.
    static void creditPremium(const gift_lists::List& items);
    // The social share went through: the first one is told to the server (7007) and its inbox
    // invitation goes.
    virtual void shareSuccess();

    size_t waitingCount() const { return waiting.size(); }

protected:
    friend class ManagerInstance<TownHallGiftMgr>;
    TownHallGiftMgr() = default;

    struct Waiting {
        int level = 0;
        long long premium = 0;
    };
    std::deque<Waiting> waiting;
    std::vector<gift_lists::List> lists;
    bool listsRead = false;
};
