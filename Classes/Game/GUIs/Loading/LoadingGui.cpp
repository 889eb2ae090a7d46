/*
 * Runs a curtain of two clouds that hides the screen while something loads. closeCloudWithCallBack
 * slides them in, starts a timeout and, once they meet, shows the spinner and runs the caller's
 * callback. openCloud slides them out and stops the timeout, and hideCloud finishes the job. The
 * left cloud carries the end-of-slide call for both, so each path has a substitute for when it is
 * absent. The flag closed decides whether the layer claims touches.
 */
#include "Game/GUIs/Loading/LoadingGui.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/textures/Texture2D.h"

namespace {

float visibleWidth() { return engine::Director::getInstance()->getVisibleSize().width; }
} // namespace

LoadingGui* LoadingGui::create() { return engine::create<LoadingGui>(); }

LoadingGui::~LoadingGui() {
    // The scheduler must forget this object before it goes, or the timeout could call into freed
    // memory.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(LoadingGui::loadingTimeOut), this);
    if (spinner) {
        // Removing it drops the parent's reference; release drops the one held since new in
        // initGUI.
        spinner->removeFromParentAndCleanup(true);
        spinner->release();
    }
}

bool LoadingGui::init() {
    if (!engine::Layer::init()) return false;
    initGUI();
    return true;
}

void LoadingGui::initGUI() {
    setTouchEnabled(true);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    const float w = visibleWidth();

    // This pixel format is a global default. It is raised just for the two cloud images and set to
    // RGBA4444 afterwards, so that later textures do not take the larger format.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    leftCloud = CScaleSprite::create("Content/cloud_1.png");
    rightCloud = CScaleSprite::create("Content/cloud_2.png");
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    // Together the clouds cover the screen: the curtain starts closed over the city being built.
    if (leftCloud) {
        // Each cloud is anchored at its outer lower corner, so its resting place is simply the
        // screen edge: x = 0 on the left and x = w on the right.
        leftCloud->setAnchorPoint(engine::Vec2(0, 0));
        leftCloud->setPosition(engine::Vec2(0, 0));
        addChild(leftCloud);
    }
    if (rightCloud) {
        rightCloud->setAnchorPoint(engine::Vec2(1, 0));
        rightCloud->setPosition(engine::Vec2(w, 0));
        addChild(rightCloud);
    }
    // The flag tells of a close asked for through closeCloudWithCallBack, not of where the clouds
    // are drawn. Until the first such call touches are not claimed.
    closed = false;

    spinner = new FramesEffect();
    spinner->init();
    spinner->create("loading", 15, -1);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    spinner->setPosition(engine::Vec2(origin.x + visible.width / 2, origin.y + visible.height / 2));
    // The high order keeps the spinner above the clouds; it stays hidden until a close has
    // finished.
    addChild(spinner, 100000);
    spinner->setVisible(false);
}

// Makes just the clouds that are missing, parked off screen. With w = 1000 and a right cloud 600
// wide, its right edge stands at 1600, so it covers 1000 to 1600.
void LoadingGui::createCloud() {
    const float w = visibleWidth();
    if (!leftCloud && (leftCloud = CScaleSprite::create("Content/cloud_1.png"))) {
        leftCloud->setAnchorPoint(engine::Vec2(0, 0));
        leftCloud->setPosition(engine::Vec2(-leftCloud->getWidth(), 0));
        addChild(leftCloud);
    }
    if (!rightCloud && (rightCloud = CScaleSprite::create("Content/cloud_2.png"))) {
        rightCloud->setAnchorPoint(engine::Vec2(1, 0));
        rightCloud->setPosition(engine::Vec2(w + rightCloud->getWidth(), 0));
        addChild(rightCloud);
    }
}

// Touches are claimed from the start of the slide, not from its end. The target is held by
// reference until its callback is handed on. A second call before the slide ends replaces the
// first callback, which then does not run.
void LoadingGui::closeCloudWithCallBack(engine::SEL_CallFunc selector, engine::Ref* target) {
    closeNodeSelector = nullptr;
    closed = true;
    closeSelector = selector;
    closeTarget.reset(target);
    const float w = visibleWidth();
    if (leftCloud) {
        leftCloud->setVisible(true);
        // Also drops an opening slide still under way, whose hideCloud would otherwise hide the
        // clouds in the middle of this close.
        leftCloud->stopAllActions();
        leftCloud->setPosition(engine::Vec2(-leftCloud->getWidth(), 0));
        // Just this cloud's sequence reports the end; a call on the right one as well would finish
        // the close twice.
        leftCloud->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kSlideSeconds, engine::Vec2(0, 0)),
             engine::CallFuncND::create(this, callfuncND_selector(LoadingGui::onFinishClose), target)}));
    }
    if (rightCloud) {
        rightCloud->setVisible(true);
        rightCloud->stopAllActions();
        rightCloud->setPosition(engine::Vec2(w + rightCloud->getWidth(), 0));
        rightCloud->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(w, 0)));
    }
    open = false;
    startTimeOutForLoading();
    // Without a left cloud nothing would ever call back: finish the close at once.
    if (!leftCloud) onFinishClose(nullptr, target);
}

void LoadingGui::onFinishClose(engine::Node*, void*) {
    if (spinner) spinner->setVisible(true);
    runCloseCallBack();
}

void LoadingGui::runCloseCallBack() {
    // The fields are emptied before the callback is started, while the local reference keeps the
    // target alive. A repeated call finds no target and does nothing.
    engine::RefPtr<engine::Ref> target = closeTarget;
    engine::SEL_CallFunc selector = closeSelector;
    closeSelector = nullptr;
    closeTarget.reset();
    if (selector && target) runAction(engine::CallFunc::create(target.get(), selector));
    if (closeNodeSelector && target) runAction(engine::CallFuncN::create(target.get(), closeNodeSelector));
}

// The clouds leave from wherever they stand. Stopping their actions also stops an unfinished
// close, together with its pending call to onFinishClose.
void LoadingGui::openCloud() {
    if (spinner) spinner->setVisible(false);
    open = true;
    closed = false;
    const float w = visibleWidth();
    if (leftCloud) {
        leftCloud->setVisible(true);
        leftCloud->stopAllActions();
        leftCloud->runAction(
            engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, engine::Vec2(-leftCloud->getWidth(), 0)),
                                      engine::CallFunc::create(this, callfunc_selector(LoadingGui::hideCloud))}));
    }
    if (rightCloud) {
        rightCloud->setVisible(true);
        rightCloud->stopAllActions();
        rightCloud->runAction(engine::MoveTo::create(kSlideSeconds, engine::Vec2(w + rightCloud->getWidth(), 0)));
    }
    MapMgr* map = MapMgr::getInstance();
    // The world map gets a fixed offset that grows with the scale, for example (-392, -566) at
    // scale 2; in any other state the map is centred.
    if (GameDataMgr::gameState == GameState::kWorldMap) {
        if (engine::Node* shown = map->getCurrentMap())
            shown->setPosition(
                engine::Vec2(static_cast<float>(MapMgr::scale * -196), static_cast<float>(MapMgr::scale * -283)));
    } else {
        map->setMapToCenter();
    }
    if (TutorialMgr* tutorial = TutorialMgr::getCurInstance(); tutorial && tutorial->isDoing()) tutorial->changeMap();
    // A timer left running would bring up the disconnect dialog although the loading is over.
    stopTimeOutForLoading();
    if (!leftCloud) hideCloud();
}

// Runs once the clouds are out of view, or at once without a left cloud. It asks the server for
// its time and raises the flag shared by the popup dialogs.
void LoadingGui::hideCloud() {
    ServerCommunication::getInstance()->sendGetCurTime();
    if (leftCloud) leftCloud->setVisible(false);
    if (rightCloud) rightCloud->setVisible(false);
    BasePopupDialog::clearCache = true;
}

void LoadingGui::loop() {
    // The animation advances just while the spinner can be seen.
    if (spinner && spinner->isVisible()) spinner->loop();
}

void LoadingGui::startTimeOutForLoading() {
    engine::log("start time out loading");
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    // Each close is guarded for the full time from its own start.
    scheduler->unschedule(schedule_selector(LoadingGui::loadingTimeOut), this);
    scheduler->schedule(schedule_selector(LoadingGui::loadingTimeOut), this, kTimeOutSeconds, false);
}

void LoadingGui::stopTimeOutForLoading() {
    engine::log("stop time out loading");
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(LoadingGui::loadingTimeOut), this);
}

void LoadingGui::loadingTimeOut(float) {
    // The scheduled call repeats by its interval, so it is removed on its first run and the dialog
    // is asked for once per close.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(LoadingGui::loadingTimeOut), this);
    engine::log("loading time out");
    ServerCommunication::getInstance()->disconnectDialog(0);
}

// Claims the touch while the curtain is closed or closing, and lets it pass on otherwise.
bool LoadingGui::ccTouchBegan(engine::Touch*, engine::Event*) { return closed; }
