#pragma once
// What the event managers, the player state and the replies ask of the event dialogs: the gifts
// dialog, the goat list and the daily quest's window. Installed by the screens at launch;
// neutral (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

#include <functional>
#include <string>
#include <vector>

struct DataInventoryItem;
struct UserInfoStruct;
class CPacket;

class EventsView : public GameProvider<EventsView> {
public:
    virtual ~EventsView() = default;

    // The gifts dialog shows these items (as the town hall's gift when the flag is set), or the
    // town hall's upgrade gift of a level; the share of a gift went through.
    virtual void startGiftDialog(const std::vector<DataInventoryItem>&, bool) {}
    virtual void startTownHallGift(int) {}
    // The thank-you gift, under its own title.
    virtual void startGratefulGift(const std::vector<DataInventoryItem>&) {}
    virtual void townHallGiftShared() {}
    // The town-hall event's overview shows the event's dates again.
    virtual void updateTownHallEventTime() {}
    // The goat list shows the goats again while it is up; a hidden one is let go.
    virtual void refreshGoatList() {}
    // The daily quest's window, when it is open, shows today's quest again.
    virtual void updateDailyQuest() {}
    // The victory-star window, while open, shows the tiers again; a tier 0 or above was just
    // collected and its gifts fly to the inventory.
    virtual void victoryStarsChanged(int) {}
    // The event slider's mark on the victory-star button.
    virtual void showVictoryStarMark() {}
    // ---- daily rewards ----
    // The spend-G board's die came back; the board, when open, walks it, else it is dropped.
    virtual void spendGRolled(int) {}
    // The spend-G state arrived; the board, when open, shows it, else it is dropped.
    virtual void spendGStateArrived() {}
    // The daily chest's 6004 answer code; the goblin shop's 6008 contents (the packet whole).
    virtual void dailyChestAnswered(int) {}
    virtual void goblinShopContents(CPacket&) {}
    // An event's daily gift window: title and message keys, the gifts, the action run once on
    // its button (and the one kept for a close), whether the gifts fly to the inventory.
    virtual void startEventDailyGift(const std::string&, const std::string&, const std::vector<DataInventoryItem>&,
                                     std::function<void()>, std::function<void()>, bool) {}
    // The seven-day log-in window opens (a day waits).
    virtual void openLoginGift() {}
    // ---- goat event ----
    // Today's free goat gift waits: its window opens.
    virtual void openFreeGoatGift() {}
    // The goat ranking arrived (read whole, error byte 0); the ranking window takes it.
    virtual void goatRankArrived(std::vector<UserInfoStruct>&) {}
};
