#include "Game/MapObject/MapObject.h"

#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/GUIs/Common/InfoBar.h"

#include <cmath>

void MapObject::updateStartTime(int time) { startTime = time; }

void MapObject::loadConfigData() { maxLevel = JsonMgr::getInstance()->getMaxLevel(type); }

void MapObject::acceptBuy() {}

void MapObject::infoBuilding(engine::Ref*, unsigned) {}

void MapObject::upgrade(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    payWithElixir = button && button->getTag() == ObjectDialog::kTagElixirUpgrade;
}

void MapObject::quickFinish(engine::Ref*, unsigned) {}
void MapObject::cancelUpgrade(engine::Ref*, unsigned) {}
void MapObject::reduceTime(engine::Ref*, unsigned) {}
long long MapObject::getRemainingTime() const { return 0; }
void MapObject::upgrading(float) {}
void MapObject::finishUpgrade(bool) {}
bool MapObject::checkRes() { return false; }
void MapObject::setUpgrade() {}
void MapObject::callBack() {}
void MapObject::acceptCallBack() {}
void MapObject::doUpgrade() {}
void MapObject::upgrade() {}
void MapObject::cancelBuy() {}
void MapObject::doCancelUpgrade() {}
void MapObject::addInfo() {}
void MapObject::addInfoUpgrade() {}
void MapObject::addAnimation() {}
void MapObject::useReduceItem(const DataInventoryItem&, int) {}
void MapObject::doQuickFinish() {}
void MapObject::quickFinish() {}
void MapObject::releaseBuilder() {}
void MapObject::showUpgradeListWallDialog(bool) {}
int MapObject::getExpOfJob(long long seconds) { return seconds > 0 ? static_cast<int>(std::sqrt(seconds)) : 0; }
int MapObject::getQuickFinishCost() const { return 0; }
InfoBar* MapObject::getProgressBar() const { return static_cast<InfoBar*>(progressBar.get()); }
