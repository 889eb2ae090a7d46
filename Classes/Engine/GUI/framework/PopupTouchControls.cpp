#include "Engine/GUI/framework/PopupTouchControls.h"

#include "engine/Layer.h"

namespace fr {

// Add each control class here, in the order above, as it comes into the game.
const std::vector<PopupTouchControlKind>& popupTouchControlKinds() {
    static const std::vector<PopupTouchControlKind> kinds = {};
    return kinds;
}

} // namespace fr
