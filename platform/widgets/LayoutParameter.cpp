/*
 * Creates plain autoreleased parameters, whose type stays LAYOUT_PARAMETER_NONE.
 */
#include "widgets/LayoutParameter.h"

namespace CustomExt {

LayoutParameter* LayoutParameter::create() {
    auto* p = new LayoutParameter();
    p->autorelease();
    return p;
}

} // namespace CustomExt
