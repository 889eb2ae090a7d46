// How an edit box paints what it holds: its text, or its placeholder text while empty.
#include "engine/base/Utf16.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/EditBox.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {
// Gap between the box's left edge and the text, in points.
constexpr float kTextInset = 4.f;
// Font size for a box given none: most of the box's height.
constexpr float kFontPerHeight = 0.6f;
const Color3B kTextColor(255, 255, 255);
const Color3B kPlaceHolderColor(170, 170, 170);
} // namespace

EditBox::~EditBox() {
    if (shown_) shown_->release();
}

void EditBox::paint(Painter& painter) {
    for (Node* child : children_)
        if (dynamic_cast<LabelProtocol*>(child)) return;
    const bool empty = text_.empty();
    if (empty && placeHolder_.empty()) return;
    const std::string line = empty                               ? placeHolder_
                             : inputFlag_ == InputFlag::Password ? std::string(utf8Characters(text_), '*')
                                                                 : text_;
    const float size = fontSize_ > 0 ? fontSize_ : contentSize_.height * kFontPerHeight;
    if (!shown_) {
        shown_ = LabelTTF::create();
        if (!shown_) return;
        shown_->retain();
        shown_->setAnchorPoint(Vec2(0.f, 0.5f));
    }
    if (!fontName_.empty()) shown_->setFontName(fontName_);
    if (shown_->getFontSize() != size) shown_->setFontSize(size);
    if (shown_->getString() != line) shown_->setString(line);
    shown_->setHorizontalAlignment(TextHAlignment::LEFT);
    shown_->setPosition(Vec2(kTextInset, contentSize_.height / 2.f));
    shown_->setColor(empty ? kPlaceHolderColor : kTextColor);
    // Not on stage: the box's own opacity is passed by hand.
    shown_->updateDisplayedOpacity(displayedOpacity_);
    shown_->paintTree(painter);
}

} // namespace engine
