#pragma once
// A session against a loopback game server with the game screen made and its maps built, as the
// game has them once the start-up is through: the attack tests log in and play on it.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GameProviders.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Screens/GameScreen.h"
#include "Game/GUIs/City/CityScreens.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/SessionLoopback.h"

#include <functional>

namespace testing_support {

class GameScreenLoopback : public SessionLoopback {
protected:
    void SetUp() override {
        SessionLoopback::SetUp();
        installGameProviders();
        screen = GameScreen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        screen->initGame();
        MapMgr::getInstance()->initMap();
    }

    // Logged in as "K", the own city shown with the clouds open and `also` holding, no shield.
    bool atHome(LoopbackServer& server, const std::function<bool()>& also = nullptr) {
        if (!server.started()) return false;
        ServerCommunication* s = connectTo(server);
        if (!pumpUntil([&] { return s->isHandshakeDone(); })) return false;
        s->login("K");
        city = CityMgr::getInstance();
        data = GameDataMgr::getInstance();
        if (!pumpUntil([&] {
                return city->isStarted() && CityScreens::getInstance()->getLoadingGui()->isOpen() && (!also || also());
            }))
            return false;
        data->myInfo.shieldEndTime = 0;
        return true;
    }

    GameScreen* screen = nullptr;
    CityMgr* city = nullptr;
    GameDataMgr* data = nullptr;
};

} // namespace testing_support
