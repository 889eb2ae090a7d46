#pragma once
#include <vector>

namespace engine {
class Layer;
class Ref;
} // namespace engine

namespace fr {

// A control kind that claims touches inside popups: returns the control's layer when the object
// is of that kind, else nullptr.
using PopupTouchControlKind = engine::Layer* (*)(engine::Ref* object);

// The kinds a popup puts ahead of itself, in the order they are tested: button, table view,
// widget layer, edit box, layout scroll view.
const std::vector<PopupTouchControlKind>& popupTouchControlKinds();

} // namespace fr
