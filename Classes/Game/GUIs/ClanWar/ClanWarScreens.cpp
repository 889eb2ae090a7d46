#include "Game/GUIs/ClanWar/ClanWarScreens.h"

#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/CityScreens.h"

void ClanWarScreens::showWarBadge() {
    if (CityScreens* city = CityScreens::getCurInstance())
        if (CityGuiLeft* left = city->getCityGuiLeft()) left->showNotify(CityGuiLeft::kClanWarButtonName);
}
