#include "Game/GUIs/Train/TroopInfoGUI.h"

#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/LaboratoryObject.h"

void TroopInfoGUI::startDialog(const std::string& type, int level, bool upgradeView) {
    TroopInfoGUI* popup = getInstance();
    if (!popup) return;
    popup->fill(type, level, upgradeView);
    popup->BasePopupDialog::startDialog();
}

void TroopInfoGUI::nextPrice(int& elixir, int& darkElixir, int& seconds) const {
    const TroopInfoStruct next = JsonMgr::getInstance()->getTroopInfo(type, level + 1);
    elixir = next.researchElixir;
    darkElixir = next.researchDarkElixir;
    seconds = next.researchTime;
}

void TroopInfoGUI::startResearch(LaboratoryObject& lab) { lab.upgradeTroop(type); }
