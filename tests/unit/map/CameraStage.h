#pragma once
// A map base on a running scene, with a pan bound of its own and a known start view, so that
// fingers on the real dispatcher and frames through the director move it.
#include "Game/Map/BaseMap.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "support/AppFixture.h"
#include "support/Fingers.h"

namespace camera_testing {

class CameraStage : public testing_support::AppFixture {
protected:
    // The tests' screen is 800 x 480 at (0, 0).
    static constexpr float kScreenW = 800;
    static constexpr float kScreenH = 480;
    static constexpr float kFrame = 1.f / 60;

    void SetUp() override {
        AppFixture::SetUp();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        map = BaseMap::create();
        scene->addChild(map);
        place(8000, 6000, 0.5f, -2000, -1200);
    }
    void TearDown() override {
        fingers.clear();
        AppFixture::TearDown();
    }

    // A new pan bound, then the scale and position through the clamp.
    void place(float panW, float panH, float scale, float x, float y) {
        map->setPanBound(0, 0, panW, panH);
        map->setValidPos(x, y, panW * scale, panH * scale);
    }

    engine::Scene* scene = nullptr;
    BaseMap* map = nullptr;
    testing_support::Fingers fingers;
};

} // namespace camera_testing
