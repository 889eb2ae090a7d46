#include "Game/GUIs/Battle/BattleBottomRightGui.h"

bool BattleBottomRightGui::init() { return engine::Layer::init(); }
void BattleBottomRightGui::initGui() {}
void BattleBottomRightGui::show() {}
void BattleBottomRightGui::hide() {}
void BattleBottomRightGui::updatePercent(int percent) { percentShown = percent; }
void BattleBottomRightGui::showStar(int n) { starsShown = n; }
void BattleBottomRightGui::playEffectStar(int) {}
void BattleBottomRightGui::onEffectStarFinish(engine::Node*) {}
