#pragma once
// Widget look-ups the screens built from layout files share: a widget by name, a label's text,
// visibility, and the engine button a widget hosts (a plain box over a missing picture, so a
// person can still see and tap it).
#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace engine {
class Node;
} // namespace engine
namespace fr {
class Button;
} // namespace fr

namespace layout_widgets {

// The widget of that name at or under `scope`, or null.
CustomExt::UIWidget* find(CustomExt::UIWidget* scope, const std::string& name);
void setLabel(CustomExt::UIWidget* scope, const std::string& name, const std::string& text);
// What the label shows ("" when there is none).
std::string labelText(CustomExt::UIWidget* scope, const std::string& name);
void setShown(CustomExt::UIWidget* scope, const std::string& name, bool shown);
// The widget and every parent up to (not including) `top` are visible; false when missing. A
// null `top` asks about the widget alone.
bool isShown(CustomExt::UIWidget* scope, const std::string& name, const engine::Node* top = nullptr);
// The engine button the widget hosts, or null.
fr::Button* hostedButton(CustomExt::UIWidget* scope, const std::string& name);
// The hosted button, or a plain box put in its place when the layout had no picture for it;
// null, with a log line naming `who`, when there is no such widget.
fr::Button* buttonOrPlainBox(CustomExt::UIWidget* scope, const std::string& name, const char* who);

// The layout's image `name` shows the picture `frame` (a sprite frame, else a file, else an empty
// sprite of the old picture's size), named after it, in the old picture's place; nothing without
// such a widget.
void setImagePicture(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame);
// The name of the picture the image shows ("" without one).
std::string imagePicture(CustomExt::UIWidget* scope, const std::string& name);
// The same for the normal background of the layout's button `name`.
void setButtonPicture(CustomExt::UIWidget* scope, const std::string& name, const std::string& frame);
std::string buttonPicture(CustomExt::UIWidget* scope, const std::string& name);

} // namespace layout_widgets
