#include "Engine/GUI/framework/control/Button.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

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

template <class T> void swapRef(T*& field, T* value) {
    if (field == value) return;
    if (value) value->retain();
    if (field) field->release();
    field = value;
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

Button::~Button() {
    swapRef(titleLabel_, static_cast<Node*>(nullptr));
    swapRef(backgroundSprite_, static_cast<Node*>(nullptr));
    swapRef(titleTable_, static_cast<TitleTable*>(nullptr));
    swapRef(colorTable_, static_cast<ColorTable*>(nullptr));
    swapRef(labelTable_, static_cast<NodeTable*>(nullptr));
    swapRef(backgroundTable_, static_cast<NodeTable*>(nullptr));
}

bool Button::init() {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Scale9Sprite::create());
}

bool Button::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& font, float size) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, font, size), Scale9Sprite::create());
}

bool Button::initWithBackgroundSprite(Node* background) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), background);
}

bool Button::initWithLabelAndBackgroundSprite(Node* label, Node* background) {
    if (!Control::init()) return false;
    bool missing = false;
    if (!label) {
        logAssert("Label must not be nil.", __FUNCTION__, __LINE__);
        missing = true;
    }
    if (!background) {
        logAssert("Background sprite must not be nil.", __FUNCTION__, __LINE__);
        missing = true;
    }
    // Without both there is nothing to show; the button is not made.
    if (missing) return false;

    label->setVisible(false);
    parentInited_ = true;
    swapRef(titleTable_, TitleTable::create());
    swapRef(colorTable_, ColorTable::create());
    swapRef(labelTable_, NodeTable::create());
    swapRef(backgroundTable_, NodeTable::create());
    setTouchEnabled(true);
    pushed_ = false;
    hasCurrentTitle_ = false;
    currentTitle_.clear();
    zoomOnTouchDown_ = true;
    adjustBackgroundImage_ = true;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));

    setTitleLabel(label);
    setBackgroundSprite(background);
    setColor(Color3B(255, 255, 255));
    setOpacity(255);
    setOpacityModifyRGB(true);

    auto* proto = dynamic_cast<LabelProtocol*>(label);
    std::string text = proto ? proto->getString() : std::string();
    setTitleForState(&text, CONTROL_STATE_NORMAL);
    setTitleColorForState(label->getColor(), CONTROL_STATE_NORMAL);
    setTitleLabelForState(label, CONTROL_STATE_NORMAL);
    setBackgroundSpriteForState(background, CONTROL_STATE_NORMAL);

    setLabelAnchorPoint(Vec2(0.5f, 0.5f));
    needsLayout();
    return true;
}

void Button::setTitleLabel(Node* label) { swapRef(titleLabel_, label); }
void Button::setBackgroundSprite(Node* background) { swapRef(backgroundSprite_, background); }
void Button::setTitleDispatchTable(TitleTable* t) { swapRef(titleTable_, t); }
void Button::setTitleColorDispatchTable(ColorTable* t) { swapRef(colorTable_, t); }
void Button::setTitleLabelDispatchTable(NodeTable* t) { swapRef(labelTable_, t); }
void Button::setBackgroundSpriteDispatchTable(NodeTable* t) { swapRef(backgroundTable_, t); }

void Button::setLabelAnchorPoint(const Vec2& p) {
    labelAnchorPoint_ = p;
    if (titleLabel_) titleLabel_->setAnchorPoint(p);
}

void Button::setMargins(int marginH, int marginV) {
    horizontalOrigin_ = marginH;
    verticalMargin_ = marginV;
    needsLayout();
}

void Button::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

std::string Button::getTitleForState(unsigned state) const {
    if (!titleTable_) return std::string();
    if (const std::string* t = titleTable_->find(state)) return *t;
    if (const std::string* t = titleTable_->find(CONTROL_STATE_NORMAL)) return *t;
    return std::string();
}

void Button::setTitleForState(const std::string* title, unsigned state) {
    if (!titleTable_) return;
    titleTable_->remove(state);
    if (title) titleTable_->set(state, *title);
    if (state == state_) needsLayout();
}

Color3B Button::getTitleColorForState(unsigned state) const {
    if (colorTable_) {
        if (const Color3B* c = colorTable_->find(state)) return *c;
        if (const Color3B* c = colorTable_->find(CONTROL_STATE_NORMAL)) return *c;
    }
    return Color3B(255, 255, 255);
}

void Button::setTitleColorForState(const Color3B& color, unsigned state) {
    if (!colorTable_) return;
    colorTable_->set(state, color);
    if (state == state_) needsLayout();
}

Node* Button::getTitleLabelForState(unsigned state) const {
    if (!labelTable_) return nullptr;
    if (auto* n = labelTable_->find(state)) return n->get();
    if (auto* n = labelTable_->find(CONTROL_STATE_NORMAL)) return n->get();
    return nullptr;
}

void Button::replaceStateNode(NodeTable* table, Node* node, unsigned state, int zOrder) {
    if (!table) return;
    RefPtr<Node> keep(node);
    if (auto* old = table->find(state)) {
        Node* previous = old->get();
        if (previous && previous != node && previous->getParent() == this) removeChild(previous, true);
        table->remove(state);
    }
    if (node) {
        table->set(state, keep);
        node->setVisible(false);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        if (!node->getParent()) addChild(node, zOrder);
    }
    if (state == state_) needsLayout();
}

void Button::setTitleLabelForState(Node* label, unsigned state) { replaceStateNode(labelTable_, label, state, 1); }

void Button::setTitleTTFForState(const std::string& fontName, unsigned state) {
    setTitleLabelForState(LabelTTF::create(getTitleForState(state), fontName, 12), state);
}

std::string Button::getTitleTTFForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontName() : std::string();
}

void Button::setTitleTTFSizeForState(float size, unsigned state) {
    if (auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) l->setFontSize(size);
}

float Button::getTitleTTFSizeForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontSize() : 0.f;
}

void Button::setTitleBMFontForState(const std::string& fntFile, unsigned state) {
    if (auto* l = LabelBMFont::create(getTitleForState(state), fntFile)) setTitleLabelForState(l, state);
}

std::string Button::getTitleBMFontForState(unsigned state) const {
    auto* l = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return l ? l->getFntFile() : std::string();
}

Node* Button::getBackgroundSpriteForState(unsigned state) const {
    if (!backgroundTable_) return nullptr;
    if (auto* n = backgroundTable_->find(state)) return n->get();
    if (auto* n = backgroundTable_->find(CONTROL_STATE_NORMAL)) return n->get();
    return nullptr;
}

void Button::setBackgroundSpriteForState(Node* background, unsigned state) {
    if (!backgroundTable_) return;
    replaceStateNode(backgroundTable_, background, state, 0);
    // A new background takes the look of the current enabled flag.
    setEnabled(isEnabled());
}

void Button::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state) {
    if (auto* s = Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(s, state);
}

void Button::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setOpacity(opacity);
}

void Button::setColor(const Color3B& color) {
    Control::setColor(color);
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setColor(color);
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
    if (getActionByTag(kZoomActionTag)) stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!zoomOnTouchDown_) return;
    float target = (highlighted && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
    if (instant) {
        setScale(target);
        return;
    }
    Action* zoom = ScaleTo::create(0.05f, target);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void Button::needsLayout() {
    if (!parentInited_) return;
    if (titleLabel_) titleLabel_->setVisible(false);
    if (backgroundSprite_) backgroundSprite_->setVisible(false);
    setLabelAnchorPoint(labelAnchorPoint_);

    hasCurrentTitle_ = titleTable_ && (titleTable_->has(state_) || titleTable_->has(CONTROL_STATE_NORMAL));
    currentTitle_ = getTitleForState(state_);
    currentTitleColor_ = getTitleColorForState(state_);
    setTitleLabel(getTitleLabelForState(state_));
    if (titleLabel_) {
        if (auto* label = dynamic_cast<LabelProtocol*>(titleLabel_))
            if (hasCurrentTitle_) label->setString(currentTitle_);
        titleLabel_->setColor(currentTitleColor_);
    }
    setBackgroundSprite(getBackgroundSpriteForState(state_));

    Rect box;
    bool any = false;
    for (Node* n : {titleLabel_, backgroundSprite_}) {
        if (!n) continue;
        Rect b = n->boundingBox();
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        float minX = std::min(box.getMinX(), b.getMinX()), minY = std::min(box.getMinY(), b.getMinY());
        float maxX = std::max(box.getMaxX(), b.getMaxX()), maxY = std::max(box.getMaxY(), b.getMaxY());
        box = Rect(minX, minY, maxX - minX, maxY - minY);
    }
    setContentSize(box.size);
    Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    if (titleLabel_) {
        titleLabel_->setPosition(centre);
        titleLabel_->setVisible(true);
    }
    if (backgroundSprite_) {
        backgroundSprite_->setPosition(centre);
        backgroundSprite_->setVisible(true);
    }
}

bool Button::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true, false);
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_DOWN);
    return true;
}

void Button::ccTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !isPushed() || isSelected()) {
        if (isHighlighted()) setHighlighted(false, false);
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true, false);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false, false);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_EXIT);
    } else {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_OUTSIDE);
    }
}

void Button::ccTouchEnded(Touch* touch, Event*) {
    pushed_ = false;
    setHighlighted(false, false);
    sendActionsForControlEvents(isTouchInside(touch) ? CONTROL_EVENT_TOUCH_UP_INSIDE : CONTROL_EVENT_TOUCH_UP_OUTSIDE);
}

void Button::ccTouchCancelled(Touch*, Event*) {
    pushed_ = false;
    setHighlighted(false, false);
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_CANCEL);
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
