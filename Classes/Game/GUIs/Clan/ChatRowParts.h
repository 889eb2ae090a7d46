#pragma once
// The parts the chat panel's rows are built of.
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/nodes/Sprite.h"

#include <string>

namespace fr {
class Button;
}

namespace chat_rows {

// A packaged picture by frame name, else by file; an empty sprite when the pack has neither, so
// the row still lays out.
engine::Sprite* picture(const std::string& name);
LabelBM* label(const std::string& text, FontType font, float width, engine::TextHAlignment align);
// A button on that picture with a font-0 title centred on it, touch priority 0.
fr::Button* titledButton(const std::string& frame, const std::string& title);

} // namespace chat_rows
