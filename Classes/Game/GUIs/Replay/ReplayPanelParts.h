#pragma once
// What the replay panels share: reading their layout into the panel, the name and clan lines,
// and the layout's buttons wired to a handler; widget look-ups are the screens' common ones.
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
} // namespace CustomExt
namespace fr {
class Button;
}

namespace replay_panels {

// The clan badge's tag inside "panel_icon", and its scale.
constexpr int kBadgeTag = 151;
constexpr float kBadgeScale = 0.8f;

// Reads the layout into `panel` (in a widget layer); null, with a log line, when it cannot be read.
CustomExt::UIWidget* loadLayout(engine::Layer* panel, const char* file, const char* who);
// The panel takes the size of the layout's frame "panel" (the root's without one), so it can be
// placed by its corner.
void fitToFrame(engine::Layer* panel, CustomExt::UIWidget* root);

using layout_widgets::find;
using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using layout_widgets::setLabel;
using layout_widgets::setShown;

// "label_Name" := the player's name, cut to what the label has room for.
void showName(CustomExt::UIWidget* scope, const std::string& name);
// "clanname" := the clan's name (cut as a player's name) and the small badge centred in "panel_icon" when the icon is at
// least 1; an empty name and no badge otherwise. A badge from an earlier fill goes first.
void showClan(CustomExt::UIWidget* scope, int icon, const std::string& clanName);
// The badge "panel_icon" holds, or null.
engine::Node* clanBadge(CustomExt::UIWidget* scope);

// The layout's button of that name, tapped, calls the handler on `target`; the button carries
// the widget's name. A widget without its picture gets a plain box in its place. Null when the
// layout has no such widget.
fr::Button* wireButton(CustomExt::UIWidget* root, const std::string& name, engine::Ref* target,
                       engine::SEL_ControlHandler handler, const char* who);

} // namespace replay_panels
