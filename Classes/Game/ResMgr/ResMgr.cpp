#include "Game/ResMgr/ResMgr.h"

namespace {
ResMgr* s_instance = nullptr;
}

ResMgr* ResMgr::getInstance() {
    if (!s_instance) s_instance = new ResMgr();
    return s_instance;
}

void ResMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

bool ResMgr::checkResIsLoaded(const std::string&) { return false; }

void ResMgr::loadRes(const std::string&) {}
