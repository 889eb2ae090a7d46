#pragma once
// Hears of changes to the player's own money and experience, from GameDataMgr, their one writer.
class GameDataListener {
public:
    virtual ~GameDataListener() = default;
    // Called once for each operation that changed one or more amounts; never for one that
    // changed nothing.
    virtual void onMoneyChanged() = 0;
};
