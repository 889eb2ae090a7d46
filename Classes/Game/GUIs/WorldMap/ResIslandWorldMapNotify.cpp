/*
 * Shows the resource-island notice with its localized text and, on accept, records that it was
 * shown and takes the player to the world map.
 */
#include "Game/GUIs/WorldMap/ResIslandWorldMapNotify.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/CityHudView.h"
#include "Game/WorldMap/ResIslandMgr.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {
constexpr const char* kText = "L_RECEIVE_ISLAND_TICKET_2";
} // namespace

bool ResIslandWorldMapNotify::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "btn_accept", 0, control_selector(ResIslandWorldMapNotify::accept));
    // The layout's own text is emptied and serves as the holder of a wrapped label. The label
    // hangs on the holder's renderer, anchored at the middle of its left edge.
    if (CustomExt::UIWidget* holder = find(root, kText)) {
        setLabel(root, kText, "");
        if (LabelBM* text = LabelBM::create(localizedText(kText), FONT_TYPE_9, kTextWidth,
                                            engine::TextHAlignment::LEFT)) {
            text->setAnchorPoint(engine::Vec2(0, 0.5f));
            holder->getRenderer()->addChild(text);
        }
    }
    return true;
}

void ResIslandWorldMapNotify::accept(engine::Ref*, unsigned) {
    // Set before the map is entered, because this dialog is closed on the way.
    ResIslandMgr::getInstance()->notifyShown = true;
    // Entering the world map closes every dialog, this one among them.
    CityMgr* city = CityMgr::getInstance();
    // The callback's target is the city manager, not this dialog, so it doesn't depend on the
    // dialog still being there. If the curtain refuses, the map is entered directly.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::visitWorldMap), city)) city->visitWorldMap();
}
