#pragma once
// The world map's dialogs behind WorldMapView; keeps the map's two buttons on the game screen,
// each other call finds its dialog.
#include "Game/Views/WorldMapView.h"

namespace fr {
class Button;
}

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

    fr::Button* getHomeButton() const { return home; }

private:
    void fly(int amount, const engine::Vec2& from, const engine::Vec2& to, bool toClan);
    fr::Button* home = nullptr; // on the game screen while it stands
    fr::Button* guide = nullptr;
};
