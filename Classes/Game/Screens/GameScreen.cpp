#include "Game/Screens/GameScreen.h"

#include "Engine/Engine.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CNotification.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Replay/ReplayMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Engine/Utility/PlatformUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scene.h"

#include <cstdio>

int m_uFrames = 0;
float m_fAccumDt = 0.f;
int loopCount = 0;
ENGINE_RESETS_TO_START(m_uFrames);
ENGINE_RESETS_TO_START(m_fAccumDt);
ENGINE_RESETS_TO_START(loopCount);

GameScreen* GameScreen::create() { return engine::create<GameScreen>(); }

GameScreen::~GameScreen() {
    if (screenshot) screenshot->release();
}

bool GameScreen::init() {
    if (!fr::Screen::init()) return false;
    setKeypadEnabled(true);
    auto* director = engine::Director::getInstance();
    setPosition(director->getVisibleOrigin());
    frameRateLabel = LabelBM::create("", FONT_TYPE_0);
    if (frameRateLabel) {
        frameRateLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        float frameHeight = director->getOpenGLView() ? director->getOpenGLView()->getFrameSize().height : 0.f;
        frameRateLabel->setPosition(engine::Vec2(0, frameHeight / 320 * 51) + director->getVisibleOrigin());
        addChild(frameRateLabel, 9999999);
        frameRateLabel->setVisible(false);
    }
    return true;
}

void GameScreen::initGame() {
    Engine::init();
    JsonMgr::getInstance()->init();
    MapMgr::getInstance()->init();
    BattleMgr::getInstance()->init();
    CityMgr::getInstance()->init();
}

void GameScreen::startUpdate() { scheduleUpdate(); }

void GameScreen::logicStep() {
    for (int i = 0; i < MapMgr::speed; ++i) {
        CityMgr::getInstance()->loop();
        BattleMgr::getInstance()->loop();
        ReplayMgr::getInstance()->loop();
    }
}

void GameScreen::update(float dt) {
    pendingTime += dt;
    float rate = static_cast<float>(m_uFrames + 1) / (pendingTime + m_fAccumDt);
    // Also leaves on a rate that is not a number.
    if (!(rate <= 30.5f)) return;
    Utility::updateTime();
    logicStep();
    loopCount = (loopCount + 1) % 10;
    updateMemWP();
    m_fAccumDt += pendingTime;
    m_uFrames += 1;
    pendingTime = 0.f;
    if (m_fAccumDt > 0.5f) {
        m_fAccumDt = 0.f;
        m_uFrames = 0;
    }
}

void GameScreen::countLoop(float) {
    if (!frameRateLabel || !(m_fAccumDt > 0.5f)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<float>(m_uFrames) / m_fAccumDt);
    frameRateLabel->setString(text);
}

void GameScreen::exit() {
    CityScreens* city = CityScreens::getCurInstance();
    if (GameDataMgr::gameState == GameState::kOwnCity && city && city->getLoadingGui() &&
        !city->getLoadingGui()->isClosed()) {
        CNotification::shared()->cancelAll();
        CNotification::shared()->startNotification();
    }
    engine::Director::getInstance()->end();
}

void GameScreen::keyBackClicked() {
    CityMgr::getInstance()->hideAllPopup(nullptr);
    CustomDialog::startDialog(nullptr, engine::CallFunc::create(this, callfunc_selector(GameScreen::exit)),
                              "NOTIFY_TITLE_EXIT", "NOTIFY_EXIT_GAME", true);
    if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
}

void GameScreen::shareScreen() {
    if (!PlatformUtil::sharePhotoAble()) {
        engine::log("NOTIFY_NEED_FB_APP");
        CustomDialog::startDialog(nullptr, "NOTIFY_TITLE", "NOTIFY_NEED_FB_APP", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) {
            box->showOnlyAcceptButton();
            box->setAcceptLabel(localizedText("CONFIRM"));
        }
        return;
    }
    auto* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    engine::log("shot size: %f %f", visible.width, visible.height);
    engine::Size win = director->getWinSize();
    if (!screenshot) {
        screenshot = engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height),
                                                   engine::Texture2D::PixelFormat::RGBA8888);
        if (!screenshot) return;
        screenshot->retain();
        screenshot->setVisible(false);
    }
    if (getChildByTag(141)) removeChildByTag(141, true);
    screenshot->begin();
    screenshot->drawNode(director->getRunningScene());
    screenshot->end();
    if (!screenshot->saveToFile("test.jpg", engine::RenderTexture::ImageFormat::JPEG)) {
        engine::log("GameScreen: saving the screenshot failed");
        return;
    }
    PlatformUtil::shareFBPhoto("", engine::CallFunc::create(this, callfunc_selector(GameScreen::finishShare)));
}

void GameScreen::finishShare() { ServerCommunication::getInstance()->sendSharePhotoFBEvent(); }
