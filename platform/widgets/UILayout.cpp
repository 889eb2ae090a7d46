/*
 * Places child widgets by a layout type and paints a background colour, solid or gradient, beneath
 * them, optionally clipped to the layout's box. The setters for type and colour just store values:
 * positions change when doLayout runs, and colours are worked out anew at each paint. paintTree
 * sets the clip, paints the colour through backGroundCorners and paintBackGroundColor, then hands
 * over to the node's own painting. The background picture is a separate slot, stretched again when
 * its scale-nine flag or insets change and centred again when the size changes.
 */
#include "widgets/UILayout.h"

#include "engine/render/Painter.h"
#include "widgets/LinearLayoutParameter.h"
#include "widgets/RelativeLayoutParameter.h"

#include <cmath>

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
}

void UILayout::setBackGroundImageScale9Enabled(bool enabled) {
    bgScale9_ = enabled;
    // Insets and flag are passed together, so insets set while stretching is off are kept and used
    // once it is turned on.
    stretchPictures({&bgImage_}, bgScale9_, bgCapInsets_);
}

void UILayout::setBackGroundImageCapInsets(const engine::Rect& insets) {
    bgCapInsets_ = insets;
    stretchPictures({&bgImage_}, bgScale9_, bgCapInsets_);
}

void UILayout::onSizeChanged() {
    UIWidget::onSizeChanged();
    centrePictures({&bgImage_});
}

// Works from the current sizes, so it has to run again after the layout or a child is resized. An
// absolute layout only raises the count; its children stay where they are.
void UILayout::doLayout() {
    ++layoutCount_;
    const engine::Size& size = contentSize_;
    if (layoutType_ == LAYOUT_LINEAR_VERTICAL) {
        // The y axis points up, so the cursor starts at the top edge and moves down. In a height
        // of 100, a child 20 high with anchor 0.5 and margins 5 above and 3 below gets y = 100 - 5
        // - 10 = 85, and the next one starts at 85 - 10 - 3 = 72.
        float top = size.height;
        for (UIWidget* w : getChildWidgets()) {
            // Null when the child has no parameter or one of another kind; it is then placed with
            // a default margin and no gravity.
            auto* p = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
            const engine::Size& cs = w->getContentSize();
            const engine::Vec2& ap = w->getAnchorPoint();
            Margin m = p ? p->getMargin() : Margin();
            float x = ap.x * cs.width + m.left;
            // The position is that of the anchor point, so the part of the child beyond it is
            // taken off: width 200, child 50, anchor 0.5 and right margin 10 give 200 - 25 - 10 =
            // 165.
            if (p && p->getGravity() == LINEAR_GRAVITY_RIGHT) x = size.width - (1 - ap.x) * cs.width - m.right;
            // Centring uses neither side margin.
            if (p && p->getGravity() == LINEAR_GRAVITY_CENTER_HORIZONTAL) x = size.width / 2 - (0.5f - ap.x) * cs.width;
            float y = top - m.top - (1 - ap.y) * cs.height;
            w->setPosition(engine::Vec2(x, y));
            top = y - ap.y * cs.height - m.bottom;
        }
    } else if (layoutType_ == LAYOUT_LINEAR_HORIZONTAL) {
        // The cursor is the right edge of the previous child with its margin: a first child 30
        // wide with anchor 0 and margins 4 and 6 sits at x = 4, and the next one starts from 40.
        float left = 0;
        for (UIWidget* w : getChildWidgets()) {
            auto* p = dynamic_cast<LinearLayoutParameter*>(w->getLayoutParameter());
            const engine::Size& cs = w->getContentSize();
            const engine::Vec2& ap = w->getAnchorPoint();
            Margin m = p ? p->getMargin() : Margin();
            float x = left + m.left + ap.x * cs.width;
            // Children hang from the top edge unless their gravity says bottom or centre.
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
            // Anchor positions for each edge and for the centre; the switch below pairs one
            // horizontal with one vertical value. Centred axes take no margin.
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
            // pos began as the widget's own position, so an alignment not listed leaves it in
            // place.
            default: break;
            }
            w->setPosition(pos);
        }
    }
}

void UILayout::backGroundCorners(engine::Color4B out[4]) const {
    // Clamped first, so that the product with the displayed opacity, divided by 255, fits in a
    // byte: 128 and 128 give 64.
    const int opacity = bgOpacity_ < 0 ? 0 : (bgOpacity_ > 255 ? 255 : bgOpacity_);
    const auto a = static_cast<uint8_t>(opacity * displayedOpacity_ / 255);
    if (colorType_ != LAYOUT_COLOR_GRADIENT) {
        for (int i = 0; i < 4; ++i) out[i] = engine::Color4B(bgColor_.r, bgColor_.g, bgColor_.b, a);
        return;
    }
    // Each corner at the share of the way along the vector where it projects: the corners the
    // vector starts from and points to get the two colours themselves.
    float vx = colorVector_.x, vy = colorVector_.y;
    const float length = std::fabs(vx) + std::fabs(vy);
    // Written as a negated test so that NaN is caught along with zero; an infinite length is
    // refused too.
    if (!(length > 0.f) || !std::isfinite(length)) vx = 0.f, vy = -1.f; // no direction: top to bottom
    // Summed again because the fallback may have replaced the vector. Dividing by it keeps t
    // within 0 to 1.
    const float reach = std::fabs(vx) + std::fabs(vy);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    auto mix = [](uint8_t from, uint8_t to, float t) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    for (int i = 0; i < 4; ++i) {
        // For the vector (0, -1) the top corners get t = 0, the start colour, and the bottom ones
        // t = 1, the end colour. For (1, -1) the top left is 0, the bottom right 1, and the other
        // two are 0.5.
        const float t = 0.5f + (corners[i][0] * vx + corners[i][1] * vy) / (2.f * reach);
        out[i] = engine::Color4B(mix(bgStartColor_.r, bgEndColor_.r, t), mix(bgStartColor_.g, bgEndColor_.g, t),
                                 mix(bgStartColor_.b, bgEndColor_.b, t), a);
    }
}

void UILayout::paintBackGroundColor(engine::Painter& painter) {
    engine::Color4B c[4];
    backGroundCorners(c);
    const float w = contentSize_.width, h = contentSize_.height;
    // Same corner order as backGroundCorners: bottom left, bottom right, top left, top right.
    engine::PaintVertex quad[4] = {{{0, 0}, {}, c[0]}, {{w, 0}, {}, c[1]}, {{0, h}, {}, c[2]}, {{w, h}, {}, c[3]}};
    // Painted under the default blend: the colour goes premultiplied.
    for (engine::PaintVertex& v : quad) {
        // Alpha itself stays as it is, since all three channels are scaled by it: 200 at alpha 128
        // becomes 100.
        v.color.r = static_cast<uint8_t>(v.color.r * v.color.a / 255);
        v.color.g = static_cast<uint8_t>(v.color.g * v.color.a / 255);
        v.color.b = static_cast<uint8_t>(v.color.b * v.color.a / 255);
    }
    painter.drawColoredQuad(quad, engine::PaintStyle{blend_, ""});
}

void UILayout::paintTree(engine::Painter& painter) {
    if (!visible_) return;
    // Read once, so the push and the pop match even if the flag changes while the children are
    // painted.
    const bool clip = clipping_;
    const bool colour = colorType_ != LAYOUT_COLOR_NONE;
    if (clip) painter.pushClip(nodeToParentTransform(), engine::Rect(0, 0, contentSize_.width, contentSize_.height));
    if (colour) {
        // The colour is drawn before the node's own painting, so it needs the layout's transform
        // pushed for itself.
        painter.pushTransform(nodeToParentTransform(), vertexZ_);
        paintBackGroundColor(painter);
        painter.popTransform();
    }
    engine::Node::paintTree(painter);
    if (clip) painter.popClip();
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
