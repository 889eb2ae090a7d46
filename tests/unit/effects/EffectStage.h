#pragma once
// A running scene with the game registered, the city map (and the battle map on it) on stage, and
// sprite frames made on the spot: "<dir>/00.png", "<dir>/01.png", ... of a small texture.
#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Map/BaseMap.h"
#include "Game/City/CityMgr.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"
#include "support/AppFixture.h"

#include <cstdio>
#include <set>
#include <string>

namespace effect_testing {

inline std::string frameName(const std::string& dir, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, frame < 10 ? "/0%d.png" : "/%d.png", frame);
    return dir + name;
}

class EffectStage : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The city has had its troop information: its ticks run.
        CityMgr::getInstance()->setStarted(true);
        MapMgr::getInstance()->initMap();
        cityMap()->setName("city");
        battleMap()->setName("battle");
        scene->addChild(cityMap());
        sheet = engine::Texture2D::create("effects-sheet", 64, 64);
        sheet->retain();
        step(1.f / 60);
    }
    void TearDown() override {
        sheet->release();
        AppFixture::TearDown();
    }

    // The frames 0 .. count-1 of `dir`, but for those in `missing`.
    void addFrames(const std::string& dir, int count, const std::set<int>& missing = {}) {
        for (int i = 0; i < count; ++i) {
            if (missing.count(i)) continue;
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 16, 16), false, engine::Vec2(),
                                            engine::Size(16, 16)),
                frameName(dir, i));
        }
    }
    // A picture file the texture cache answers for without a file.
    void addPicture(const std::string& name) {
        engine::TextureCache::getInstance()->addTexture(engine::Texture2D::create(name, 8, 8), name);
    }

    GameEffect* registry() { return GameDataMgr::getInstance()->getGameEffect(); }
    BaseMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }
    BaseMap* battleMap() { return MapMgr::getInstance()->getBattleMap(); }

    // The frame an effect's sprite shows, "" without a sprite.
    static std::string shown(const FramesEffect* effect) {
        engine::Sprite* sprite = effect->getSprite();
        if (!sprite || !sprite->displayFrame()) return "";
        return sprite->displayFrame()->getName();
    }

    engine::Scene* scene = nullptr;
    engine::Texture2D* sheet = nullptr;
};

// A frame effect that counts its ends.
class CountedEffect : public FramesEffect {
public:
    explicit CountedEffect(int* ends) : ends(ends) {}
    ~CountedEffect() override { ++*ends; }
    int* ends;
};

} // namespace effect_testing
