#include "Game/GUIs/Battle/BattleTopCenterGui.h"

bool BattleTopCenterGui::init() { return engine::Layer::init(); }
void BattleTopCenterGui::initGui() {}
void BattleTopCenterGui::startWait() {}
void BattleTopCenterGui::startBattle() {}
void BattleTopCenterGui::loop() {}
void BattleTopCenterGui::reset() {}
void BattleTopCenterGui::updateEffectTheme() {}
void BattleTopCenterGui::start(int, int, const char*) {}
