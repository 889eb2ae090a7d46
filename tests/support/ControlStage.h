#pragma once
// A running scene to put one control on, with a recorder of the control events it sends.
#include "engine/base/Director.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"

#include <vector>

namespace testing_support {

// The control events received, in order.
class ControlEventRecorder : public engine::Ref {
public:
    void onEvent(engine::Ref*, unsigned event) { events.push_back(event); }
    std::vector<unsigned> events;
};

class ControlStage : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        recorder = new ControlEventRecorder();
    }
    void TearDown() override {
        recorder->release();
        AppFixture::TearDown();
    }
    // Centred on (100, 100) in the scene, every event recorded.
    void place(engine::Control* control) {
        control->setPosition(engine::Vec2(100, 100));
        scene->addChild(control);
        control->addTargetWithActionForControlEvents(recorder, control_selector(ControlEventRecorder::onEvent), 0xFF);
    }

    engine::Scene* scene = nullptr;
    ControlEventRecorder* recorder = nullptr;
};

} // namespace testing_support
