/*
 * Holds an alignment and two names for one child of a relative layout; it stores them only and
 * computes no position.
 */
#pragma once
// Placement inside a relative layout: aligned to the parent or to a named sibling.
#include "widgets/LayoutParameter.h"

namespace CustomExt {

// The values run from 0 to 9 in this order, with RELATIVE_CENTER_IN_PARENT at 5; inserting one in
// the middle shifts those after it.
enum UIRelativeAlign {
    RELATIVE_ALIGN_NONE = 0,
    RELATIVE_ALIGN_PARENT_TOP_LEFT,
    RELATIVE_ALIGN_PARENT_TOP_CENTER_HORIZONTAL,
    RELATIVE_ALIGN_PARENT_TOP_RIGHT,
    RELATIVE_ALIGN_PARENT_LEFT_CENTER_VERTICAL,
    RELATIVE_CENTER_IN_PARENT,
    RELATIVE_ALIGN_PARENT_RIGHT_CENTER_VERTICAL,
    RELATIVE_ALIGN_PARENT_LEFT_BOTTOM,
    RELATIVE_ALIGN_PARENT_BOTTOM_CENTER_HORIZONTAL,
    RELATIVE_ALIGN_PARENT_RIGHT_BOTTOM
};

class RelativeLayoutParameter : public LayoutParameter {
public:
    static RelativeLayoutParameter* create();
    // Takes a plain int and does not check it against UIRelativeAlign.
    void setAlign(int align) { align_ = align; }
    int getAlign() const { return align_; }
    void setRelativeName(const std::string& name) { relativeName_ = name; }
    const std::string& getRelativeName() const { return relativeName_; }
    void setRelativeToWidgetName(const std::string& name) { relativeToName_ = name; }
    const std::string& getRelativeToWidgetName() const { return relativeToName_; }

private:
    int align_ = RELATIVE_ALIGN_NONE;
    // The name this child itself goes by, while relativeToName_ names the widget it is placed
    // against.
    std::string relativeName_;
    std::string relativeToName_;
};

} // namespace CustomExt
