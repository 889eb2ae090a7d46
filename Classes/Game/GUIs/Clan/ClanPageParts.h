#pragma once
// What the clan pages share: a layout loaded into a page, buttons wired to a page's handler, a
// table standing where the layout's "scrollview" stood, and the clan type's text.
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/nodes/Control.h"
#include "engine/nodes/TableView.h"

#include <string>

namespace clan_page {

// The layout in a UI layer under `parent`; null, with a line naming `who`, when unreadable.
CustomExt::UIWidget* load(engine::Node* parent, const char* file, const char* who);
// The button the widget hosts calls `handler` on `target` for touch-up-inside, with `tag`.
fr::Button* wire(CustomExt::UIWidget* root, const std::string& name, engine::Ref* target,
                 engine::SEL_ControlHandler handler, int tag = 0);
// A vertical table filled from the top, fed by `source`, at the place and size of the layout's
// `slot` widget (hidden), added to `parent`; `fallback` is its size without one.
engine::TableView* tableAt(CustomExt::UIWidget* root, engine::Node* parent, engine::TableViewDataSource* source,
                           engine::TableViewDelegate* delegate, const engine::Size& fallback,
                           const char* slot = "scrollview");
// "TYPE_OPEN", "TYPE_CONFIRM", "TYPE_CLOSE" for types 1 to 3, else "".
const char* typeKey(int type);
// A row size from a sprite frame's size (height + the border), or the fallback.
engine::Size rowSize(const char* frame, const engine::Size& fallback);

} // namespace clan_page
