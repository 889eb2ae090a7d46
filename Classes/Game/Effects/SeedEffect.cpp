#include "Game/Effects/SeedEffect.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/effects/GameEffect.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Map/BaseMap.h"
#include "Game/Map/BattleMap.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace {

// Kinds 21 and 27 are pictures, the others frame animations; a kind makes one of the two.
struct Look {
    FramesEffect* effect = nullptr;    // first reference
    engine::Sprite* picture = nullptr; // one reference
};

// The name with the number between its two parts.
std::string numbered(const char* before, int n, const char* after = "") { return before + std::to_string(n) + after; }

Look animation(const std::string& name, int frames, int cycles) {
    Look look;
    look.effect = new FramesEffect();
    look.effect->create(name, frames, cycles);
    if (!look.effect->getSprite()) {
        look.effect->release();
        look.effect = nullptr;
    }
    return look;
}

Look picture(engine::Sprite* sprite, const std::string& name) {
    Look look;
    if (!sprite) {
        engine::log("SeedEffect: no picture %s", name.c_str());
        return look;
    }
    sprite->retain();
    look.picture = sprite;
    return look;
}

Look explosionDebris() {
    Look look = animation(numbered("explosion_elements_", Utility::randomBetween(1, 5)), 10, 1);
    if (look.effect) look.effect->getSprite()->setScale(Utility::randomBetween(5, 15) / 10.f);
    return look;
}

Look elixirDrop() {
    const int roll = Utility::randomBetween(0, 100);
    const std::string name = numbered("Content/elixir_0", roll <= 50 ? 3 : roll <= 80 ? 2 : 1, ".png");
    Look look = picture(engine::Sprite::create(name), name);
    if (look.picture) look.picture->setOpacity(static_cast<uint8_t>(Utility::randomBetween(125, 255)));
    return look;
}

Look coinDrop() { return animation(numbered("coindrop_", Utility::randomBetween(0, 3) + 1), 5, -1); }

Look lightSpark() {
    // Both sparks: the first of 9 frames, the second of 7.
    const int n = Utility::randomBetween(1, 3);
    return animation(numbered("lightspark_", n), n == 1 ? 9 : 7, -1);
}

Look smoke() {
    const std::string name = numbered("explosion_smoke_", Utility::randomBetween(1, 3), "/00.png");
    Look look = picture(engine::Sprite::createWithSpriteFrameName(name), name);
    if (look.picture) look.picture->setScale(Utility::randomBetween(0, 100) / 100.f);
    return look;
}

struct Range {
    int low, high; // random(low, high): low to high - 1
};

struct Kind {
    int type;
    Look (*makeLook)();
    Range flight;
    float flightDivisor; // seconds = random(flight) / divisor
    Range landX, landY;  // offsets from the start, times the map scale
    Range control;       // control height above the landing point, times the map scale
    bool absolute;       // flies to the landing point, not by the path from its start
};

const Kind kKinds[] = {
    {20, explosionDebris, {5, 20}, 10.f, {-70, 70}, {100, 150}, {10, 30}, false},
    {21, elixirDrop, {3, 10}, 10.f, {-200, 200}, {200, 300}, {100, 150}, false},
    {22, coinDrop, {3, 10}, 10.f, {-200, 200}, {250, 450}, {100, 150}, false},
    {26, lightSpark, {3, 10}, 10.f, {-200, 200}, {250, 450}, {100, 150}, false},
    {27, smoke, {2, 5}, 1.f, {-400, 400}, {30, 70}, {100, 150}, true},
};

const Kind* kindOf(int type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return &k;
    return nullptr;
}

int draw(Range r) { return Utility::randomBetween(r.low, r.high); }

} // namespace

BaseMap* SeedEffect::layerFor(int gameState) {
    MapMgr* maps = MapMgr::getInstance();
    if (GameState::stateIn(gameState, {GameState::kOwnCity, GameState::kVisit})) return maps->getCityMap();
    return maps->getBattleMap();
}

SeedEffect::~SeedEffect() {
    // The flight was dropped before it landed (its node left the stage): the pictures go at the
    // end of the frame, not in the middle of whatever dropped it.
    if (picture) picture->autorelease();
    if (effect) {
        if (GameEffect* registry = effect->getRegistry()) {
            registry->forget(effect);
            effect->autorelease(); // the registry's reference
        }
        effect->autorelease();
    }
}

void SeedEffect::create(int kindType, int x, int y, bool onMapLayer) {
    type = kindType;
    const Kind* kind = kindOf(type);
    BaseMap* layer = kind ? layerFor(GameDataMgr::gameState) : nullptr;
    if (!kind || !layer) {
        if (kind) engine::log("SeedEffect: no map for particles in state %d", GameDataMgr::gameState);
        release();
        return;
    }
    const double scale = MapMgr::scale;
    const engine::Vec2 start(static_cast<float>(x), static_cast<float>(y));
    const engine::Vec2 land(static_cast<float>(x + draw(kind->landX) * scale),
                            static_cast<float>(y + draw(kind->landY) * scale));
    duration = draw(kind->flight) / kind->flightDivisor;
    Look look = kind->makeLook();
    if (!look.effect && !look.picture) {
        release();
        return;
    }
    effect = look.effect;
    picture = look.picture;

    engine::Node* moving = nullptr;
    if (picture) {
        picture->setPosition(start);
        layer->addChild(picture, kLayerZOrder);
        moving = picture;
    } else {
        effect->setPosition(start);
        layer->addChild(effect, kLayerZOrder);
        GameDataMgr::getInstance()->getGameEffect()->addEffect(effect);
        effect->retain(); // ours, beside the registry's
        if (onMapLayer) layer->addEffect(effect, false, kMapEffectZOrder, kMapEffectShader);
        moving = effect->getSprite();
    }

    const int low = static_cast<int>(land.y + kind->control.low * scale);
    const int high = static_cast<int>(land.y + kind->control.high * scale);
    const float controlY = static_cast<float>(high > low ? Utility::randomBetween(low, high) : low);
    const engine::Vec2 control((start.x + land.x) / 2, controlY);
    engine::ActionInterval* flight = nullptr;
    if (kind->absolute)
        flight = engine::BezierTo::create(duration, {land, control, control});
    else
        flight = engine::BezierBy::create(duration, {land - start, control - start, control - start});
    // The landing callback holds the particle until the flight is over or dropped.
    moving->runAction(engine::Sequence::create(
        {flight, engine::CallFunc::create(this, static_cast<engine::SEL_CallFunc>(&SeedEffect::finish))}));

    const float half = duration / 2;
    engine::FiniteTimeAction* fade = nullptr;
    if (kind->absolute)
        fade = engine::Sequence::create(
            {engine::FadeTo::create(half, 70),
             engine::Spawn::create({engine::FadeTo::create(half, 0), engine::ScaleTo::create(half, 1.2f)})});
    else
        fade = engine::Sequence::create(
            {engine::FadeIn::create(half),
             engine::Spawn::create({engine::FadeTo::create(half, static_cast<uint8_t>(Utility::randomBetween(70, 125))),
                                    engine::ScaleTo::create(duration / 4, 1.2f)})});
    moving->runAction(fade);
    release(); // the flight's callback holds the particle now
}

void SeedEffect::finish() {
    // Called by the flight of the node it stops: what leaves the stage is let go at the end of the
    // frame.
    if (picture) {
        engine::Sprite* p = picture;
        picture = nullptr;
        p->stopAllActions();
        p->removeFromParentAndCleanup(true);
        p->autorelease();
    }
    if (effect) {
        FramesEffect* e = effect;
        effect = nullptr;
        if (engine::Sprite* sprite = e->getSprite()) {
            sprite->retain();
            sprite->autorelease();
            sprite->stopAllActions();
        }
        if (GameEffect* registry = e->getRegistry())
            registry->removeEffect(e);
        else
            e->destroy();
        e->autorelease();
    }
}
