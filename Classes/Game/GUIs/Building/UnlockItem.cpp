/*
 * Builds one picture slot with an optional count and stars. Each set operation starts with
 * makeSlot, which wipes the earlier content and records slotSize, and later pieces are placed from
 * that size. Children of the slot are positioned from its bottom left corner, while the count, the
 * stars and a troop's icon hang on the item itself, around the slot's centre.
 */
#include "Game/GUIs/Building/UnlockItem.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace {
// A slot the pack has no picture for still takes its place in the row.
constexpr float kPlainSlot = 90.f;
constexpr float kWarriorScale = 0.8f;
constexpr float kCountWidth = 100.f;
} // namespace

engine::Sprite* pictureOrFrame(const std::string& name) {
    if (name.empty()) return nullptr;
    // A file that exists but gives no sprite falls through to the sprite frame of the same name.
    if (engine::FileUtils::getInstance()->isFileExist(name))
        if (engine::Sprite* s = engine::Sprite::create(name)) return s;
    return engine::Sprite::createWithSpriteFrameName(name);
}

UnlockItem* UnlockItem::create() {
    auto* item = new UnlockItem();
    item->init();
    item->autorelease();
    return item;
}

void UnlockItem::makeSlot(const char* picture) {
    removeAllChildrenWithCleanup(true);
    // The old label went with the removed children, so a refill without a count must not leave
    // getCountLabel pointing at it.
    countLabel = nullptr;
    stars = 0;
    slot = pictureOrFrame(picture);
    if (!slot) {
        slot = engine::Sprite::create();
        slot->setContentSize(engine::Size(kPlainSlot, kPlainSlot));
    }
    slotSize = slot->getContentSize();
    addChild(slot);
    setContentSize(slotSize);
}

void UnlockItem::addCount(int count) {
    if (count <= 0) return;
    countLabel = LabelBM::create("x" + std::to_string(count), FONT_TYPE_2, kCountWidth, engine::TextHAlignment::LEFT);
    if (!countLabel) return;
    countLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    // The left anchor lets a longer count grow to the right. With a 90 by 90 slot and a label 30
    // high this is (20 - 45, 45 - 30 + 10) = (-25, 25).
    countLabel->setPosition(engine::Vec2(20 - slotSize.width / 2, slotSize.height / 2 - countLabel->getHeight() + 10));
    addChild(countLabel, 1);
}

void UnlockItem::fill(const std::string& name, int count, bool scaled, float scale, float heightShare) {
    makeSlot(kSlotPicture);
    engine::Sprite* picture = name.empty() ? engine::Sprite::create() : pictureOrFrame(name);
    if (picture) {
        if (scaled) picture->setScale(scale);
        picture->setPosition(engine::Vec2(slotSize.width / 2, slotSize.height * heightShare));
        slot->addChild(picture);
    }
    addCount(count);
}

void UnlockItem::setInfo(const std::string& name, int count, bool scaled, float scale) {
    fill(name, count, scaled, scale, 0.5f);
}

void UnlockItem::setInfoTH(const std::string& name, int count, bool scaled, float scale) {
    fill(name, count, scaled, scale, 1.f / 3);
}

void UnlockItem::setInfoWarrior(const std::string& name, int count, int starCount) {
    makeSlot(kSlotPicture);
    if (engine::Sprite* icon = pictureOrFrame(name)) {
        icon->setScale(kWarriorScale);
        addChild(icon);
    }
    // Without a count no stars are drawn either, and the star count stays at the 0 set by
    // makeSlot.
    if (count < 1) return;
    addCount(count);
    for (int i = 0; i < starCount; ++i) {
        engine::Sprite* star = pictureOrFrame(kStarPicture);
        if (!star) break;
        const float w = star->getContentSize().width;
        // With a 90 by 90 slot and stars 12 wide, the first three stand at x = -30, -18 and -6,
        // all at y = -35.
        star->setPosition(engine::Vec2(15 - slotSize.width / 2 + i * w, 10 - slotSize.height / 2));
        addChild(star, 1);
    }
    stars = starCount;
}

void UnlockItem::setInfoHoly(const std::string& name) {
    makeSlot(kHolySlotPicture);
    if (engine::Sprite* picture = pictureOrFrame(name)) {
        picture->setPosition(engine::Vec2(slotSize.width / 2, slotSize.height / 2));
        slot->addChild(picture);
    }
}
