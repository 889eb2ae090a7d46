#pragma once
// Placement inside a linear layout: margins and a gravity across the layout's direction.
#include "widgets/LayoutParameter.h"

namespace CustomExt {

enum UILinearGravity {
    LINEAR_GRAVITY_NONE = 0,
    LINEAR_GRAVITY_LEFT,
    LINEAR_GRAVITY_TOP,
    LINEAR_GRAVITY_RIGHT,
    LINEAR_GRAVITY_BOTTOM,
    LINEAR_GRAVITY_CENTER_VERTICAL,
    LINEAR_GRAVITY_CENTER_HORIZONTAL
};

class LinearLayoutParameter : public LayoutParameter {
public:
    static LinearLayoutParameter* create();
    void setGravity(int gravity) { gravity_ = gravity; }
    int getGravity() const { return gravity_; }

private:
    int gravity_ = LINEAR_GRAVITY_NONE;
};

} // namespace CustomExt
