#include "Game/GUIs/Battle/BattleTroopGui.h"

#include "Game/GUIs/Battle/BattleTroopItem.h"

bool BattleTroopGui::init() { return engine::Layer::init(); }
BattleTroopGui::~BattleTroopGui() = default;
void BattleTroopGui::initGui() {}
void BattleTroopGui::setInfoTroop(std::vector<TroopStruct>*) {}
void BattleTroopGui::onItemClick(int index) { selectedIndex = index; }
void BattleTroopGui::subTroop(const std::string&, int) {}
void BattleTroopGui::setOlympusPackTroop() {}
void BattleTroopGui::removeAllItem() {}
void BattleTroopGui::setScrollTouchEnabled(bool) {}
