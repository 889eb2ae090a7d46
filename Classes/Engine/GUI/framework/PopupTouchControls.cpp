#include "Engine/GUI/framework/PopupTouchControls.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/nodes/Layer.h"

namespace fr {

namespace {
engine::Layer* asButton(engine::Ref* object) { return dynamic_cast<Button*>(object); }
} // namespace

// Add each control class here, in the order above, as it comes into the game.
const std::vector<PopupTouchControlKind>& popupTouchControlKinds() {
    static const std::vector<PopupTouchControlKind> kinds = {asButton};
    return kinds;
}

} // namespace fr
