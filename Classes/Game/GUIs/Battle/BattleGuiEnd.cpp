#include "Game/GUIs/Battle/BattleGuiEnd.h"

#include "Game/GUIs/Battle/BattleTroopItem.h"

bool BattleGuiEnd::init() { return engine::Layer::init(); }
BattleGuiEnd::~BattleGuiEnd() = default;
void BattleGuiEnd::initGui() {}
void BattleGuiEnd::initGuiIsland() { layoutKind = KIND_ISLAND; }
void BattleGuiEnd::initGuiResIsland() { layoutKind = KIND_RES_ISLAND; }
void BattleGuiEnd::setInfo() { layoutKind = KIND_ORDINARY; }
void BattleGuiEnd::setResultIsland() { layoutKind = KIND_ISLAND; }
void BattleGuiEnd::setResultResIsland() { layoutKind = KIND_RES_ISLAND; }
void BattleGuiEnd::playEffectStar() {}
void BattleGuiEnd::removeAllItem() {}
void BattleGuiEnd::onButtonClick(engine::Ref*, int) {}
void BattleGuiEnd::returnHome() {}
void BattleGuiEnd::onButtonConfirmIsland(engine::Ref*, int) {}
void BattleGuiEnd::shareBattleResult(engine::Ref*, int) {}
