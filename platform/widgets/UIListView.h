#pragma once
// A list of items in a scroll view.
#include "widgets/UIScrollView.h"

namespace CustomExt {

class UIListView : public UIScrollView {
public:
    static UIListView* create();
    std::string typeName() const override { return "UIListView"; }
};

} // namespace CustomExt
