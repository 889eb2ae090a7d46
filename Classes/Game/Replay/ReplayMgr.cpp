#include "Game/Replay/ReplayMgr.h"

namespace {
ReplayMgr* s_instance = nullptr;
}

ReplayMgr* ReplayMgr::getInstance() {
    if (!s_instance) s_instance = new ReplayMgr();
    return s_instance;
}

ReplayMgr* ReplayMgr::getCurInstance() { return s_instance; }

void ReplayMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void ReplayMgr::loop() {}
