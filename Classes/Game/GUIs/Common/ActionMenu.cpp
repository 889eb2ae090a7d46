/*
 * Builds a pop-up menu whose background picture gives it its size, with a title and a column of
 * buttons placed from that size. initWithSize() clears all children, so buttons are added after
 * it. startDialog() takes the menu off its parent and starts a short bounce, and the caller then
 * adds it to a node. A touch that the base button does not claim removes the menu again.
 */
#include "Game/GUIs/Common/ActionMenu.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

using engine::Size;
using engine::Vec2;

bool ActionMenu::init() {
    if (!fr::Button::init()) return false;
    setZoomOnTouchDown(false);
    setTouchPriority(0);
    return true;
}

void ActionMenu::initWithSize(int n) {
    size = n;
    removeAllChildren();
    // The old title went with the children, and the creation below may fail, so the pointer is
    // cleared first.
    title = nullptr;
    column = engine::Sprite::create();

    // Sizes 0, 1 and 2 share picture 2, while size 4 loads 4.png.
    const std::string file = kPictureFolder + std::to_string(pictureNumber(n)) + ".png";
    engine::Node* picture = CScaleSprite::create(file);
    if (!picture) {
        engine::log("ActionMenu: no picture %s", file.c_str());
        // An empty sprite stands in for a missing picture, so the rest of the layout still runs.
        picture = engine::Sprite::create();
    }
    // The new picture is placed where the old title was, so that the menu takes the picture's size.
    if (engine::Node* label = getTitleLabel()) label->setPosition(Vec2());
    setBackgroundSprite(picture);
    setBackgroundSpriteForState(picture, engine::CONTROL_STATE_NORMAL);
    needsLayout();
    // Read after needsLayout(), as the title, the anchor and the column are all placed from this
    // size.
    const Size menu = getContentSize();

    const float border = static_cast<float>(BORDER_SIZE);
    // A map scale of zero or less counts as 1, which keeps the division by s * s below defined.
    const float s = MapMgr::scale > 0 ? static_cast<float>(MapMgr::scale) : 1.f;
    title = LabelBM::create("", FONT_TYPE_9, kTitleWidth, engine::TextHAlignment::CENTER);
    if (title) {
        title->setPosition(
            Vec2(2 * border + menu.width / 2, menu.height - (title->getHeight() / 2 + 2 * border) / (s * s)));
        addChild(title);
    }

    const float a = anchorHeight(n);
    // Turns a height in points into a fraction of the menu: size 3 has 105, so a picture 210 high
    // gets 0.5. A menu without height gets 0 instead of a division by zero.
    setAnchorPoint(Vec2(0.5f, menu.height > 0 ? a / menu.height : 0.f));
    keepAboveAnchor();

    column->setPosition(Vec2(kColumnMargin + menu.width / 2, kColumnMargin + column->getContentSize().height / 2));
    addChild(column);
}

void ActionMenu::keepAboveAnchor() {
    const float a = anchorHeight(size);
    // With size 4 the limit is 135: a menu at y = 100 moves to 135 plus two borders, and one at
    // 135 or higher stays put.
    if (getPosition().y < a) setPosition(Vec2(getPosition().x, a + 2 * static_cast<float>(BORDER_SIZE)));
}

void ActionMenu::addButton(fr::Button* button, int slot) {
    if (!button) return;
    // A menu that was not sized yet is built here with size 0, because the button needs a column
    // to go into.
    if (!column) initWithSize(0);
    button->setTouchPriority(0);
    // Slots count from 1: with buttons 40 high, slot 1 is centred at 20 and slot 3 at 100. Each
    // button uses its own height, so even stacking needs equal heights.
    button->setPosition(Vec2(0, (static_cast<float>(slot) - 0.5f) * button->getContentSize().height));
    column->addChild(button);
}

fr::Button* ActionMenu::addButton(const std::string& text, int slot) {
    fr::Button* button = fr::Button::createWithFrameName("", kButtonFrame);
    if (!button) {
        engine::log("ActionMenu: no button picture %s", kButtonFrame);
        return nullptr;
    }
    return addButton(button, text, slot);
}

fr::Button* ActionMenu::addButton(fr::Button* button, const std::string& text, int slot) {
    if (!button) return nullptr;
    addButton(button, slot);
    const Size box = button->getContentSize();
    if (LabelBM* label = LabelBM::create(text, FONT_TYPE_2, box.width, engine::TextHAlignment::CENTER)) {
        label->setPosition(Vec2(box.width / 2, box.height / 2));
        // A label taller than the room inside the button is shrunk to fit it exactly.
        const float room = box.height - 2 * static_cast<float>(BORDER_SIZE);
        const float height = label->getHeight();
        if (height > room && height > 0 && room > 0) label->setScale(room / height);
        button->addChild(label);
    }
    return button;
}

void ActionMenu::startDialog(const Vec2& point) {
    setPosition(point);
    // The limit depends on the current size, so initWithSize() has to come before this call.
    keepAboveAnchor();
    startDialog();
}

void ActionMenu::startDialog() {
    removeFromParentAndCleanup(true);
    setScale(kOpeningScale);
    runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kOvershootTime, kOvershootScale), engine::ScaleTo::create(kSettleTime, 1.f)}));
}

bool ActionMenu::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool claimed = fr::Button::ccTouchBegan(touch, event);
    // Touched elsewhere: the menu closes and the touch goes on.
    if (!claimed) removeFromParentAndCleanup(true);
    return claimed;
}
