#pragma once
// Hears of changes to the player's own state from GameDataMgr, their one writer (or its
// notify operations, for the map objects and replies that change a part of it). Each notice
// comes once per change; a listener overrides those it shows.
#include <string>

class GameDataListener {
public:
    virtual ~GameDataListener() = default;
    // Called once for each operation that changed one or more amounts; never for one that
    // changed nothing.
    virtual void onMoneyChanged() {}
    // An amount of this resource key ("gold", "elixir", "darkElixir", "coin") is being added or
    // set: told before the amount is stored, so its effect runs as the number moves.
    virtual void onMoneyEffect(const std::string&) {}
    // The army's housed troops changed (trained, donated, lost, moved).
    virtual void onTroopsChanged() {}
    // A builder was taken or freed.
    virtual void onBuildersChanged() {}
    // What the shop may offer now changed (the town hall's level, the buildings placed).
    virtual void onShopNoticeChanged() {}
    // The finished achievements whose reward waits: their count.
    virtual void onAchievementsChanged(int) {}
    // A feature's badge on the head-up display is raised ("daily_quest", "month_gift", ...).
    virtual void onBadgeRaised(const std::string&) {}
    // The running events changed: their buttons are checked again.
    virtual void onEventsChanged() {}
    // The dark-elixir storage was built: its counter may now show.
    virtual void onDarkElixirStorageBuilt() {}
    // A feature's badge on the head-up display goes down.
    virtual void onBadgeCleared(const std::string&) {}
};
