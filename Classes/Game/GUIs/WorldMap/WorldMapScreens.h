#pragma once
// The world map's dialogs behind WorldMapView; keeps the map's two buttons on the game screen,
// each other call finds its dialog.
#include "Engine/GUI/framework/control/Button.h"
#include "Game/Views/WorldMapView.h"
#include "engine/base/Ref.h"

class WorldMapScreens : public WorldMapView {
public:
    void showResIslandNotice() override;
    void showMapButtons(bool shown) override;
    void showAttackIsland(int islandId) override;
    void showMyIsland(const DataIsland& record) override;
    void showFriendIsland(const DataIsland& record) override;
    void flyUraniumHome(int amount, const engine::Vec2& from) override;
    void flyUraniumToClan(int amount, const engine::Vec2& from) override;
    void setChestGift(int index) override;
    void moreChests(int index) override;
    void showHelpGift(int itemType) override;
    void addHelpIslandRequest(const std::string& name) override;
    void addHelpOccupyResult(const std::array<std::string, 3>& names) override;

    fr::Button* getHomeButton() const { return home.get(); }

private:
    void fly(int amount, const engine::Vec2& from, const engine::Vec2& to, bool toClan);
    engine::RefPtr<fr::Button> home; // on the game screen while it stands
    engine::RefPtr<fr::Button> guide;
};
