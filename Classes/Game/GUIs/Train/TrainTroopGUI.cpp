#include "Game/GUIs/Train/TrainTroopGUI.h"

#include "Engine/Utility/Utility.h"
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

engine::Node* TrainTroopGUI::getPanel() {
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}

bool TrainTroopGUI::canAdd(const std::string& troop) const {
    if (!barrack) return false;
    const int space = JsonMgr::getInstance()->getHousingSpace(troop);
    return barrack->getQueueLength() + space <= barrack->barrack.queueLength;
}

namespace {
constexpr long long kLongestPricedTime = 0x7fffffff;
} // namespace

bool TrainTroopGUI::quickTrain() {
    if (!barrack || busy) return false;
    // Checked before paying: a barracks that will not finish would keep the G.
    if (!barrack->canQuickTrain()) {
        engine::log("train screen: barracks %d cannot finish now: nothing paid", barrack->id);
        return false;
    }
    const long long left = std::clamp<long long>(barrack->totalTrainTime(), 0, kLongestPricedTime);
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    if (CityMgr::getInstance()->useG(price) == 0) return false;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_USE",
                                                "ACTION_BUY_QUICKFINISH", static_cast<float>(price), "AREA_TH_LEVEL_",
                                                0, 0, 0);
    return barrack->quickTrain(nullptr, 0);
}
