/*
 * A clipping layout with an inner area that is never set smaller than its own box.
 */
#include "widgets/UIScrollView.h"

#include <algorithm>

namespace CustomExt {

UIScrollView* UIScrollView::create() {
    auto* w = new UIScrollView();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UIScrollView::init() {
    if (!UILayout::init()) return false;
    clipping_ = true;
    return true;
}

void UIScrollView::setInnerContainerSize(const engine::Size& size) {
    // Each axis is raised separately: asking for 100 by 500 in a box of 200 by 300 gives 200 by
    // 500.
    innerSize_ = engine::Size(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
}

void UIScrollView::onSizeChanged() {
    UILayout::onSizeChanged();
    // Applies the minimum again for the new box; a smaller box leaves the inner size unchanged.
    setInnerContainerSize(innerSize_);
}

namespace {
// A size from a file can be any float: kept within int before it is one.
int wholeOf(float v) {
    // NaN fails the comparison as well and becomes 0.
    if (!(v > -2147483648.f)) return v != v ? 0 : -2147483647 - 1;
    if (v >= 2147483648.f) return 2147483647;
    return static_cast<int>(v);
}
} // namespace

void UIScrollView::describe(std::string& out) const {
    UILayout::describe(out);
    out += " inner=(" + std::to_string(wholeOf(innerSize_.width)) + "," + std::to_string(wholeOf(innerSize_.height)) +
           ") direction=" + std::to_string(direction_);
    if (bounce_) out += " bounce";
}

} // namespace CustomExt
