/*
 * Draws an item's icon as a sprite on the game screen and runs it to a target node through one
 * action sequence, whose last step removes the sprite and calls the arrival.
 */
#include "Game/GUIs/Items/ItemFlight.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace item_flight {

namespace {
constexpr int kGameScreen = 2;
}

engine::Sprite* picture(const DataInventoryItem& item) {
    const std::string name = item.iconFrame();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    // Each step runs only if the one before gave no sprite, so missing art still leaves an empty,
    // named sprite to fly and the arrival still comes.
    if (!sprite) sprite = engine::Sprite::create(name);
    if (!sprite) sprite = engine::Sprite::create();
    if (sprite) sprite->setName(name);
    return sprite;
}

bool flyTo(const DataInventoryItem& item, const engine::Vec2& start, engine::Node* target, float moveSeconds,
           std::function<void()> onArrive) {
    fr::Screen* screen = fr::GuiMgr::shared()->getScreen(kGameScreen);
    engine::Sprite* sprite = screen && target ? picture(item) : nullptr;
    // On false the arrival is not called, so a caller that depends on it must handle this case.
    if (!sprite) return false;
    const engine::Size size = target->getContentSize();
    // Worked out once, before the start: a target that moves during the flight is not followed.
    // The two scalings add 0.4 seconds, so a moveSeconds of 0.6 arrives after 1.0.
    const engine::Vec2 centre =
        screen->convertToNodeSpace(target->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    sprite->setPosition(screen->convertToNodeSpace(start));
    screen->addChild(sprite, kFlightZ);
    engine::RefPtr<engine::Node> keep(target);
    sprite->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f),
                                  engine::MoveTo::create(moveSeconds, centre),
                                  engine::CallFuncN::create([keep, arrive = std::move(onArrive)](engine::Node* node) {
                                      if (node) node->removeFromParent();
                                      if (arrive) arrive();
                                  })}));
    return true;
}

} // namespace item_flight
