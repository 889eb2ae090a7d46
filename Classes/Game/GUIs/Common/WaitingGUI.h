#pragma once
// The full-screen waiting overlay with a spinning picture: while shown it takes every touch that
// the message-box buttons leave. It never blocks for good: when nothing hides it within the
// time-out it hides itself and says the server did not answer.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

namespace CustomExt {
class UIWidget;
class UILayer;
} // namespace CustomExt

class WaitingGUI : public engine::Layer, public DialogInstance<WaitingGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/waitingGUI.json";
    static constexpr int kTouchPriority = -10000;
    static constexpr int kZOrder = 10000;
    static constexpr float kTimeOutSeconds = 30.f;

    static WaitingGUI* getinstance() { return getInstance(); }
    static WaitingGUI* create() { return createDialog<WaitingGUI>(); }
    ~WaitingGUI() override;
    bool init() override;

    virtual void show();
    virtual void hide();
    // Nothing hid the overlay in time.
    virtual void waitingTimeOut(float dt);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool isWaiting() const { return waiting; }
    engine::Node* getSpinner() const;
    std::string typeName() const override { return "WaitingGUI"; }

protected:
    CustomExt::UIWidget* rootWidget = nullptr;
    bool waiting = false;
};
