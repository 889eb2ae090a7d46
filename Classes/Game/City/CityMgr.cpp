#include "Game/City/CityMgr.h"

#include "Game/GameData/GameDataMgr.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "engine/Node.h"

#include <algorithm>

namespace {
CityMgr* s_instance = nullptr;
}

CityMgr* CityMgr::getInstance() {
    if (!s_instance) s_instance = new CityMgr();
    return s_instance;
}

CityMgr* CityMgr::getCurInstance() { return s_instance; }

void CityMgr::destroyInstance() {
    if (!s_instance) return;
    CityMgr* c = s_instance;
    s_instance = nullptr;
    c->release();
}

CityMgr::~CityMgr() {
    if (loadingGui) {
        loadingGui->removeFromParentAndCleanup(true);
        loadingGui->release();
    }
}

void CityMgr::init() {
    if (!loadingGui) {
        loadingGui = LoadingGui::create();
        if (loadingGui) loadingGui->retain();
    }
}

void CityMgr::loop() { ++tickCount; }

void CityMgr::reLoginGame() { ++reLogins; }

void CityMgr::resetGame() {}

void CityMgr::setState(int state) { GameDataMgr::gameState = state; }

void CityMgr::addPopupDialog(engine::Ref* dialog) { popupDialogs.push_back(dialog); }

void CityMgr::removePopupDialog(engine::Ref* dialog) {
    popupDialogs.erase(std::remove(popupDialogs.begin(), popupDialogs.end(), dialog), popupDialogs.end());
}

void CityMgr::hideAllPopup(engine::Ref* except) {
    std::vector<engine::Ref*> list;
    list.swap(popupDialogs);
    for (engine::Ref* d : list) {
        if (d == except) continue;
        if (auto* node = dynamic_cast<engine::Node*>(d)) node->removeFromParentAndCleanup(true);
    }
}
