#pragma once
// The cloud curtain that covers the screen while the game switches maps: two clouds slide in from
// the sides and meet, a spinner turns while the next map is asked for and built, and the clouds
// slide apart when it is ready. A switch that takes more than 60 seconds counts as a lost
// connection.
#include "engine/nodes/Layer.h"

class CScaleSprite;
class FramesEffect;

class LoadingGui : public engine::Layer {
public:
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kTimeOutSeconds = 60.f;
    static constexpr int kTouchPriority = -1000;

    static LoadingGui* create();
    ~LoadingGui() override;
    bool init() override;
    virtual void initGUI();

    // Closes the curtain; `selector` runs on `target` once the clouds have met.
    virtual void closeCloudWithCallBack(engine::SEL_CallFunc selector, engine::Ref* target);
    virtual void openCloud();
    // The end of an opening.
    virtual void hideCloud();
    // The end of a closing.
    virtual void onFinishClose(engine::Node* node, void* target);
    // One logic tick: the spinner moves on while shown.
    virtual void loop();
    virtual void startTimeOutForLoading();
    virtual void stopTimeOutForLoading();
    virtual void loadingTimeOut(float dt);
    // Makes any missing cloud at its open position.
    virtual void createCloud();

    // A closed or closing curtain takes every touch; an open one lets them through.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // True from the start of a close until the next open.
    bool isClosed() const { return closed; }
    bool isOpen() const { return open; }
    CScaleSprite* getLeftCloud() const { return leftCloud; }
    CScaleSprite* getRightCloud() const { return rightCloud; }
    FramesEffect* getSpinner() const { return spinner; }
    std::string typeName() const override { return "LoadingGui"; }

protected:
    void runCloseCallBack();

    CScaleSprite* leftCloud = nullptr;
    CScaleSprite* rightCloud = nullptr;
    FramesEffect* spinner = nullptr; // owned
    bool closed = false;
    bool open = false;
    engine::SEL_CallFunc closeSelector = nullptr;
    engine::RefPtr<engine::Ref> closeTarget;
    engine::SEL_CallFuncN closeNodeSelector = nullptr; // never set
};
