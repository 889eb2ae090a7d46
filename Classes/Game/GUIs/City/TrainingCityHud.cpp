/*
 * Opens the shop's resource-buying view first, then scrolls to the entry; without a shop nothing
 * happens.
 */
#include "Game/GUIs/City/TrainingCityHud.h"

#include "Game/City/CityMgr.h"
#include "Game/GUIs/Shop/ShopGUI.h"

void TrainingCityHud::showShopBuyRes(int entry) {
    if (ShopGUI* shop = CityMgr::getInstance()->getShopGUI()) {
        shop->showBuyRes(nullptr, 0);
        shop->scrollTo(entry);
    }
}
