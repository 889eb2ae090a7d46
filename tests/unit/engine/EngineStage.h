#pragma once
// A running scene for engine tests: touches go through the real dispatcher, frames through the
// director. Tears the director down afterwards.
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/Fingers.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace engine_test {

class EngineStage : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        fingers_.clear();
        engine::Director::destroyInstance();
    }
    engine::TouchDispatcher* dispatcher() { return testing_support::Fingers::dispatcher(); }
    void frame(float dt = 1.f / 60) { engine::Director::getInstance()->mainLoop(dt); }

    // A finger at (x, y) in GL space.
    engine::Touch* down(float x, float y, int id = 0) { return fingers_.down(x, y, id); }
    void move(engine::Touch* t, float x, float y) { fingers_.move(t, x, y); }
    void up(engine::Touch* t, float x, float y) { fingers_.up(t, x, y); }
    void cancel(engine::Touch* t) { fingers_.cancel(t); }

    engine::Scene* scene = nullptr;

private:
    testing_support::Fingers fingers_;
};

} // namespace engine_test
