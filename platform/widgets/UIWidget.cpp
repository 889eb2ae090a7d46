/*
 * Keeps a widget's content size, render node, pictures and child widgets in step. Size changes
 * meet in updateContentSize, which picks the asked or the natural size and calls onSizeChanged;
 * that has the child widgets work out their percentages again, and so on down the tree. Pictures
 * are children of the render node, while child widgets hang on the widget itself. init must
 * succeed before use, since it makes the render node.
 */
#include "widgets/UIWidget.h"

#include "engine/base/Log.h"
#include "engine/render/Painter.h"

namespace CustomExt {
namespace {
// Far below ordinary z-orders, so child widgets draw over the widget's own picture.
constexpr int kRendererZ = -10000;
} // namespace

UIWidget* UIWidget::create() {
    auto* w = new UIWidget();
    if (w->init()) {
        // The caller gets no reference of its own: it must retain the widget or add it to a parent
        // to keep it.
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

UIWidget::~UIWidget() {
    // Gives back the reference taken in setLayoutParameter.
    if (layoutParameter_) layoutParameter_->release();
}

void UIWidget::paintText(engine::Painter& painter, const TextLook& look) {
    textLabel_.paint(painter, look, engine::Vec2(contentSize_.width / 2, contentSize_.height / 2),
                     engine::Vec2(0.5f, 0.5f), displayedColor_, displayedOpacity_);
}

bool UIWidget::init() {
    // initRenderer is virtual and called here rather than in a constructor, so that a subclass's
    // override is the one that runs.
    initRenderer();
    anchor_ = isContainer() ? engine::Vec2(0, 0) : engine::Vec2(0.5f, 0.5f);
    return renderer_ != nullptr;
}

void UIWidget::initRenderer() { setRenderer(engine::Node::create()); }

void UIWidget::setRenderer(engine::Node* node) {
    if (node == renderer_) return;
    // The old node goes with cleanup, along with whatever was added to it.
    if (renderer_) removeChild(renderer_, true);
    renderer_ = node;
    if (!renderer_) return;
    renderer_->setAnchorPoint(engine::Vec2(0, 0));
    renderer_->setPosition(engine::Vec2(0, 0));
    engine::Node::addChild(renderer_, kRendererZ);
    // The natural size may come from the new node, so the content size is worked out again.
    updateContentSize();
}

void UIWidget::addChildWidget(UIWidget* child) {
    if (!child || child == this) return;
    if (child->getParent()) {
        ENGINE_ASSERT(false, "child widget already has a parent");
        return;
    }
    engine::Node::addChild(child, child->getZOrder());
    // Percentages set before the widget had a parent had nothing to apply to; they take effect
    // here.
    child->updateSizeAndPosition();
}

UIWidget* UIWidget::getWidgetParent() const { return dynamic_cast<UIWidget*>(parent_); }

std::vector<UIWidget*> UIWidget::getChildWidgets() const {
    std::vector<UIWidget*> out;
    // The render node is a child too, but it is skipped unless it is itself a widget.
    for (engine::Node* c : children_)
        if (auto* w = dynamic_cast<UIWidget*>(c)) out.push_back(w);
    return out;
}

UIWidget* UIWidget::getChildByName(const std::string& name) {
    for (UIWidget* w : getChildWidgets()) {
        if (w->getName() == name) return w;
        if (UIWidget* found = w->getChildByName(name)) return found;
    }
    return nullptr;
}

void UIWidget::setSize(const engine::Size& size) {
    customSize_ = size;
    updateContentSize();
}

void UIWidget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    updateContentSize();
}

void UIWidget::setSizePercent(const engine::Vec2& percent) {
    sizePercent_ = percent;
    updateSizeAndPosition();
}

void UIWidget::setPositionPercent(const engine::Vec2& percent) {
    positionPercent_ = percent;
    updateSizeAndPosition();
}

void UIWidget::updateSizeAndPosition() {
    UIWidget* parent = getWidgetParent();
    // A widget under a plain node, or under a render node, keeps its size and position as they
    // are.
    if (!parent) return;
    const engine::Size& ps = parent->getContentSize();
    // Percentages are fractions: (0.5, 0.25) in a parent of 400 by 200 gives 200 by 50.
    if (sizeType_ == SIZE_PERCENT) setSize(engine::Size(ps.width * sizePercent_.x, ps.height * sizePercent_.y));
    if (positionType_ == POSITION_PERCENT)
        setPosition(engine::Vec2(ps.width * positionPercent_.x, ps.height * positionPercent_.y));
}

engine::Size UIWidget::getContentSizeOfRenderer() const {
    return renderer_ ? renderer_->getContentSize() : engine::Size();
}

void UIWidget::updateContentSize() {
    engine::Size s = ignoreSize_ ? getContentSizeOfRenderer() : customSize_;
    if (s != contentSize_) {
        engine::Node::setContentSize(s);
    }
    // Called even when the size is unchanged, as a new picture of the same size still has to be
    // placed and subclasses rely on this call for it.
    onSizeChanged();
}

void UIWidget::onSizeChanged() {
    for (UIWidget* w : getChildWidgets()) w->updateSizeAndPosition();
}

void UIWidget::setLayoutParameter(LayoutParameter* parameter) {
    // Retained before the old one is released, so setting the same parameter again cannot destroy
    // it in between.
    if (parameter) parameter->retain();
    if (layoutParameter_) layoutParameter_->release();
    layoutParameter_ = parameter;
}

void UIWidget::setFlipX(bool flip) {
    flipX_ = flip;
    // A renderer that is not a sprite is left alone; the flag is still kept for isFlipX.
    if (auto* s = dynamic_cast<engine::Sprite*>(renderer_)) s->setFlipX(flip);
}

void UIWidget::setFlipY(bool flip) {
    flipY_ = flip;
    if (auto* s = dynamic_cast<engine::Sprite*>(renderer_)) s->setFlipY(flip);
}

void UIWidget::setColor(const engine::Color3B& color) {
    engine::Node::setColor(color);
    if (renderer_) renderer_->setColor(color);
}

void UIWidget::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    if (renderer_) renderer_->setOpacity(opacity);
}

UIPicture* UIWidget::loadSprite(const std::string& name, TextureResType type, const char* who) {
    if (name.empty()) return nullptr;
    UIPicture* s = nullptr;
    if (type == UI_TEX_TYPE_LOCAL)
        s = UIPicture::create(name);
    else if (type == UI_TEX_TYPE_PLIST)
        s = UIPicture::createWithSpriteFrameName(name);
    // An unknown type also ends here with no picture; an empty name returned earlier without a log
    // line.
    if (!s) engine::log("%s: cannot load picture %s", who, name.c_str());
    return s;
}

void UIWidget::loadPicture(PictureSlot& slot, const std::string& name, TextureResType type, int z, const char* who) {
    if (slot.sprite) {
        slot.sprite->removeFromParent();
        slot.sprite = nullptr;
    }
    // The name is kept even if loading fails, which lets describePicture mark the picture as
    // missing.
    slot.file = name;
    slot.type = type;
    if (name.empty()) return;
    slot.sprite = loadSprite(name, type, who);
    if (slot.sprite && renderer_) {
        slot.sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        renderer_->addChild(slot.sprite, z);
        centrePictures({&slot});
    }
}

void UIWidget::centrePictures(std::initializer_list<PictureSlot*> slots) {
    const engine::Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    for (PictureSlot* slot : slots) {
        if (!slot->sprite) continue;
        slot->sprite->setPosition(centre);
        // The slot, not the sprite, remembers the stretching, so it carries over to a picture
        // loaded later.
        if (slot->stretched)
            slot->sprite->setStretch(slot->capInsets, contentSize_);
        else
            slot->sprite->clearStretch();
    }
}

void UIWidget::stretchPictures(std::initializer_list<PictureSlot*> slots, bool on, const engine::Rect& capInsets) {
    for (PictureSlot* slot : slots) {
        slot->stretched = on;
        slot->capInsets = capInsets;
        // Applied at once to a loaded sprite; an empty slot just keeps the setting.
        centrePictures({slot});
    }
}

void UIWidget::describePicture(std::string& out, const char* key, const PictureSlot& slot) {
    if (slot.file.empty()) return;
    out += std::string(" ") + key + "=\"" + slot.file + "\"";
    if (slot.type == UI_TEX_TYPE_PLIST) out += "(frame)";
    if (!slot.sprite) out += "(missing)";
}

void UIWidget::describe(std::string& out) const {
    engine::Node::describe(out);
    if (!touchEnabled_) return;
    out += " touch";
}

} // namespace CustomExt
