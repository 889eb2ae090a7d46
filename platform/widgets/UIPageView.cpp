/*
 * Makes an autoreleased layout that clips from the start, so pages outside its box stay hidden.
 */
#include "widgets/UIPageView.h"

namespace CustomExt {

UIPageView* UIPageView::create() {
    auto* w = new UIPageView();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UIPageView::init() {
    if (!UILayout::init()) return false;
    clipping_ = true;
    return true;
}

} // namespace CustomExt
