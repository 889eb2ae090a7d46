/*
 * Covers the current screen while the game waits, and ends the wait itself if nothing else does.
 * show attaches the overlay, restarts the spinner and arms one timer; hide undoes this, and
 * waitingTimeOut goes through hide before it opens a notice. The waiting flag ties these together:
 * show sets it, hide clears it, and the touch handler answers with it.
 */
#include "Game/GUIs/Common/WaitingGUI.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "widgets/UILayer.h"

// The timer has this object as its target, so it must be gone before the object is.
WaitingGUI::~WaitingGUI() {
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(WaitingGUI::waitingTimeOut), this);
}

bool WaitingGUI::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    auto* uiLayer = CustomExt::UILayer::create();
    rootWidget = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (rootWidget) {
        uiLayer->addWidget(rootWidget);
        rootWidget->setSize(size);
    } else {
        // Still an overlay: it blocks touches while shown, only without its picture.
        engine::log("WaitingGUI: %s cannot be read", kLayoutFile);
    }
    addChild(uiLayer);
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    return true;
}

engine::Node* WaitingGUI::getSpinner() const {
    auto* host = rootWidget ? dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("loading")) : nullptr;
    return host ? host->hostedNode : nullptr;
}

void WaitingGUI::show() {
    waiting = true;
    if (engine::Node* spinner = getSpinner()) {
        // Without this, a second show would add a second rotation and the picture would spin twice
        // as fast.
        spinner->stopAllActions();
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, -180.f)));
    }
    // Leaving the old parent may drop the last reference, so keep holds one until the overlay is
    // attached again. Cleanup is off because it would stop running actions.
    engine::RefPtr<WaitingGUI> keep(this);
    removeFromParentAndCleanup(false);
    if (fr::Screen* screen = fr::GuiMgr::shared()->getCurrentScreen()) screen->addChild(this, kZOrder);
    // Every show waits the full time from its own start.
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(schedule_selector(WaitingGUI::waitingTimeOut), this);
    scheduler->schedule(schedule_selector(WaitingGUI::waitingTimeOut), this, kTimeOutSeconds, false);
}

void WaitingGUI::hide() {
    waiting = false;
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(WaitingGUI::waitingTimeOut), this);
    removeFromParentAndCleanup(false);
}

void WaitingGUI::waitingTimeOut(float) {
    engine::log("waiting time out");
    // hide also removes the timer, which would otherwise fire again after another 30 seconds.
    hide();
    CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "DISCONNECT_WAITING_TIME_OUT", false);
}

// After hide the flag is false, so the overlay no longer claims touches.
bool WaitingGUI::ccTouchBegan(engine::Touch*, engine::Event*) { return waiting; }
