#include "widgets/UILayout.h"

#include "widgets/LinearLayoutParameter.h"
#include "widgets/RelativeLayoutParameter.h"

namespace CustomExt {

UILayout* UILayout::create() {
    auto* w = new UILayout();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

void UILayout::setBackGroundImage(const std::string& file, TextureResType type) {
    loadPicture(bgImage_, file, type, -1, "UILayout");
    onSizeChanged();
}

void UILayout::onSizeChanged() {
    UIWidget::onSizeChanged();
    if (bgImage_.sprite) bgImage_.sprite->setPosition(engine::Vec2(contentSize_.width / 2, contentSize_.height / 2));
}

void UILayout::doLayout() {
    ++layoutCount_;
    const engine::Size& size = contentSize_;
    if (layoutType_ == LAYOUT_LINEAR_VERTICAL) {
        float top = size.height;
        for (UIWidget* w : getChildWidgets()) {
            auto* p = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
            const engine::Size& cs = w->getContentSize();
            const engine::Vec2& ap = w->getAnchorPoint();
            Margin m = p ? p->getMargin() : Margin();
            float x = ap.x * cs.width + m.left;
            if (p && p->getGravity() == LINEAR_GRAVITY_RIGHT) x = size.width - (1 - ap.x) * cs.width - m.right;
            if (p && p->getGravity() == LINEAR_GRAVITY_CENTER_HORIZONTAL) x = size.width / 2 - (0.5f - ap.x) * cs.width;
            float y = top - m.top - (1 - ap.y) * cs.height;
            w->setPosition(engine::Vec2(x, y));
            top = y - ap.y * cs.height - m.bottom;
        }
    } else if (layoutType_ == LAYOUT_LINEAR_HORIZONTAL) {
        float left = 0;
        for (UIWidget* w : getChildWidgets()) {
            auto* p = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
            const engine::Size& cs = w->getContentSize();
            const engine::Vec2& ap = w->getAnchorPoint();
            Margin m = p ? p->getMargin() : Margin();
            float x = left + m.left + ap.x * cs.width;
            float y = size.height - (1 - ap.y) * cs.height - m.top;
            if (p && p->getGravity() == LINEAR_GRAVITY_BOTTOM) y = ap.y * cs.height + m.bottom;
            if (p && p->getGravity() == LINEAR_GRAVITY_CENTER_VERTICAL) y = size.height / 2 - (0.5f - ap.y) * cs.height;
            w->setPosition(engine::Vec2(x, y));
            left = x + (1 - ap.x) * cs.width + m.right;
        }
    } else if (layoutType_ == LAYOUT_RELATIVE) {
        // Alignment to the parent; a widget placed relative to a sibling keeps its position.
        for (UIWidget* w : getChildWidgets()) {
            auto* p = dynamic_cast<RelativeLayoutParameter*>(w->getLayoutParameter());
            if (!p || !p->getRelativeToWidgetName().empty()) continue;
            const engine::Size& cs = w->getContentSize();
            const engine::Vec2& ap = w->getAnchorPoint();
            const Margin& m = p->getMargin();
            float left = ap.x * cs.width + m.left, right = size.width - (1 - ap.x) * cs.width - m.right;
            float top = size.height - (1 - ap.y) * cs.height - m.top, bottom = ap.y * cs.height + m.bottom;
            float cx = size.width / 2 - (0.5f - ap.x) * cs.width, cy = size.height / 2 - (0.5f - ap.y) * cs.height;
            engine::Vec2 pos = w->getPosition();
            switch (p->getAlign()) {
            case RELATIVE_ALIGN_PARENT_TOP_LEFT: pos = {left, top}; break;
            case RELATIVE_ALIGN_PARENT_TOP_CENTER_HORIZONTAL: pos = {cx, top}; break;
            case RELATIVE_ALIGN_PARENT_TOP_RIGHT: pos = {right, top}; break;
            case RELATIVE_ALIGN_PARENT_LEFT_CENTER_VERTICAL: pos = {left, cy}; break;
            case RELATIVE_CENTER_IN_PARENT: pos = {cx, cy}; break;
            case RELATIVE_ALIGN_PARENT_RIGHT_CENTER_VERTICAL: pos = {right, cy}; break;
            case RELATIVE_ALIGN_PARENT_LEFT_BOTTOM: pos = {left, bottom}; break;
            case RELATIVE_ALIGN_PARENT_BOTTOM_CENTER_HORIZONTAL: pos = {cx, bottom}; break;
            case RELATIVE_ALIGN_PARENT_RIGHT_BOTTOM: pos = {right, bottom}; break;
            default: break;
            }
            w->setPosition(pos);
        }
    }
}

void UILayout::describe(std::string& out) const {
    UIWidget::describe(out);
    if (clipping_) out += " clip";
    describePicture(out, "bg", bgImage_);
    if (bgScale9_) out += " scale9";
    if (colorType_ != LAYOUT_COLOR_NONE) out += " bgColorType=" + std::to_string(colorType_);
    if (layoutType_ != LAYOUT_ABSOLUTE) out += " layoutType=" + std::to_string(layoutType_);
}

} // namespace CustomExt
