#include "Game/GUIs/Train/CreateSpellGUI.h"

#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/MapObject/SpellFactoryObject.h"
#include "Game/Network/GALogSender.h"
#include "engine/base/Log.h"

#include <algorithm>

void CreateSpellGUI::setBuilding(SpellFactoryObject* shown) {
    factory = shown;
    ++refreshed.training;
    ++refreshed.listItem;
    ++refreshed.quickFinish;
}

engine::Node* CreateSpellGUI::getPanel() {
    if (!panel) panel.reset(engine::Node::create());
    return panel.get();
}

namespace {
constexpr long long kLongestPricedTime = 0x7fffffff;
} // namespace

bool CreateSpellGUI::quickTrain() {
    if (!factory) return false;
    // Checked before paying: a factory that will not finish would keep the G.
    if (!factory->canQuickTrain()) {
        engine::log("spell screen: the factory cannot finish now: nothing paid");
        return false;
    }
    const long long left = std::clamp<long long>(factory->totalTrainTime(), 0, kLongestPricedTime);
    const int price = Utility::getCostToBuyTime(static_cast<int>(left)).amount;
    if (CityMgr::getInstance()->useG(price) == 0) return false;
    GALogSender::getInstance()->sendDesignEvent("RESOURCE", "RESOURCE_G", "EVENT_RESOURCE_USE",
                                                "ACTION_BUY_QUICKFINISH", static_cast<float>(price), "AREA_TH_LEVEL_",
                                                0, 0, 0);
    return factory->quickTrain(nullptr, 0);
}
