#include "Game/Map/BaseMap.h"

#include "Engine/GUI/FramesEffect.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

BaseMap* BaseMap::create() { return engine::create<BaseMap>(); }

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

int BaseMap::getIsoType(int x, int y) const {
    if (x < 0 || y < 0 || x >= kCitySide || y >= kCitySide) return IS_HOUSE;
    return cellTypes[static_cast<std::size_t>(x + y * kCitySide)];
}

void BaseMap::setIsoType(int x, int y, int type) {
    if (x < 0 || y < 0 || x >= kCitySide || y >= kCitySide) return;
    cellTypes[static_cast<std::size_t>(x + y * kCitySide)] = type;
}

void BaseMap::clearMap() { std::fill(cellTypes.begin(), cellTypes.end(), CAN_BUILD); }
