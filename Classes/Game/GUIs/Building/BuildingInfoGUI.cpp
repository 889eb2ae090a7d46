#include "Game/GUIs/Building/BuildingInfoGUI.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/DecorationObject.h"

void BuildingInfoGUI::setBuilding(MapObject* object, int m) {
    building = object;
    mode = m;
    rows.clear();
    clanSkillsShown = false;
    sockets.clear();
    starUpgrade = StarUpgrade();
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

void BuildingInfoGUI::addInfoDEC(const DecorationObject* decoration) {
    sockets.clear();
    if (!decoration) return;
    for (int i = 0; i < DecorationObject::kJewelSlots; ++i) {
        const int v = decoration->jewelSlots[i];
        if (v == DecorationObject::kSlotLocked || v == DecorationObject::kSlotOpen)
            sockets.push_back({i, "upgrade_dec/lock_2.png", v == DecorationObject::kSlotLocked});
        else if (v == DecorationObject::kSlotEmpty)
            sockets.push_back({i, "", false});
        else if (v > 0)
            sockets.push_back(
                {i, "kho_do/ITEM_" + std::to_string(v) + "_" + std::to_string(decoration->jewelLevels[i]) + ".png",
                 false});
    }
}

void BuildingInfoGUI::addInfoUpgradeDec() {
    starUpgrade = StarUpgrade();
    const auto* decoration = dynamic_cast<const DecorationObject*>(building);
    if (!decoration) return;
    const DataDecorationSlotStruct next = JsonMgr::getInstance()->configUpgradeDEC(decoration->level + 1);
    starUpgrade.amulets = GameDataMgr::getInstance()->getNumOfItem(DecorationObject::kAmuletItem);
    starUpgrade.required = next.requireAmulet;
    starUpgrade.chance = next.percentUpgrade + decoration->upgradeBonus;
    starUpgrade.chanceText = localizedText("L_SUCCESS_PERCENTAGE") + " " + std::to_string(starUpgrade.chance) + "%";
    if (starUpgrade.chance <= 99)
        starUpgrade.tip = localizedText("TIP_UPGRADE_DEC") + std::to_string(next.addPercentIfUpgradeFail) + "%";
    starUpgrade.acceptEnabled = starUpgrade.amulets >= starUpgrade.required;
}
