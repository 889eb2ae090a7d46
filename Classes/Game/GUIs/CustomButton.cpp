#include "Game/GUIs/CustomButton.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {
template <class F> CustomButton* make(F&& f) { return engine::createWith<CustomButton>(std::forward<F>(f)); }
} // namespace

CustomButton* CustomButton::create() {
    return make([](CustomButton* b) { return b->init(); });
}
CustomButton* CustomButton::create(Node* label, Sprite* background) {
    return make([&](CustomButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}
CustomButton* CustomButton::create(const std::string& title, const std::string& font, float size) {
    return make([&](CustomButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, font, size); });
}
CustomButton* CustomButton::create(Sprite* background) {
    return make([&](CustomButton* b) { return b->initWithBackgroundSprite(background); });
}

CustomButton::~CustomButton() = default;

bool CustomButton::init() {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 12), Sprite::create());
}

bool CustomButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& font, float size) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create(title, font, size), Sprite::create());
}

bool CustomButton::initWithBackgroundSprite(Sprite* background) {
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), background);
}

bool CustomButton::initWithLabelAndBackgroundSprite(Node* label, Sprite* background) {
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
    auto* proto = dynamic_cast<LabelProtocol*>(label);
    if (!proto && !background) {
        logAssert("The title needs the label and colour interfaces, or a background.", __FUNCTION__, __LINE__);
        missing = true;
    }
    // Half a button would show nothing and crash later; it is not made.
    if (missing) return false;

    parentInited_ = true;
    titleTable_ = TitleTable::create();
    colorTable_ = ColorTable::create();
    labelTable_ = NodeTable::create();
    backgroundTable_ = SpriteTable::create();
    setTouchEnabled(true);
    pushed_ = false;
    zoomOnTouchDown_ = true;
    currentTitle_.clear();
    adjustBackgroundImage_ = true;
    preferredSize_ = Size();
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    titleLabel_ = label;
    backgroundSprite_ = background;
    setColor(Color3B::white());
    setOpacity(255);
    setOpacityModifyRGB(true);

    setTitleForState(proto ? proto->getString() : std::string(), CONTROL_STATE_NORMAL);
    setTitleColorForState(label->getColor(), CONTROL_STATE_NORMAL);
    setTitleLabelForState(label, CONTROL_STATE_NORMAL);
    setBackgroundSpriteForState(background, CONTROL_STATE_NORMAL);
    setLabelAnchorPoint(Vec2(0.5f, 0.5f));
    needsLayout();
    return true;
}

std::string CustomButton::getTitleForState(unsigned state) const {
    if (!titleTable_) return std::string();
    if (const std::string* t = titleTable_->find(state)) return *t;
    if (const std::string* t = titleTable_->find(CONTROL_STATE_NORMAL)) return *t;
    return std::string();
}

void CustomButton::setTitleForState(const std::string& title, unsigned state) {
    if (!titleTable_) return;
    titleTable_->set(state, title);
    if (state == state_) needsLayout();
}

Color3B CustomButton::getTitleColorForState(unsigned state) const {
    if (colorTable_) {
        if (const Color3B* c = colorTable_->find(state)) return *c;
        if (const Color3B* c = colorTable_->find(CONTROL_STATE_NORMAL)) return *c;
    }
    return Color3B::white();
}

void CustomButton::setTitleColorForState(const Color3B& color, unsigned state) {
    if (!colorTable_) return;
    colorTable_->set(state, color);
    if (state == state_) needsLayout();
}

Node* CustomButton::getTitleLabelForState(unsigned state) const {
    if (!labelTable_) return nullptr;
    if (auto* n = labelTable_->find(state)) return n->get();
    if (auto* n = labelTable_->find(CONTROL_STATE_NORMAL)) return n->get();
    return nullptr;
}

template <class Table, class T> void CustomButton::replaceStateNode(Table* table, T* node, unsigned state, int zOrder) {
    if (!table) return;
    RefPtr<T> keep(node);
    if (auto* old = table->find(state)) {
        T* previous = old->get();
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

void CustomButton::setTitleLabelForState(Node* label, unsigned state) {
    replaceStateNode(labelTable_.get(), label, state, 1);
}

void CustomButton::setTitleTTFForState(const std::string& fontName, unsigned state) {
    setTitleLabelForState(LabelTTF::create(getTitleForState(state), fontName, 12), state);
}

std::string CustomButton::getTitleTTFForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontName() : std::string();
}

void CustomButton::setTitleTTFSizeForState(float size, unsigned state) {
    if (auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) l->setFontSize(size);
}

float CustomButton::getTitleTTFSizeForState(unsigned state) const {
    auto* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return l ? l->getFontSize() : 0.f;
}

void CustomButton::setTitleBMFontForState(const std::string& fntFile, unsigned state) {
    if (auto* l = LabelBMFont::create(getTitleForState(state), fntFile)) setTitleLabelForState(l, state);
}

std::string CustomButton::getTitleBMFontForState(unsigned state) const {
    auto* l = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return l ? l->getFntFile() : std::string();
}

Sprite* CustomButton::getBackgroundSpriteForState(unsigned state) const {
    if (!backgroundTable_) return nullptr;
    if (auto* s = backgroundTable_->find(state)) return s->get();
    if (auto* s = backgroundTable_->find(CONTROL_STATE_NORMAL)) return s->get();
    return nullptr;
}

void CustomButton::setBackgroundSpriteForState(Sprite* sprite, unsigned state) {
    replaceStateNode(backgroundTable_.get(), sprite, state, 0);
}

void CustomButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned state) {
    if (auto* s = Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(s, state);
}

void CustomButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void CustomButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void CustomButton::setHighlighted(bool highlighted) {
    state_ = highlighted ? CONTROL_STATE_HIGHLIGHTED : CONTROL_STATE_NORMAL;
    Control::setHighlighted(highlighted);
    if (getActionByTag(kZoomActionTag)) stopActionByTag(kZoomActionTag);
    needsLayout();
    if (!zoomOnTouchDown_) return;
    const float scale = (highlighted && isEnabled() && !isSelected()) ? kZoomScale : 1.0f;
    Action* zoom = ScaleTo::create(kZoomTime, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void CustomButton::setMargins(int marginH, int marginV) {
    marginH_ = marginH;
    marginV_ = marginV;
    needsLayout();
}

void CustomButton::setPreferredSize(const Size& size) {
    adjustBackgroundImage_ = size.width == 0 && size.height == 0;
    preferredSize_ = size;
    needsLayout();
}

void CustomButton::setAdjustBackgroundImage(bool adjust) {
    adjustBackgroundImage_ = adjust;
    needsLayout();
}

void CustomButton::setLabelAnchorPoint(const Vec2& point) {
    labelAnchorPoint_ = point;
    if (titleLabel_) titleLabel_->setAnchorPoint(point);
}

void CustomButton::setOpacity(uint8_t opacity) {
    Control::setOpacity(opacity);
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setOpacity(opacity);
}

void CustomButton::setColor(const Color3B& color) {
    Control::setColor(color);
    if (backgroundTable_)
        for (const auto& kv : backgroundTable_->items())
            if (kv.second) kv.second->setColor(color);
}

void CustomButton::needsLayout() {
    if (!parentInited_) return;
    if (titleLabel_) titleLabel_->setVisible(false);
    if (backgroundSprite_) backgroundSprite_->setVisible(false);
    setLabelAnchorPoint(labelAnchorPoint_);

    currentTitle_ = getTitleForState(state_);
    currentTitleColor_ = getTitleColorForState(state_);
    titleLabel_ = getTitleLabelForState(state_);
    if (titleLabel_) {
        titleLabel_->setAnchorPoint(labelAnchorPoint_);
        if (auto* label = dynamic_cast<LabelProtocol*>(titleLabel_.get())) label->setString(currentTitle_);
        titleLabel_->setColor(currentTitleColor_);
    }
    backgroundSprite_ = getBackgroundSpriteForState(state_);

    const Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    if (titleLabel_) titleLabel_->setPosition(centre);
    if (backgroundSprite_) backgroundSprite_->setPosition(centre);

    // The union of what is shown; the background keeps its own size.
    Rect box;
    bool any = false;
    for (Node* n : {titleLabel_.get(), static_cast<Node*>(backgroundSprite_.get())}) {
        if (!n) continue;
        const Rect b = n->boundingBox();
        if (!any) {
            box = b;
            any = true;
            continue;
        }
        const float minX = std::min(box.getMinX(), b.getMinX()), minY = std::min(box.getMinY(), b.getMinY());
        const float maxX = std::max(box.getMaxX(), b.getMaxX()), maxY = std::max(box.getMaxY(), b.getMaxY());
        box = Rect(minX, minY, maxX - minX, maxY - minY);
    }
    setContentSize(box.size);
    const Vec2 middle(contentSize_.width / 2, contentSize_.height / 2);
    if (titleLabel_) {
        titleLabel_->setPosition(middle);
        titleLabel_->setVisible(true);
    }
    if (backgroundSprite_) {
        backgroundSprite_->setPosition(middle);
        backgroundSprite_->setVisible(true);
    }
}

bool CustomButton::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_DOWN);
    return true;
}

void CustomButton::ccTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !pushed_ || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_EXIT);
    } else {
        sendActionsForControlEvents(CONTROL_EVENT_DRAG_OUTSIDE);
    }
}

void CustomButton::ccTouchEnded(Touch* touch, Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? CONTROL_EVENT_TOUCH_UP_INSIDE : CONTROL_EVENT_TOUCH_UP_OUTSIDE);
}

void CustomButton::ccTouchCancelled(Touch*, Event*) {
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(CONTROL_EVENT_TOUCH_CANCEL);
}

void CustomButton::describe(std::string& out) const {
    Control::describe(out);
    if (!currentTitle_.empty()) out += " title=\"" + currentTitle_ + "\"";
}
