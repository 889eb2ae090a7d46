#include "Engine/GUI/framework/PopupTouchControls.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/ScrollView.h"
#include "widgets/UILayer.h"

namespace fr {

namespace {
engine::Layer* asButton(engine::Ref* object) { return dynamic_cast<Button*>(object); }
// Table views and the layout scroll view are engine scroll views: one test covers them all.
engine::Layer* asScrollView(engine::Ref* object) { return dynamic_cast<engine::ScrollView*>(object); }
engine::Layer* asWidgetLayer(engine::Ref* object) { return dynamic_cast<CustomExt::UILayer*>(object); }
} // namespace

// The engine's edit box takes no touches of its own here (the host's keyboard does the typing),
// so it has no kind in this list.
const std::vector<PopupTouchControlKind>& popupTouchControlKinds() {
    static const std::vector<PopupTouchControlKind> kinds = {asButton, asScrollView, asWidgetLayer};
    return kinds;
}

} // namespace fr
