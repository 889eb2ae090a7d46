#include "Game/Battle/BaseMoving.h"

int BaseMoving::getCurCel() const { return 0; }
engine::Vec2 BaseMoving::getPoint() const { return engine::Vec2(static_cast<float>(x), static_cast<float>(y)); }
void BaseMoving::setCurCel(int) {}
int BaseMoving::getNextCell() const { return -1; }
void BaseMoving::moveTo(const std::vector<int>&, double) {}
void BaseMoving::runToPath() {}
void BaseMoving::updateSpeed(bool) {}
void BaseMoving::updateLogic() {}
