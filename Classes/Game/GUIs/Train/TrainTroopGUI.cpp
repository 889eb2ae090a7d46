#include "Game/GUIs/Train/TrainTroopGUI.h"

#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/Network/GALogSender.h"
#include "engine/base/Log.h"

#include <algorithm>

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

void TrainTroopGUI::forget(const MapObject* gone) {
    if (barrack == gone) barrack = nullptr;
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

bool TrainTroopGUI::quickTrain() {
    if (!barrack || busy) return false;
    // Checked before paying: a barracks that will not finish would keep the G.
    if (!barrack->canQuickTrain()) {
        engine::log("train screen: barracks %d cannot finish now: nothing paid", barrack->id);
        return false;
    }
    if (!TrainDialogGUI::payFinishNow(barrack->totalTrainTime())) return false;
    return barrack->quickTrain(nullptr, 0);
}
