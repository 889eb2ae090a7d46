#include "Game/GUIs/Train/SpellInfo.h"

#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/LaboratoryObject.h"

void SpellInfo::startDialog(const std::string& type, int level, bool upgradeView) {
    SpellInfo* popup = getInstance();
    if (!popup) return;
    popup->fill(type, level, upgradeView);
    popup->BasePopupDialog::startDialog();
}

void SpellInfo::nextPrice(int& elixir, int& darkElixir, int& seconds) const {
    const DataSpell next = JsonMgr::getInstance()->getDataSpell(type, level + 1);
    elixir = next.researchElixir;
    darkElixir = next.researchDarkElixir;
    seconds = next.researchTime;
}

void SpellInfo::startResearch(LaboratoryObject& lab) { lab.upgradeSpell(type); }
