#include "Game/Battle/BattleObject.h"

BattleObject::BattleObject() = default;
BattleObject::~BattleObject() = default;
void BattleObject::freeObject() { delete this; }
void BattleObject::findTarget() {}
void BattleObject::loop() {}
void BattleObject::beginAttackTarget() {}
void BattleObject::destroy() { state = STATE_DEAD; }
void BattleObject::onDealDamage(BattleObject*, int, int) {}
void BattleObject::death() {}
bool BattleObject::checkCanAttack(const BattleObject*, int) const { return false; }
void BattleObject::setResponeCell(int cell) { moving.homeCell = cell; }
FramesEffect* BattleObject::addOtherEffect(const std::string&, int, const engine::Vec2&, int) { return nullptr; }
bool BattleObject::hasEffect(const std::string&) const { return false; }
void BattleObject::removeOtherEffect(const std::string&) {}
void BattleObject::updateEffectPos() {}
void BattleObject::onSetStun(int) {}
double BattleObject::getBonusDamage() const { return 0; }
double BattleObject::getBuffSpeed() const { return 0; }
void BattleObject::onGetSuperBoostSpeed(double) {}
void BattleObject::onSetImortal(int) {}
void BattleObject::onSetDamageIncrease(int, int) {}
void BattleObject::doSummon() {}
int BattleObject::getRandomCellCanMove(int cell, int) const { return cell; }
void BattleObject::onSetDeeplevelBoost(int) {}
void BattleObject::setAction(int newState, int, int, int) { state = newState; }
void BattleObject::refindTarget() {}
void BattleObject::updateStatus(int) {}
void BattleObject::onHeal(int, bool) {}
void BattleObject::onSetFreeze(int) {}
void BattleObject::onSetDamageBoost(double, int) {}
void BattleObject::onSetSpeedBoost(double, int) {}
void BattleObject::onSetRepulsed(int, double, double, double, double) {}
BattleObject* BattleObject::findNearestTarget(bool) { return nullptr; }
BattleObject* BattleObject::findNearesTargetInRange() { return nullptr; }
BattleObject* BattleObject::findNearestTargetInRangeAndDir(int) { return nullptr; }
BattleObject* BattleObject::findNearestTargetTrapped() { return nullptr; }
void BattleObject::defenseFindTarget() {}
void BattleObject::meleeFindTarget() {}
void BattleObject::rangeFindTarget() {}
void BattleObject::wallBreakerFindTarget() {}
void BattleObject::airUnitFindTarget() {}
std::vector<int> BattleObject::getPath(BattleObject*, int, int) { return {}; }
int BattleObject::getCellGoal(int from, BattleObject*, bool) { return from; }
void BattleObject::moveToPath(const std::vector<int>&) {}
engine::Node* BattleObject::getDisplayNode() const { return nullptr; }
void BattleObject::createHealthBar(const std::string&, const std::string&) {}
void BattleObject::showHealthBar(bool) {}
