/*
 * Builds a row of buttons and pictures from GoatEventMgr's free gift list and puts it in the
 * layout's gift panel. init() loads the layout, while startDialog() throws the old row away and
 * builds a new one before the base class opens the window. accept() works on the buttons gathered
 * there, so it relies on startDialog() having run.
 */
#include "Game/GUIs/Event/FreeGoatGui.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Items/ItemButton.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kOk = 1;
constexpr float kGiftScale = 0.7f;
constexpr float kItemScale = 0.63f;

} // namespace

bool FreeGoatGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    setShown(root, "L_ROSE_EVENT_DAILY_GIFT_MSG", false);
    setShown(root, "L_ROSE_EVENT_DAILY_GIFT_MSG_SD", false);
    wireButton(root, "button_ok", kOk, control_selector(FreeGoatGui::accept));
    return true;
}

void FreeGoatGui::startDialog() {
    CustomExt::UIWidget* panel = find(root, "panel_gift");
    // The buttons in items are children of the old strip, so the list is emptied together with it;
    // pointers kept longer could outlive their buttons.
    if (strip) strip->removeFromParentAndCleanup(true);
    items.clear();
    strip = engine::Node::create();
    strip->setName("goat_gift_strip");
    if (panel) panel->getRenderer()->addChild(strip);
    const float middle = panel ? panel->getSize().height / 2 : 0;
    const float scale = kGiftScale * MapMgr::scale;
    float x = 0;
    for (const GoatEventMgr::Gift& g : GoatEventMgr::getInstance()->getFreeGift()) {
        // A non-zero id is an item and gets a button. Id 0 is drawn as a goat picture, which is
        // not put in items and so does not fly in accept().
        if (g.id != 0) {
            ItemButton* button = ItemButton::createButtonItemStored();
            if (!button) continue;
            button->usable = false;
            button->setButtonWith(gift_lists::itemOf(g.id, g.level, g.num), true, kItemScale);
            button->setScale(scale);
            const float w = button->getContentSize().width * scale;
            // Positions are centres, so a piece stands half its scaled width past x, and x then
            // moves on by the full width: widths 60 and 40 give centres 30 and 80.
            button->setPosition(engine::Vec2(x + w / 2, middle));
            x += w;
            strip->addChild(button);
            items.push_back(button);
            continue;
        }
        // Frame numbers run one below the level: level 3 uses event_tet/de_2.png.
        const std::string frame = "event_tet/de_" + std::to_string(g.level - 1) + ".png";
        engine::Sprite* goat = engine::Sprite::createWithSpriteFrameName(frame);
        if (!goat) goat = engine::Sprite::create();
        goat->setName(frame);
        goat->setScale(scale);
        const float w = goat->getContentSize().width * scale;
        goat->setPosition(engine::Vec2(x + w / 2, middle));
        x += w;
        strip->addChild(goat);
    }
    BasePopupDialog::startDialog();
    setZOrder(getZOrder() + 1);
}

void FreeGoatGui::accept(engine::Ref*, unsigned) {
    if (GoatEventMgr::getInstance()->canReceiveFreeGoat()) {
        ServerCommunication::getInstance()->sendGetGoatEventFree();
        for (ItemButton* button : items) button->flyToInventory();
    } else {
        CustomDialog::startDialog(nullptr, "thongbao", "FULL_MY_GOAT_CAMP", false);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setCloseLabel(localizedText("CLOSE"));
    }
    closeDialog();
}
