#include "Engine/GUI/framework/control/Button.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace fr {
namespace {
template <class F> Button* make(F&& f) {
    auto* b = new Button();
    if (f(b)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

// A missing background is reported by the button, which is then not made.
Button* buttonOver(const std::string& title, Node* background) {
    auto* label = LabelTTF::create(title, "Marker Felt", 68);
    label->setColor(Color3B(255, 255, 255));
    Button* button = Button::create(label, background);
    if (button) button->setTitleColorForState(Color3B(255, 255, 255), CONTROL_STATE_HIGHLIGHTED);
    return button;
}
} // namespace

Button* Button::create() {
    return make([](Button* b) { return b->init(); });
}
Button* Button::create(Node* background) {
    return make([&](Button* b) { return b->initWithBackgroundSprite(background); });
}
Button* Button::create(const std::string& title, const std::string& font, float size) {
    return make([&](Button* b) { return b->initWithTitleAndFontNameAndFontSize(title, font, size); });
}
Button* Button::create(Node* label, Node* background) {
    return make([&](Button* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}

Button* Button::createWithFrameName(const std::string& title, const std::string& frameName) {
    Button* button = buttonOver(title, Sprite::createWithSpriteFrameName(frameName));
    if (button) button->setFrameName(frameName);
    return button;
}

Button* Button::createWithPicture(const std::string& title, const std::string& fileName) {
    return buttonOver(title, CScaleSprite::create(fileName));
}

Button::Button() = default;

Button::~Button() = default;

Node* Button::createEmptyBackground() const { return Scale9Sprite::create(); }

bool Button::initWithLabelAndBackgroundSprite(Node* label, Node* background) {
    if (!Control::init()) return false;
    // Without both there is nothing to show; the button is not made.
    if (reportMissingParts(label, background)) return false;

    label->setVisible(false);
    hasCurrentTitle_ = false;
    startWith(label, background);
    return true;
}

void Button::setBackgroundSpriteForState(Node* background, unsigned state) {
    if (!backgroundTable_) return;
    StateButton::setBackgroundSpriteForState(background, state);
    setEnabled(isEnabled());
}

void Button::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!backgroundSprite_) return;
    const char* key = enabled ? kShaderNormalKey : kShaderGrayKey;
    for (Node* c : backgroundSprite_->getChildren()) c->setShaderProgramKey(key);
    backgroundSprite_->setShaderProgramKey(key);
}

void Button::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Button::setHighlighted(bool highlighted, bool instant) {
    state_ = highlighted ? CONTROL_STATE_HIGHLIGHTED : CONTROL_STATE_NORMAL;
    highlighted_ = highlighted;
    needsLayout();
    zoomFor(highlighted, instant);
}

void Button::needsLayout() {
    if (!parentInited_) return;
    if (titleLabel_) titleLabel_->setVisible(false);
    if (backgroundSprite_) backgroundSprite_->setVisible(false);
    setLabelAnchorPoint(labelAnchorPoint_);

    // A title removed from the normal state leaves the label's own text alone.
    hasCurrentTitle_ = titleTable_ && (titleTable_->has(state_) || titleTable_->has(CONTROL_STATE_NORMAL));
    currentTitle_ = getTitleForState(state_);
    currentTitleColor_ = getTitleColorForState(state_);
    setTitleLabel(getTitleLabelForState(state_));
    if (titleLabel_) {
        if (auto* label = dynamic_cast<LabelProtocol*>(titleLabel_.get()))
            if (hasCurrentTitle_) label->setString(currentTitle_);
        titleLabel_->setColor(currentTitleColor_);
    }
    setBackgroundSprite(getBackgroundSpriteForState(state_));
    fitToShown();
}

void Button::HoldAnimation(float duration) {
    setScale(1.f);
    Action* seq = Sequence::create({ScaleTo::create(duration / 2, 1.1f), ScaleTo::create(duration / 2, 1.f)});
    seq->setTag(kZoomActionTag);
    runAction(seq);
}

void Button::addChildToBg(Node* node, int zOrder) {
    if (backgroundSprite_ && node) backgroundSprite_->addChild(node, zOrder);
}

void Button::removeChildBgByTag(int tag) {
    if (backgroundSprite_) backgroundSprite_->removeChildByTag(tag, true);
}

void Button::removeAllAction() {
    removeTargetWithActionForControlEvents(nullptr, nullptr, CONTROL_EVENT_TOUCH_UP_INSIDE | CONTROL_EVENT_TOUCH_DOWN);
}

void Button::describe(std::string& out) const {
    Control::describe(out);
    if (!frameName_.empty()) out += " frame=\"" + frameName_ + "\"";
    if (hasCurrentTitle_ && !currentTitle_.empty()) out += " title=\"" + currentTitle_ + "\"";
}

} // namespace fr
