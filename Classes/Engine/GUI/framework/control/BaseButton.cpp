#include "Engine/GUI/framework/control/BaseButton.h"

#include "Engine/GUI/framework/control/BaseBehavior.h"
#include "Engine/GUI/framework/control/Image.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/base/Log.h"
#include "engine/touch/Touch.h"

BaseButton::BaseButton(int id, Image* img) : image(img), buttonId(id) {
    if (image) image->setAnchorPoint(engine::Vec2(0, 0));
}

BaseButton::BaseButton(int id, const engine::Rect& rect, engine::Node* over)
    : buttonId(id), touchRect(rect), node(over) {}

BaseButton::~BaseButton() {
    for (BaseBehavior* b : behaviors) delete b;
    behaviors.clear();
    if (image) {
        image->removeFromParentAndCleanup(true);
        image->release();
        image = nullptr;
    }
}

void BaseButton::onTouched() {}
void BaseButton::onReleased() {}

void BaseButton::setText(const std::string& text, FontType type, const engine::Vec2& point) {
    if (!label) {
        if (!image) {
            engine::log("BaseButton %d: a title needs a picture", buttonId);
            return;
        }
        label = LabelBM::create(text, type, -1.f, engine::TextHAlignment::CENTER);
        if (!label) return;
        label->setPosition(point);
        image->addChild(label);
    }
    label->setText(text);
}

void BaseButton::setPosText(float x, float y) {
    if (label) label->setPosition(engine::Vec2(x, y));
}

bool BaseButton::containsTouchLocation(engine::Touch* touch) const {
    if (!touch) return false;
    if (image) return image->containsTouchLocation(touch);
    engine::Vec2 origin = position;
    if (node) origin = engine::Vec2(origin.x + node->getPositionX(), origin.y + node->getPositionY());
    const engine::Rect area(touchRect.origin.x + origin.x, touchRect.origin.y + origin.y, touchRect.size.width,
                            touchRect.size.height);
    return area.containsPoint(touch->getLocation());
}

void BaseButton::setPosition(float x, float y) {
    if (image) image->setPosition(engine::Vec2(x, y));
    position = engine::Vec2(x, y);
}

void BaseButton::setVisible(bool value) {
    if (image)
        setVisible(value, true);
    else
        visible = value;
}

void BaseButton::setVisible(bool value, bool propagate) {
    if (image) image->setVisible(value);
    for (BaseBehavior* b : behaviors) b->setVisible(value && propagate);
}

bool BaseButton::getVisible() const { return image ? image->getVisible() : true; }

void BaseButton::setEnable(bool flag) {
    if (image) image->setEnable(flag);
    visible = flag;
    enabled = flag;
    for (BaseBehavior* b : behaviors) b->setVisible(flag);
}

bool BaseButton::isEnable() const { return image ? image->isEnable() : enabled; }

void BaseButton::addBehavior(BaseBehavior* behavior) {
    if (!behavior) return;
    behaviors.push_back(behavior);
    behavior->onAdd(this);
}

BaseBehavior* BaseButton::getBehavior(int id) const {
    for (BaseBehavior* b : behaviors)
        if (b->getId() == id) return b;
    return nullptr;
}

void BaseButton::updatePosOfBehavior() {
    for (BaseBehavior* b : behaviors) b->updatePos(this);
}

void BaseButton::addIcon(Image* icon, const engine::Vec2& point) {
    if (!image || !icon) return;
    icon->setPosition(point);
    image->addChild(icon);
}
