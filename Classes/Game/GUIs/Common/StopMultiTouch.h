#pragma once
// An invisible touch blocker on the current screen: while marked touched it consumes every touch
// that reaches it, so a second finger cannot start another action (a dialog shrinking away, a
// hold-to-repeat button).
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

class StopMultiTouch : public engine::Layer, public DialogInstance<StopMultiTouch> {
public:
    static StopMultiTouch* getinstance() { return getInstance(); }
    static StopMultiTouch* create() { return createDialog<StopMultiTouch>(); }
    bool init() override;

    // Onto the current screen, not yet blocking.
    void show();
    void hide();
    void setTouched() { touched = 1; }
    void releaseTouch() { touched = 0; }
    bool isBlocking() const { return touched > 0; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    std::string typeName() const override { return "StopMultiTouch"; }

protected:
    int touched = 0;
};
