#pragma once
// The widget set's scroll view: a clipping layout with an inner container larger than itself.
#include "widgets/UILayout.h"

namespace CustomExt {

enum SCROLLVIEW_DIR {
    SCROLLVIEW_DIR_NONE = 0,
    SCROLLVIEW_DIR_VERTICAL = 1,
    SCROLLVIEW_DIR_HORIZONTAL = 2,
    SCROLLVIEW_DIR_BOTH = 3
};

class UIScrollView : public UILayout {
public:
    static UIScrollView* create();
    bool init() override;
    // Never smaller than the view.
    void setInnerContainerSize(const engine::Size& size);
    const engine::Size& getInnerContainerSize() const { return innerSize_; }
    void setDirection(int direction) { direction_ = direction; }
    int getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    std::string typeName() const override { return "UIScrollView"; }
    void describe(std::string& out) const override;

protected:
    void onSizeChanged() override;
    engine::Size innerSize_;
    int direction_ = SCROLLVIEW_DIR_VERTICAL;
    bool bounce_ = false;
};

} // namespace CustomExt
