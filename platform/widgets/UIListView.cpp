/*
 * Makes an autoreleased list whose scrolling and layout behaviour comes from its base.
 */
#include "widgets/UIListView.h"

namespace CustomExt {

UIListView* UIListView::create() {
    auto* w = new UIListView();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

} // namespace CustomExt
