/*
 * Creates autoreleased parameters marked LAYOUT_PARAMETER_RELATIVE, so getLayoutType tells them
 * from the other kinds.
 */
#include "widgets/RelativeLayoutParameter.h"

namespace CustomExt {

RelativeLayoutParameter* RelativeLayoutParameter::create() {
    auto* p = new RelativeLayoutParameter();
    p->type_ = LAYOUT_PARAMETER_RELATIVE;
    p->autorelease();
    return p;
}

} // namespace CustomExt
