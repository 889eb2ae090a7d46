// How an edit box paints what it holds: its text, or its placeholder text while empty.
#include "engine/base/Utf16.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/nodes/EditBox.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {
// Gap between the box's left edge and the text, in points.
constexpr float kTextInset = 4.f;
// Font size for a box given none: most of the box's height.
constexpr float kFontPerHeight = 0.6f;
const Color3B kPlaceHolderColor(170, 170, 170);
} // namespace

EditBox::~EditBox() { detachWithIME(); }

void EditBox::paint(Painter& painter) {
    for (Node* child : children_)
        if (dynamic_cast<LabelProtocol*>(child)) return;
    const bool empty = text_.empty();
    if (empty && placeHolder_.empty()) return;
    TextLook look;
    look.text = empty                               ? placeHolder_
                : inputFlag_ == InputFlag::Password ? std::string(utf8Characters(text_), '*')
                                                    : text_;
    look.fontName = fontName_;
    look.fontSize = fontSize_ > 0 ? fontSize_ : contentSize_.height * kFontPerHeight;
    look.color = empty ? kPlaceHolderColor : fontColor_;
    look.h = TextHAlignment::LEFT;
    look.v = TextVAlignment::TOP;
    // The text keeps its own colour: the box's colour is not the font's.
    shown_.paint(painter, look, Vec2(kTextInset, contentSize_.height / 2.f), Vec2(0.f, 0.5f), Color3B::white(),
                 displayedOpacity_);
}

} // namespace engine
