#pragma once
// How a layout places one child: margins, and for the linear and relative kinds their rules.
#include "engine/base/Ref.h"

#include <string>

namespace CustomExt {

struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;
    Margin() = default;
    Margin(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
};

enum LayoutParameterType { LAYOUT_PARAMETER_NONE = 0, LAYOUT_PARAMETER_LINEAR = 1, LAYOUT_PARAMETER_RELATIVE = 2 };

class LayoutParameter : public engine::Ref {
public:
    static LayoutParameter* create();
    void setMargin(const Margin& margin) { margin_ = margin; }
    const Margin& getMargin() const { return margin_; }
    LayoutParameterType getLayoutType() const { return type_; }

protected:
    LayoutParameterType type_ = LAYOUT_PARAMETER_NONE;
    Margin margin_;
};

} // namespace CustomExt
