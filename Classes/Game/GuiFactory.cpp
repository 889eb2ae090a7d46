#include "Game/GuiFactory.h"

#include "Engine/GUI/PopupEndGame.h"
#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/Screens/GameScreen.h"
#include "Game/Screens/PreloadScreen.h"
#include "Game/Screens/SplashScreen.h"
#include "engine/Sprite.h"

namespace {
GuiFactory* s_factory = nullptr;
}

GuiFactory* GuiFactory::shared() {
    if (!s_factory) {
        s_factory = new GuiFactory();
        fr::GuiMgr::shared()->setDataSource(s_factory);
    }
    return s_factory;
}

void GuiFactory::purge() {
    if (!s_factory) return;
    // The manager outlives the factory only at exit; never leave it a dangling source.
    if (fr::GuiMgr::shared()->getDataSource() == s_factory) fr::GuiMgr::shared()->setDataSource(nullptr);
    delete s_factory;
    s_factory = nullptr;
}

fr::Screen* GuiFactory::createScreenById(fr::GuiMgr*, int id) {
    switch (id) {
    case 0:
        return SplashScreen::create();
    case 1:
        return PreloadScreen::create();
    case 2:
        return GameScreen::create();
    default:
        return nullptr;
    }
}

fr::Popup* GuiFactory::createPopupById(fr::GuiMgr*, int id) {
    if (id == 2001) return PopupEndGame::create();
    return nullptr;
}

void GuiFactory::createSplashScreen() {
    if (auto* s = SplashScreen::create()) fr::GuiMgr::shared()->addScreen(s, 0);
}

void GuiFactory::createPreloadScreen() {
    if (auto* s = PreloadScreen::create()) fr::GuiMgr::shared()->addScreen(s, 1);
}

void GuiFactory::createScreens() {
    fr::Screen* screen = GuiFactory::shared()->createScreenById(fr::GuiMgr::shared(), 2);
    if (!screen) return;
    fr::GuiMgr::shared()->addScreen(screen, 2);
    if (auto* game = dynamic_cast<GameScreen*>(fr::GuiMgr::shared()->getScreen(2))) game->initGame();
}

void GuiFactory::createPopups() {
    fr::Popup* popup = GuiFactory::shared()->createPopupById(fr::GuiMgr::shared(), 2001);
    if (popup) fr::GuiMgr::shared()->addPopup(popup, 2001);
}

engine::Sprite* GuiFactory::createCommonSprite(const std::string& fileName) { return engine::Sprite::create(fileName); }

engine::Sprite* GuiFactory::createGameBackground() { return engine::Sprite::create("bg/play.png"); }
