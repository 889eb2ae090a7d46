#pragma once
// A touch-input layer: keeps where the last touch began and hands every touch set to its handler.
#include "Engine/GUI/GameInputHandler.h"
#include "engine/nodes/Layer.h"

#include <memory>

class GameInput : public engine::Layer {
public:
    static GameInput* create();

    // A standard (all-touches) delegate at priority 0 while on stage; the handler is made on entry.
    void onEnter() override;
    void onExit() override;

    void ccTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void ccTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;

    const engine::Vec2& getTouchStart() const { return touchStart; }
    GameInputHandler* getHandler() const { return handler.get(); }
    std::string typeName() const override { return "GameInput"; }

protected:
    virtual std::unique_ptr<GameInputHandler> createHandler();

    std::unique_ptr<GameInputHandler> handler;
    engine::Vec2 touchStart;
    // Kept zero; nothing reads them.
    bool touching = false;
    bool moved = false;
    int touchCount = 0;
    engine::Vec2 touchLast;
};
