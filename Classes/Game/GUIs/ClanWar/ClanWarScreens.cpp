#include "Game/GUIs/ClanWar/ClanWarScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/City/BaseLayouts.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/GUIs/ClanWar/ClanWarLeft.h"

void ClanWarScreens::showClanWarMap(const DataWarClans&, bool) {
    hideClanWarMap();
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    if (!screen) return;
    left = engine::RefPtr<ClanWarLeft>(ClanWarLeft::create());
    if (left) screen->addChild(left.get(), kPanelsZOrder);
}

void ClanWarScreens::hideClanWarMap() {
    if (!left) return;
    left->removeFromParentAndCleanup(true);
    left = engine::RefPtr<ClanWarLeft>();
}

void ClanWarScreens::showWarPanels(bool shown) {
    if (left) left->setVisible(shown);
}

void ClanWarScreens::showMapSide(bool enemy, bool) { ClanWarMgr::getInstance()->isShowingMyClan = !enemy; }

void ClanWarScreens::showWarBadge() {
    if (CityScreens* city = CityScreens::getCurInstance())
        if (CityGuiLeft* panel = city->getCityGuiLeft()) panel->showNotify(CityGuiLeft::kClanWarButtonName);
}

void ClanWarScreens::saveWarBaseLayout(int slot, const std::vector<DataBaseHouse>& buildings,
                                       const std::vector<DefenceMode>& directions) {
    BaseLayouts::getInstance()->saveData(slot, buildings);
    for (const DefenceMode& d : directions) SortBuildingGUI::changeDirect(slot, d.buildingId, d.mode);
}
