/*
 * Listens for touches while on stage, remembers where the first touch of the latest began set
 * started, and passes each set on to a handler made afresh on every entry.
 */
#include "Engine/GUI/GameInput.h"

#include "engine/base/Director.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"

GameInput* GameInput::create() { return engine::create<GameInput>(); }

std::unique_ptr<GameInputHandler> GameInput::createHandler() { return std::make_unique<GameInputHandler>(); }

void GameInput::onEnter() {
    engine::Director::getInstance()->getTouchDispatcher()->addStandardDelegate(this, 0);
    // createHandler() is virtual, so calling it here rather than in a constructor lets a subclass
    // supply its own handler.
    handler = createHandler();
    // The plain node's entry: the layer's own registration would add the delegate twice.
    engine::Node::onEnter();
}

void GameInput::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Node::onExit();
}

void GameInput::ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // An empty set, or a null first touch, leaves the previous touchStart in place.
    if (!touches.empty() && touches.front()) touchStart = touches.front()->getLocation();
    if (handler) handler->touchesBegan(touches);
}

void GameInput::ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (handler) handler->touchesMoved(touches);
}

void GameInput::ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (handler) handler->touchesEnded(touches);
}
