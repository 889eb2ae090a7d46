#pragma once
// The game screen on stage with the game registered, a touch layer of the game below the
// dialogs, real touches through the dispatcher, frames through the director, and the English
// texts.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "Game/GameProviders.h"
#include "support/AppFixture.h"

#include <vector>

namespace dialog_testing {

// A touch layer that counts the touches it gets.
class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create(int priority) {
        auto* l = new CountingLayer();
        l->init();
        l->autorelease();
        l->setTouchEnabled(true);
        l->setTouchMode(engine::TouchMode::OneByOne);
        l->setTouchPriority(priority);
        return l;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class DialogStage : public testing_support::AppFixture {
protected:
    // Screen 2 of the stage; a test may stand the game's own screen there instead.
    virtual fr::Screen* makeScreen() { return fr::Screen::create(); }
    // Runs once the screen is registered, before it is shown.
    virtual void prepareScreen() {}

    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        LanguageManager::getInstance()->setLanguage(LanguageManager::ENGLISH);
        screen = makeScreen();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        prepareScreen();
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        game = CountingLayer::create(1);
        screen->addChild(game);
        step(1.f / 60);
    }
    void TearDown() override {
        for (auto* t : touches) t->release();
        touches.clear();
        AppFixture::TearDown();
    }
    // A tap on the centre of a node, wherever it stands.
    void tapNode(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(p.x, p.y);
    }
    // A tap at (x, y): down and up.
    void tap(float x, float y) {
        auto* t = new engine::Touch(static_cast<int>(touches.size()));
        touches.push_back(t);
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        auto* d = engine::Director::getInstance()->getTouchDispatcher();
        d->touchesBegan({t});
        d->touchesEnded({t});
    }

    fr::Screen* screen = nullptr;
    CountingLayer* game = nullptr;
    std::vector<engine::Touch*> touches;
};

} // namespace dialog_testing
