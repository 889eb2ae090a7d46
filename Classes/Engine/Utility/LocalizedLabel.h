#pragma once
// What the language manager needs of a live label to re-text it on a language switch. The
// bitmap-font label implements it and registers itself for its lifetime.
#include <string>

class LocalizedLabel {
public:
    virtual ~LocalizedLabel() = default;
    // The serial number the label took at construction (ascending in creation order).
    virtual int getLabelId() const = 0;
    virtual std::string getLabelText() const = 0;
    virtual void setLabelText(const std::string& text) = 0;
};
