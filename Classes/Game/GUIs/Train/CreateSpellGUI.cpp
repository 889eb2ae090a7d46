#include "Game/GUIs/Train/CreateSpellGUI.h"

#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Train/TrainDialogGUI.h"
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

bool CreateSpellGUI::quickTrain() {
    if (!factory) return false;
    // Checked before paying: a factory that will not finish would keep the G.
    if (!factory->canQuickTrain()) {
        engine::log("spell screen: the factory cannot finish now: nothing paid");
        return false;
    }
    if (!TrainDialogGUI::payFinishNow(factory->totalTrainTime())) return false;
    return factory->quickTrain(nullptr, 0);
}
