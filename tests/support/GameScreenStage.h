#pragma once
// The whole game screen with the city controller's screens (clouds and all) and its maps, shown
// after a preload screen as the start-up leaves it; nothing reaches a server. Stand-ins for
// managers are made before it (makeInstanceAs) when a test watches them.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/City/CityMgr.h"
#include "Game/GameProviders.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"

namespace testing_support {

inline CityMgr* stageGameScreen() {
    installGameProviders();
    ServerCommunication::sendObserver = [](const CPacket&) {};
    auto* screen = GameScreen::create();
    fr::GuiMgr::shared()->addScreen(screen, 2);
    fr::GuiMgr::shared()->addScreen(fr::Screen::create(), 1);
    fr::GuiMgr::shared()->viewScreenById(1, -1, false);
    screen->initGame();
    MapMgr::getInstance()->initMap();
    CityMgr* city = CityMgr::getInstance();
    city->initCityGui();
    fr::GuiMgr::shared()->viewScreenById(2, -1, true);
    return city;
}

} // namespace testing_support
