#include "Game/GameData/GameDataMgr.h"

#include <string>

namespace {
GameDataMgr* s_instance = nullptr;
}

int GameDataMgr::gameState = -2;
int GameDataMgr::uId = 0;
bool GameDataMgr::firstLaunchGame = true;
std::string GameDataMgr::versionServer;
std::string GameDataMgr::updateUrl;
std::string GameDataMgr::writeReplayUrl;
bool GameDataMgr::newUpdate = false;
bool GameDataMgr::isOver = false;
bool GameDataMgr::paymentOn = true;
bool GameDataMgr::isEditMode = false;
bool GameDataMgr::showCityTroop = true;
int GameDataMgr::currentTheme = 0;

GameDataMgr* GameDataMgr::getInstance() {
    if (!s_instance) s_instance = new GameDataMgr();
    return s_instance;
}

GameDataMgr* GameDataMgr::getCurInstance() { return s_instance; }

void GameDataMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

GameDataMgr::GameDataMgr() { gameState = -1; }

GameDataMgr::~GameDataMgr() = default;

std::string GameDataMgr::getKeyForUser(const std::string& key) const { return std::to_string(uId) + key; }

void GameDataMgr::loop() {}

MapObject* GameDataMgr::getBuilding(int id) const {
    (void)id;
    return nullptr;
}
