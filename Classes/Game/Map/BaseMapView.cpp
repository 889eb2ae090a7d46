#include "Game/Map/BaseMap.h"

#include "Engine/GUI/FramesEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

bool BaseMap::init() { return CLayerPinchZoom::init(); }

void BaseMap::onEnter() { CLayerPinchZoom::onEnter(); }

void BaseMap::onExit() { CLayerPinchZoom::onExit(); }

void BaseMap::loadMap() {}

void BaseMap::touchDelegateRetain() { retain(); }

void BaseMap::touchDelegateRelease() { release(); }

void BaseMap::addEffect(FramesEffect* effect, bool batched, int zOrder, const std::string& shaderKey) {
    engine::Sprite* sprite = effect ? effect->getSprite() : nullptr;
    if (!sprite) {
        engine::log("BaseMap: effect %s has no sprite to put on the map", effect ? effect->getDirectory().c_str() : "");
        return;
    }
    addEffect(sprite, batched, zOrder, shaderKey);
    sprite->setVisible(effect->isVisible());
    sprite->setPosition(effect->getPosition());
}

void BaseMap::addEffect(engine::Sprite* sprite, bool batched, int zOrder, const std::string& shaderKey) {
    if (!sprite) return;
    if (batched) engine::log("BaseMap: no batch nodes, %s put on the map", sprite->getSourceName().c_str());
    if (sprite->getParent() == this) {
        reorderChild(sprite, zOrder);
    } else {
        sprite->retain();
        sprite->removeFromParentAndCleanup(false);
        addChild(sprite, zOrder);
        sprite->release();
    }
    sprite->setShaderProgramKey(shaderKey);
}

engine::SpriteBatchNode* BaseMap::addBatchNodeForTexture(engine::Texture2D*, const std::string&) { return nullptr; }

void BaseMap::resetBatchNodeTroop() {}

void BaseMap::draw() { CLayerPinchZoom::draw(); }

void BaseMap::updateScreenViewRect() {}

bool BaseMap::trace(const std::string&) const { return false; }

void BaseMap::showMatrixOfValue() {}
