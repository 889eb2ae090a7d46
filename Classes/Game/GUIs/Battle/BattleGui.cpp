#include "Game/GUIs/Battle/BattleGui.h"

#include "Game/GUIs/Battle/BattleBottomRightGui.h"
#include "Game/GUIs/Battle/BattleTopCenterGui.h"

bool BattleGui::init() { return engine::Layer::init(); }
void BattleGui::initGUI() {}
void BattleGui::showBattleGui() {}
void BattleGui::hideBattleGui() {}
void BattleGui::hideNormalGui() {}
void BattleGui::endGame() {}
void BattleGui::acceptCallBack() {}
void BattleGui::showDarkElixir(bool shown) { darkElixirShown = shown; }
void BattleGui::updateLoot(int, int, int) {}
void BattleGui::setEndButtonEnabled(bool enabled) { endEnabled = enabled; }
