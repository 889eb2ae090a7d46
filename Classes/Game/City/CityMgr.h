#pragma once
// The city controller: switches the game state, owns the city GUIs and the loading curtain,
// and runs the city's logic tick.
#include "engine/Ref.h"

#include <vector>

class LoadingGui;

class CityMgr : public engine::Ref {
public:
    static CityMgr* getInstance();
    // The controller if it exists; never makes it.
    static CityMgr* getCurInstance();
    static void destroyInstance();
    ~CityMgr() override;

    // Sets up the controller and its GUIs (the loading curtain among them).
    virtual void init();
    // One logic run of the city.
    virtual void loop();

    // Deletes the current city and returns to the player's own home.
    virtual void reLoginGame();
    // Closes the curtain and restarts the game flow for the current user.
    virtual void resetGame();

    // Switches the game state.
    virtual void setState(int state);

    // The list of open dialogs; no reference is taken.
    void addPopupDialog(engine::Ref* dialog);
    void removePopupDialog(engine::Ref* dialog);
    // Closes every listed dialog other than `except`, then empties the list.
    void hideAllPopup(engine::Ref* except);
    const std::vector<engine::Ref*>& getPopupDialogs() const { return popupDialogs; }

    LoadingGui* getLoadingGui() const { return loadingGui; }

    int getTickCount() const { return tickCount; }
    int reLoginCount() const { return reLogins; }

protected:
    CityMgr() = default;

    LoadingGui* loadingGui = nullptr;
    std::vector<engine::Ref*> popupDialogs;
    int tickCount = 0;
    int reLogins = 0;
};
