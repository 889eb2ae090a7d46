#include "Game/GUIs/Building/BuildingInfoGUI.h"

void BuildingInfoGUI::setBuilding(MapObject* object, int m) {
    building = object;
    mode = m;
    rows.clear();
    clanSkillsShown = false;
}

void BuildingInfoGUI::setUpgradeDialog(bool upgrade, bool elixir) {
    upgradeMode = upgrade;
    withElixir = elixir;
}

void BuildingInfoGUI::closeDialog() {
    showing = false;
    building = nullptr;
}

void BuildingInfoGUI::addInfoImage(const std::string& icon, int value, const std::string& extra) {
    InfoRow row;
    row.icon = icon;
    row.value = value;
    row.extra = extra;
    rows.push_back(row);
}
