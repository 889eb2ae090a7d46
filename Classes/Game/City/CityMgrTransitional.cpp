// The city screens' panels as the code below the screens asked for them before the views: each
// one answers with CityScreens' panel (null before it exists).
#include "Game/City/CityMgr.h"

#include "Game/GUIs/City/CityScreens.h"

namespace {
template <class P> P* panel(P* (CityScreens::*getter)() const) {
    CityScreens* screens = CityScreens::getCurInstance();
    return screens ? (screens->*getter)() : nullptr;
}
} // namespace

// transitional: goes once every caller uses the views
LoadingGui* CityMgr::getLoadingGui() const { return panel(&CityScreens::getLoadingGui); }
// transitional: goes once every caller uses the views
CityGUITopRight* CityMgr::getCityGUITopRight() const { return panel(&CityScreens::getCityGUITopRight); }
// transitional: goes once every caller uses the views
CityGUIRight* CityMgr::getCityGUIRight() const { return panel(&CityScreens::getCityGUIRight); }
// transitional: goes once every caller uses the views
CityGUITopLeft* CityMgr::getCityGUITopLeft() const { return panel(&CityScreens::getCityGUITopLeft); }
// transitional: goes once every caller uses the views
CityGUITopCenter* CityMgr::getCityGUITopCenter() const { return panel(&CityScreens::getCityGUITopCenter); }
// transitional: goes once every caller uses the views
ChatGui* CityMgr::getChatGui() const { return panel(&CityScreens::getChatGui); }
// transitional: goes once every caller uses the views
GuiFindMatch* CityMgr::getGuiFindMatch() const { return panel(&CityScreens::getGuiFindMatch); }
// transitional: goes once every caller uses the views
ShopGUI* CityMgr::getShopGUI() const { return panel(&CityScreens::getShopGUI); }
