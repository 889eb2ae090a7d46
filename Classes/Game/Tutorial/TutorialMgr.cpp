#include "Game/Tutorial/TutorialMgr.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Views/CityHudView.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/GALogSender.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

#include <string>

int TutorialMgr::getStep() const { return GameDataMgr::getInstance()->myInfo.tutorialStep; }

void TutorialMgr::nextStepWithSend() {
    GameDataMgr* data = GameDataMgr::getInstance();
    const int passed = data->myInfo.tutorialStep;
    data->myInfo.tutorialStep = passed + 1;
    ServerCommunication::getInstance()->sendUpdateTut();
    GALogSender::getInstance()->lastStep = "tutorial step " + std::to_string(passed);
}

void TutorialMgr::run() {
    // The node an earlier step pointed at may be gone by now.
    followed.reset();
    engine::log("tutorial step %d runs", getStep());
}

void TutorialMgr::startTutorial2() {
    doing = true;
    step2 = 1;
    followed.reset();
    engine::log("second tutorial step %d runs", step2);
}

void TutorialMgr::run2() {
    // A dark-elixir storage built outside the second tutorial (or during the first) moves nothing.
    if (!doing || step2 < 1 || step2 >= kTutorial2LastStep) return;
    followed.reset();
    ++step2;
    engine::log("second tutorial step %d runs", step2);
    if (step2 < kTutorial2LastStep) return;
    doing = false;
    engine::log("second tutorial ends");
}

void TutorialMgr::followBuyRes(int kind) {
    CityHudView& hud = CityHudView::get();
    if (!hud.isBuyResOfferUp()) return;
    followed.reset(hud.buyResAcceptButton());
    engine::log("tutorial follows the purchase of resource %d", kind);
}
