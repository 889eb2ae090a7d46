#include "Game/MapObject/CityTroop.h"

#include "engine/nodes/Sprite.h"

void CityTroop::loop() {
    if (avatar) avatar->loop();
}

engine::Node* CityTroop::getPicture() const {
    if (!avatar) return nullptr;
    if (engine::Sprite* sprite = avatar->getSprite()) return sprite;
    return avatar.get();
}

engine::Node* CityTroop::getShadow() const { return avatar ? avatar->getShadow() : nullptr; }

void CityTroop::destroy() {
    if (avatar) {
        avatar->destroy();
        avatar.reset();
    }
    removeFromParentAndCleanup(true);
}
