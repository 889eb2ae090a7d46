#include "Game/Battle/BattleMgr.h"

namespace {
BattleMgr* s_instance = nullptr;
}

BattleMgr* BattleMgr::getInstance() {
    if (!s_instance) s_instance = new BattleMgr();
    return s_instance;
}

BattleMgr* BattleMgr::getCurInstance() { return s_instance; }

void BattleMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void BattleMgr::init() {
    running = false;
    tick = 0;
}

void BattleMgr::loop() {
    if (!running) return;
    ++tick;
    if (tick % 300 == 0) sendCmdAck();
}

void BattleMgr::sendCmdAck() {}
