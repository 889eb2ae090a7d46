#include "Game/GUIs/Train/TrainTroopGUI.h"

#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/BarrackObject.h"

TrainTroopGUI::~TrainTroopGUI() {
    if (barrack && barrack->trainDialog == this) barrack->trainDialog = nullptr;
}

void TrainTroopGUI::setBuilding(BarrackObject* shown) {
    if (barrack && barrack != shown && barrack->trainDialog == this) barrack->trainDialog = nullptr;
    barrack = shown;
    if (barrack) barrack->trainDialog = this;
    ++refreshed.training;
    ++refreshed.quickFinish;
}

engine::Node* TrainTroopGUI::getPanel() {
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}

bool TrainTroopGUI::canAdd(const std::string& troop) const {
    if (!barrack) return false;
    const int space = JsonMgr::getInstance()->getHousingSpace(troop);
    return barrack->getQueueLength() + space <= barrack->barrack.queueLength;
}
