/*
 * Creates autoreleased parameters marked LAYOUT_PARAMETER_LINEAR, the mark getLayoutType reports
 * to callers.
 */
#include "widgets/LinearLayoutParameter.h"

namespace CustomExt {

LinearLayoutParameter* LinearLayoutParameter::create() {
    auto* p = new LinearLayoutParameter();
    p->type_ = LAYOUT_PARAMETER_LINEAR;
    p->autorelease();
    return p;
}

} // namespace CustomExt
