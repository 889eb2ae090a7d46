/*
 * Runs the fades of one flake while the view does the moving. paw() raises the falling flag, the
 * view then steps the position until endY and calls finishFall(), whose action sequence ends in
 * hide(), and that returns the flake to the view's free list for a later paw().
 */
#include "Game/Effects/FallingItem.h"

#include "Game/Effects/FallingView.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteBatchNode.h"

namespace {
constexpr float kFadeInSeconds = 0.3f;
constexpr float kRestSeconds = 1.f;
constexpr float kFadeOutSeconds = 1.f;
} // namespace

FallingItem* FallingItem::create(FallingView* view) {
    if (!view || !view->batch) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(FallingView::kFlakeFrame);
    if (!sprite) return nullptr;
    view->batch->addChild(sprite);
    if (sprite->getParent() != view->batch) return nullptr; // the batch refused it (another texture)
    auto* item = new FallingItem();
    item->view = view;
    item->sprite = sprite;
    // The item's own reference, beside the batch node's; the destructor gives it back.
    sprite->retain();
    item->autorelease();
    return item;
}

FallingItem::~FallingItem() {
    if (sprite) sprite->release();
}

void FallingItem::paw() {
    sprite->setOpacity(0);
    setVisible(true);
    sprite->runAction(engine::FadeIn::create(kFadeInSeconds));
    falling = true;
    x = startX;
    y = startY;
}

void FallingItem::finishFall() {
    // Cleared first so that the view's updateMove() skips the resting flake instead of starting
    // another fade-out each frame.
    falling = false;
    sprite->runAction(
        engine::Sequence::create({engine::DelayTime::create(kRestSeconds), engine::FadeOut::create(kFadeOutSeconds),
                                  engine::CallFunc::create(this, callfunc_selector(FallingItem::hide))}));
}

void FallingItem::hide() {
    if (view) view->hideItem(this);
}

void FallingItem::setVisible(bool visible) { sprite->setVisible(visible); }
