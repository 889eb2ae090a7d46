#pragma once
// Pages side by side, one shown at a time.
#include "widgets/UILayout.h"

namespace CustomExt {

class UIPageView : public UILayout {
public:
    static UIPageView* create();
    bool init() override;
    std::string typeName() const override { return "UIPageView"; }
};

} // namespace CustomExt
