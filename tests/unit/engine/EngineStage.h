#pragma once
// A running scene for engine tests: touches go through the real dispatcher, frames through the
// director. Tears the director down afterwards.
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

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
        for (auto* t : touches_) t->release();
        touches_.clear();
        engine::Director::destroyInstance();
    }
    engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void frame(float dt = 1.f / 60) { engine::Director::getInstance()->mainLoop(dt); }

    // A finger at (x, y) in GL space.
    engine::Touch* down(float x, float y, int id = 0) {
        auto* t = new engine::Touch(id);
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        touches_.push_back(t);
        dispatcher()->touchesBegan({t});
        return t;
    }
    void move(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        dispatcher()->touchesMoved({t});
    }
    void up(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        dispatcher()->touchesEnded({t});
    }
    void cancel(engine::Touch* t) { dispatcher()->touchesCancelled({t}); }

    engine::Scene* scene = nullptr;

private:
    std::vector<engine::Touch*> touches_;
};

} // namespace engine_test
