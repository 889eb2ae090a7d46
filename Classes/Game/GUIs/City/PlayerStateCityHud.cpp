/*
 * Passes each request on to one screen and keeps no state of its own. A request is dropped when
 * the city or its window is absent, while placing a building goes straight to a static call on the
 * shop.
 */
#include "Game/GUIs/City/PlayerStateCityHud.h"

#include "Game/City/CityMgr.h"
#include "Game/GUIs/Battle/GuiFindMatch.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GUIs/Shop/ShopGUI.h"

namespace {
LoadingGui* curtain() {
    CityMgr* city = CityMgr::getCurInstance();
    return city ? city->getLoadingGui() : nullptr;
}
} // namespace

void PlayerStateCityHud::resetSingleMap() {
    if (CityMgr* city = CityMgr::getCurInstance())
        if (GuiFindMatch* screen = city->getGuiFindMatch()) screen->resetSingleMap();
}

void PlayerStateCityHud::removeMemberChat(int userId) {
    if (CityMgr* city = CityMgr::getCurInstance())
        if (ChatGui* chat = city->getChatGui()) chat->removeMemberChat(userId);
}

void PlayerStateCityHud::addBuilding(MapObject* object) { ShopGUI::addBuilding(object); }

// No city or no loading screen also reads as not closed.
bool PlayerStateCityHud::isCurtainClosed() const {
    const LoadingGui* clouds = curtain();
    return clouds && clouds->isClosed();
}

void PlayerStateCityHud::openCurtain() {
    if (LoadingGui* clouds = curtain()) clouds->openCloud();
}
