/*
 * Small helpers for windows whose widgets are looked up by name; where a lookup finds nothing they
 * do nothing, or return null or false. A menu button gets its face first, then its slot, then its
 * handler. A visit to another city is carried by a small counted object that keeps the id until
 * the request goes out.
 */
#include "Game/GUIs/Event/GoatScreens.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/ActionMenu.h"
#include "Game/GuiFactory.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Views/CityHudView.h"
#include "widgets/UIImageView.h"

namespace {

const engine::Size kPlainButton(150, 34);

// Holds the id until the clouds have met.
class CloudedVisit : public engine::Ref {
public:
    explicit CloudedVisit(int id) : userId(id) {}
    // Gives up the creation reference, so it must run once and nothing may use the object
    // afterwards.
    void go() {
        CityMgr::getInstance()->sendVisitPlayer(userId);
        release();
    }

private:
    int userId;
};

} // namespace

namespace goat_screens {

std::string levelText(int level) {
    return localizedText("GOA") + " " + localizedText("LEVEL") + " " + std::to_string(level);
}

bool enableButton(CustomExt::UIWidget* root, const char* name, bool enabled) {
    fr::Button* button = layout_widgets::hostedButton(root, name);
    if (!button) return false;
    button->setEnabled(enabled);
    return true;
}

void showFrame(CustomExt::UIWidget* root, const char* name, const std::string& frame) {
    if (auto* image = dynamic_cast<CustomExt::UIImageView*>(layout_widgets::find(root, name)))
        image->loadTexture(frame, CustomExt::UI_TEX_TYPE_PLIST);
}

fr::Button* faceButton(const char* frame, const char* name) {
    fr::Button* b = GuiFactory::createButtonWithFrameName("", frame);
    if (!b) return nullptr;
    if (b->getContentSize().height <= 0) b->setContentSize(kPlainButton);
    b->setName(name);
    return b;
}

fr::Button* addMenuButton(ActionMenu* menu, const char* key, int slot, engine::Ref* target,
                          engine::SEL_ControlHandler handler) {
    fr::Button* b = menu->addButton(faceButton(ActionMenu::kButtonFrame, key), localizedText(key), slot);
    if (b) b->addTargetWithActionForControlEvents(target, handler, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    return b;
}

void visitPlayer(int userId) {
    auto* visit = new CloudedVisit(userId);
    // One of the two paths has to reach go(): without it the visit would not be asked for and the
    // object would keep its reference.
    if (!CityHudView::get().closeCurtain(callfunc_selector(CloudedVisit::go), visit)) visit->go();
}

} // namespace goat_screens
